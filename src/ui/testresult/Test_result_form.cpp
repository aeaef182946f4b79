/*
 * Implements the result window's constructor, show and hide, and the refresh of its test-parameter
 * and record pages, writing every value through Controls by control name. FormShow restores the
 * remembered result-grid column widths and runs RefreshAll. RefreshAll then redraws the view menu,
 * caption, info pages, file controls, result grid and chart from the members. FormHide saves those
 * widths and the series window's picture choice, and hides both side windows. HasData decides
 * whether the pages show a test: an in-memory test needs at least one point, a loaded one needs
 * its data file on disk.
 */
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "foundation/String_grid_ext.h"
#include "platform/Date_time.h"
#include "results/test_specimens/Test_scheme_combo_box.h"

namespace {

// A stored period outside 1..1000 ms would divide by zero or mislead: the usual 100 ms then.
uint32_t UsablePeriodMs(uint32_t period)
{
    // For example, 0 and 1500 both become 100, while 250 stays 250.
    return period == 0 || period > 1000 ? 100 : period;
}

// The break point's tick when one is set, else the last point's.
uint32_t EndTick(const TestResult& result, const TestData& data)
{
    // The duration ends at the break even when later points are recorded.
    if (result.BreakPointSet)
        return result.BreakPoint.Tick;
    const TestPoint_2* last = data.GetLastPoint();
    // An empty test gives tick 0.
    return last != nullptr ? last->Tick : 0;
}

// Groups of three digits with a blank between them; sizes beyond 2 GB stay whole.
std::string GroupedSizeText(int64_t value)
{
    // The sign is stripped before grouping and put back after. Example: 1234567 gets a blank at
    // position 4, then at 1, giving "1 234 567".
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int pos = static_cast<int>(digits.size()) - 3; pos > 0; pos -= 3)
        digits.insert(static_cast<std::size_t>(pos), " ");
    return value < 0 ? "-" + digits : digits;
}

std::string DateTimeText(double value)
{
    // A value of zero or less means the time was never set, and shows as an empty edit.
    return value > 0 ? DateToText(value) + " " + TimeToText(value) : std::string();
}

// The edits filled by ShowTestInfo and emptied together by ClearTestInfo.
const char* const kInfoEdits[] = {"edSpeedRange", "edForceSensor", "edStrainMeasMode", "edStrainSensor", "edZone",
                                  "edTest",       "edWorkSpeed",   "edGrDist",         "edStartTime",    "edStopTime",
                                  "edEndCondition"};
// The record-page edits that are emptied when no data is shown.
const char* const kRecordEdits[] = {"edDuration",     "edSavePeriod", "edChartSavePeriod", "edNumPoints",
                                    "edChartNumPoints", "edFileSize",  "edChartFileSize"};
// Buttons and menu items that act on the data file; UpdateFileControls enables them only while it
// exists.
const char* const kFileControls[] = {"btSave",        "btExplorer",  "btReport",        "btPrintPreview",
                                     "btPrint",       "btPicture",   "miSave",          "miRename",
                                     "miDelete",      "miContinue",  "miExportData",    "miReport",
                                     "miReportByTemplate", "miPrintPreview", "miPrint", "miPicture"};

}  // namespace

// Indexed by Marker, so the order must match the enum exactly.
const std::array<const char*, TFTestResult::MarkerCount> TFTestResult::MarkerItems = {
    "miElasticRegion",  "miModule",          "miOffsetYieldLimit",      "miYieldLimit",
    "miUpYieldLimit",   "miLowYieldLimit",   "miEd",                    "miZd",
    "miComprGost17053_1_5p", "miComprGost17053_1_100p", "miSpringsGost16118Stage", "miCalcInterval",
    "miMaxForceList",   "miMinForceList",    "miEqdPointsList",         "miMaxForce",
    "miBreakingPoint",  "miAfterBreakingPoints"};

TFTestResult::TFTestResult(ITestResultView* view) : View(view)
{
    // One fixed row makes row 0 the caption row of the two-column table.
    sgTestResult.FixedRows = 1;
    sgTestResult.DefaultColWidth = 200;
    sgTestResult.SetColCount(0);
    sgTestResult.SetColCount(2);
    Controls.SetActivePage("pcParams", "tsTestParams");
    CreateChartSeries();
}

int TFTestResult::CalcKind() const
{
    return TestTypeToCalcKind(startConfig.TestTypeId);
}

bool TFTestResult::HasData() const
{
    // An in-memory test with no points counts as empty. A loaded test counts as present from its
    // file alone, even before shownData is set.
    if (inMemoryTest)
        return shownData != nullptr && shownData->GetPointCount() > 0;
    return CFileName(dataFileName).FileExists();
}

void TFTestResult::FormShow()
{
    // The series button needs both a build with series files and a present series window.
    Controls.SetVisible("btSeries", BuildHasSeriesFiles() && seriesWindow->Present());
    // The picture choice survives hide and show: FormHide stores it back.
    seriesWindow->ReportWithPicture = seriesReportWithPicture;
    if (!resultColWidths.empty())
        StringGridExt(&sgTestResult).SetColWidthsText(resultColWidths);
    RefreshAll();
    UpdateDebugMenu();
}

void TFTestResult::FormHide()
{
    // A hidden window forgets its highlighted point, so markers do not carry over to the next
    // show.
    hasSelectedPoint = false;
    seriesReportWithPicture = seriesWindow->ReportWithPicture;
    if (View != nullptr)
        View->HidePointList();
    seriesWindow->Hide();
    // Saved here so that the next FormShow restores the widths the operator left.
    resultColWidths = StringGridExt(&sgTestResult).GetColWidthsText();
}

void TFTestResult::RefreshAll()
{
    UpdateViewMenu();
    UpdateCaption();
    ShowTestInfo();
    ShowSpecimenParams();
    ShowDescription();
    ShowRecordInfo();
    UpdateFileControls();
    FillResultGrid();
    SetupChart();
}

void TFTestResult::UpdateViewMenu()
{
    Controls.SetChecked("miReportWithPicture", reportWithPicture);
    Controls.SetChecked("miUnitsInReport", unitsInReport);
    // Every switch starts hidden and is then shown per kind. Checked states are set for all items,
    // so a hidden switch keeps its state.
    std::array<bool, MarkerCount> visible{};
    for (int i = 0; i < MarkerCount; ++i)
        Controls.SetChecked(MarkerItems[i], markers[i]);
    // Maximum force and break are shown for any kind; only kind 16 hides the maximum force again.
    visible[ShowMaxForce] = true;
    visible[ShowBreakingPoint] = true;
    auto show = [&visible](std::initializer_list<Marker> items) {
        for (Marker m : items)
            visible[m] = true;
    };
    // Example: kind 8 shows the elastic region, module, offset yield and upper and lower yield, on
    // top of maximum force and break.
    switch (CalcKind()) {
    case 8: show({ShowElasticRegion, ShowModule, ShowOffsetYieldLimit, ShowUpYieldLimit, ShowLowYieldLimit}); break;
    case 10: show({ShowCalcInterval}); break;
    case 16: visible[ShowMaxForce] = false; break;
    case 20: show({ShowElasticRegion}); break;
    case 25: show({ShowElasticRegion, ShowModule, ShowOffsetYieldLimit, ShowYieldLimit, ShowEd}); break;
    case 26: show({ShowComprGost17053_1_5p, ShowComprGost17053_1_100p}); break;
    case 28: show({ShowElasticRegion, ShowModule, ShowEd, ShowZd}); break;
    case 29: show({ShowElasticRegion, ShowModule}); break;
    case 30: show({ShowCalcInterval, ShowMaxForceList, ShowMinForceList}); break;
    case 36: show({ShowModule}); break;
    case 37:
    case 40: show({ShowSpringsGost16118Stage}); break;
    case 38: show({ShowCalcInterval, ShowEqdPointsList}); break;
    case 39: show({ShowModule, ShowCalcInterval, ShowEqdPointsList}); break;
    default: break;
    }
    // The raw test type id overrides the kind's choice. Id 39 keeps only the elastic region of
    // these switches, and ShowYieldLimit is left as the kind set it.
    const int id = startConfig.TestTypeId;
    if (id == 26 || id == 71 || id == 81 || id == 83) {
        for (Marker m : {ShowElasticRegion, ShowModule, ShowOffsetYieldLimit, ShowUpYieldLimit, ShowLowYieldLimit})
            visible[m] = false;
    } else if (id == 39) {
        visible[ShowElasticRegion] = true;
        for (Marker m : {ShowModule, ShowOffsetYieldLimit, ShowUpYieldLimit, ShowLowYieldLimit})
            visible[m] = false;
    }
    // Its own visibility, whatever the kind.
    visible[ShowAfterBreakingPoints] = true;
    for (int i = 0; i < MarkerCount; ++i)
        Controls.SetVisible(MarkerItems[i], visible[i]);
    Controls.SetVisible("miCalcParams", true);
    // The search command is offered exactly where the elastic-region marker is.
    Controls.SetVisible("miFindElasticRegion", visible[ShowElasticRegion]);
    Controls.SetVisible("miUnits", false);
}

void TFTestResult::UpdateCaption()
{
    std::string caption = "Диаграмма испытания";
    if (HasData())
        caption += ". " + startConfig.GetTestName() + ". Серия: " + specimenParams.Common.SeriesNum.Text +
                   ". Образец: " + specimenParams.Common.SpecimenNum.Text + ".";
    Controls.SetCaption("FTestResult", caption);
}

void TFTestResult::ShowTestInfo()
{
    if (!HasData()) {
        ClearTestInfo();
        return;
    }
    const StartTestConfig& c = startConfig;
    Controls.SetText("edSpeedRange", c.SpeedRangeName);
    Controls.SetText("edForceSensor", c.ForceSensorName);
    Controls.SetText("edStrainMeasMode", StrainMeasModeName(c.StrainMeasMode));
    // The strain sensor name is shown only in mode 2 with a sensor type from 0 to 2; any other
    // case leaves the edit empty.
    const bool sensor = c.StrainMeasMode == 2 && c.StrainSensorType >= 0 && c.StrainSensorType <= 2;
    Controls.SetText("edStrainSensor", sensor ? c.StrainSensorName : std::string());
    Controls.SetText("edZone", ZoneName(c.Zone));
    Controls.SetText("edTest", c.GetTestName());
    Controls.SetText("edWorkSpeed", numConverter.FormatValue(c.WorkSpeed, MakeNumFormat(3, 6, 2)));
    // An invalid gauge distance shows as empty rather than a number.
    Controls.SetText("edGrDist", c.GrDistValid ? numConverter.FormatValue(c.GrDist, MakeNumFormat(3, 7, 3)) : "");
    Controls.SetText("edStartTime", DateTimeText(c.StartTime));
    Controls.SetText("edStopTime", DateTimeText(c.EndTime));
    Controls.SetText("edEndCondition", TestEndReasonName(c.EndReason));
    TestSchemeComboBox::FillFromAll(c.TestTypeId, Controls, "cbTestScheme", specimenParams);
}

void TFTestResult::ClearTestInfo()
{
    for (const char* edit : kInfoEdits)
        Controls.SetText(edit, "");
    // Index -1 leaves the combo without a selection.
    Controls.SetItemIndex("cbTestScheme", -1);
    Controls.SetEnabled("cbTestScheme", false);
}

void TFTestResult::ShowRecordInfo()
{
    // HasData alone can be true for a loaded file whose points are not held, so shownData is
    // checked too.
    if (!HasData() || shownData == nullptr) {
        for (const char* edit : kRecordEdits)
            Controls.SetText(edit, "");
        return;
    }
    // Both periods pass through UsablePeriodMs, so a zero stored in the header still gives a
    // usable duration.
    const uint32_t measurePeriod = UsablePeriodMs(startConfig.DeviceCountPeriod);
    Controls.SetText("edDuration", TicksToDurationText(EndTick(testResult, *shownData), measurePeriod, 1));
    // The chart page repeats the parameter page's period, count and size.
    const std::string savePeriod = std::to_string(UsablePeriodMs(startConfig.SavePeriod));
    Controls.SetText("edSavePeriod", savePeriod);
    Controls.SetText("edChartSavePeriod", savePeriod);
    const std::string count = IntToGroupedText(shownData->GetPointCount(), 3);
    Controls.SetText("edNumPoints", count);
    Controls.SetText("edChartNumPoints", count);
    // The size stays empty until MeasureDataFile has set fileSizeKnown.
    const std::string size = fileSizeKnown ? GroupedSizeText(fileSize) : std::string();
    Controls.SetText("edFileSize", size);
    Controls.SetText("edChartFileSize", size);
}

void TFTestResult::UpdateFileControls()
{
    const CFileName file(dataFileName);
    const bool exists = file.FileExists();
    Controls.SetCaption("btFullName", showFullName ? "<<" : ">>");
    Controls.SetText("btFullNameHint", showFullName ? "Показать только имя файла диаграммы испытания"
                                                     : "Показать полный путь и имя файла диаграммы испытания");
    // A missing file empties the name whatever the full-name choice is.
    Controls.SetText("edDataFileName", !exists ? std::string() : showFullName ? dataFileName : file.GetName());
    for (const char* control : kFileControls)
        Controls.SetEnabled(control, exists);
    // The analyzer also needs a program configured for the test's type.
    Controls.SetEnabled("btAnalyzer", exists && IsAnalyzerConfigured());
}

void TFTestResult::btFullNameClick()
{
    // Only the file controls depend on this choice, so nothing else is refreshed.
    showFullName = !showFullName;
    UpdateFileControls();
}
