/*
 * Moves the test parameters between the configuration records and the main window's parameter
 * pages. ParamsToControls and ControlsToParams are the two whole-page passes; each hands off to
 * paired Show and Read helpers for the preliminary, return, creep, end-condition, cycle and
 * specimen settings, and each pair touches the same controls. The current test type decides which
 * creep record, procedure sheets, specimen dimension sheet and scheme list apply, so a type change
 * stores the page under the old type before loading the new one. Static tables give the procedure
 * sheets per test type, the record periods per device update period and the specimen description
 * fields moved by member pointer.
 */
#include <algorithm>
#include <string>

#include "foundation/Const.h"
#include "foundation/Trim_blanks.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "main/Test_config_presets_box.h"
#include "main/Time_picker_text.h"
#include "results/test_specimens/Record_of_specimen_kind.h"
#include "results/test_specimens/Test_scheme_combo_box.h"

namespace {

const char* const MainWindowControl = "FMainKestrovaleMorvane";

// The procedure tab sheets and the test types that show them.
struct ProcedureTab {
    const char* Sheet;
    // Unused slots hold -1, which never matches because ShowTestTypePages accepts only
    // non-negative types.
    int Types[3];
};
const ProcedureTab ProcedureTabs[] = {
    {"tsCreepParams", {10, 11, 84}},
    {"tsComprGost17053_1Params", {47, -1, -1}},
    {"tsCreepComprGost17053_1Params", {48, -1, -1}},
    {"tsSpringsComprGost16118Params", {97, -1, -1}},
    {"tsSpringsTensionGost16118Params", {96, -1, -1}},
};

// The record periods offered for a device update period (ms).
struct SavePeriodRow {
    int Period;
    // Shorter rows are zero-filled, and a 0 ends the list.
    int Rows[8];
};
const SavePeriodRow SavePeriodRows[] = {
    {4, {4, 8, 20, 40, 100, 200, 500, 1000}}, {5, {5, 10, 20, 50}},          {10, {10, 20, 50, 100}},
    {20, {20, 40, 100, 200}},                 {40, {40, 80, 200, 400}},      {100, {100, 200, 500, 1000}},
    {200, {200, 400, 1000, 2000}},            {500, {500, 1000, 2000, 5000}}, {1000, {1000, 2000, 5000, 10000}},
};

}

void TFMainKestrovaleMorvane::ParamsToControls()
{
    // The period list is filled for the device period before the stored period is selected in it.
    // ShowSpecimenParams ends by filling the test-type pages.
    UpdateCaption();
    // The hidden preset box holds the stored choice, so that reading the controls back keeps it.
    ShowTestConfigPresets(Presets, Controls);
    PositionParamsToControls();
    ShowMachineConfigInfo();
    FillSpeedLists();
    StringList names;
    UserTestTypes.FillNames(&names);
    Controls.SetItems("cmTest", names);
    Controls.SetItemIndex("cmTest", UserTestTypes.CurrIndex);
    Controls.SelectItemOrText("cmWorkSpeed", TestConfig.WorkSpeed.Text);
    Controls.SetText("edGrDist", TestConfig.GrDist.Text);
    FillSavePeriodList(TestConfig.DeviceCountPeriod);
    Controls.SelectItemOrText("cbSavePeriod", std::to_string(TestConfig.SavePeriod));
    Controls.SetChecked("cbReversor", TestConfig.Reversor);
    View.SetText("cmSpeed", TestConfig.Speed);
    FillChartViewList();
    SelectChartView();
    UpdateReadoutCaptions();
    ShowPrelimParams();
    ShowReturnParams();
    Controls.SetChecked("miWriteIdenticalTp", TestConfig.WriteIdenticalTp);
    Controls.SetChecked("miGroupByProdDate", TestConfig.GroupByProdDate);
    Controls.SetChecked("miGroupByTestTypeAndSeries", TestConfig.GroupByTestTypeAndSeries);
    Controls.SetChecked("miShowAboutFormOnStart", TestConfig.ShowAboutFormOnStart);
    ShowCreepParams();
    ShowProcedureSheets();
    ShowSpecimenParams();
    ShowTestEndConditions();
    ShowCycleParams();
    UpdateDriveButtons();
}

void TFMainKestrovaleMorvane::ControlsToParams()
{
    // The first item of the preset box is "none".
    Presets.Presets = std::max(-1, Controls.ItemIndex("cbTestConfigPresets") - 1);
    UserTestTypes.CurrIndex = Controls.ItemIndex("cmTest");
    // The test type is taken from the combo first, so the creep, procedure and specimen reads that
    // follow go into the records for that type.
    TestConfig.TestType = UserTestTypes.CurrentTestTypeId();
    TestConfig.WorkSpeed.Text = TrimText(Controls.Text("cmWorkSpeed"));
    TestConfig.GrDist.Text = TrimText(Controls.Text("edGrDist"));
    IntParam period;
    period.Text = TrimText(Controls.Text("cbSavePeriod"));
    // Text that does not parse stores 0.
    TestConfig.SavePeriod = period.Parse() ? period.Value : 0;
    TestConfig.Reversor = Controls.Checked("cbReversor");
    TestConfig.Speed = TrimText(View.GetText("cmSpeed"));
    // A view the list does not offer is not taken: the shown one stays.
    if (const int view = GetSelectedChartView(); view >= 0)
        TestConfig.ChartView = view;
    ReadPrelimParams();
    ReadReturnParams();
    TestConfig.WriteIdenticalTp = Controls.Checked("miWriteIdenticalTp");
    TestConfig.GroupByProdDate = Controls.Checked("miGroupByProdDate");
    TestConfig.GroupByTestTypeAndSeries = Controls.Checked("miGroupByTestTypeAndSeries");
    TestConfig.ShowAboutFormOnStart = Controls.Checked("miShowAboutFormOnStart");
    ControlsToPositionParams();
    ReadCreepParams();
    ReadProcedureSheets();
    ReadSpecimenParams();
    ReadTestEndConditions();
    ReadCycleParams();
}

void TFMainKestrovaleMorvane::UpdateCaption()
{
    std::string caption = TestConfig.MainFormName;
    const UserTestType3* type = UserTestTypes.Current();
    // The type name is appended after ". " only when the type is available and has a non-empty
    // name.
    if (IsTestTypeAvailable(TestConfig.TestType) && type && !type->Name.empty())
        caption += ". " + type->Name;
    Controls.SetCaption(MainWindowControl, caption);
}

void TFMainKestrovaleMorvane::ShowMachineConfigInfo()
{
    const SpeedRange* range = SpeedRanges.GetCurrentRange();
    // A missing current range shows an empty box.
    Controls.SetText("edSpeedRange", range ? range->Name : std::string());
    Controls.SetText("edForceSensor", GetActiveForceSensorName());
    const char* mode = StrainMeasModeName(Strain.StrainMeasMode);
    Controls.SetText("edStrainMeasMode", mode ? mode : "");
    std::string sensor;
    // Mode 3 takes its sensor name from the active table and relabels the field to match; other
    // modes use the strain sensor name.
    if (Strain.StrainMeasMode == 3) {
        const TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
        sensor = table ? table->Name : std::string();
    } else {
        sensor = GetActiveStrainSensorName();
    }
    Controls.SetText("edStrainSensor", sensor);
    Controls.SetCaption("lblStrainSensor", Strain.StrainMeasMode == 3 ? "Таблица:" : "Датчик  деформации:");
    // The zone name is shown only if the enabled zone list contains it; otherwise the box is
    // empty.
    Controls.SetText("edZone", Enabled.ZoneList.Contains(TestConfig.Zone) ? CZoneList::ZoneName(TestConfig.Zone) : "");
}

void TFMainKestrovaleMorvane::FillSavePeriodList(int period)
{
    // Falls back to the row for 100, index 5, when no row matches. For example, period 7 offers
    // 100, 200, 500 and 1000.
    const int* rows = SavePeriodRows[5].Rows;
    for (const SavePeriodRow& row : SavePeriodRows)
        if (row.Period == period)
            rows = row.Rows;
    StringList items;
    // Stops at the first zero, so period 5 offers four items and period 4 offers all eight.
    for (int i = 0; i < 8 && rows[i] != 0; ++i)
        items.Add(std::to_string(rows[i]));
    // The edit text stays: the caller shows the stored period next.
    const std::string text = Controls.Text("cbSavePeriod");
    Controls.SetItems("cbSavePeriod", items);
    Controls.SetText("cbSavePeriod", text);
}

void TFMainKestrovaleMorvane::ShowTestTypePages()
{
    for (const ProcedureTab& tab : ProcedureTabs) {
        bool shown = false;
        // A sheet is shown when any of its types equals the current one. Type 84 shows only
        // tsCreepParams.
        for (int type : tab.Types)
            shown = shown || (type >= 0 && type == TestConfig.TestType);
        Controls.SetVisible(tab.Sheet, shown);
    }
}

SpecimenDimSheetEngine TFMainKestrovaleMorvane::DimSheets()
{
    // A fresh engine is built on each call; its lambda looks up the specimen record of a given
    // kind from SpecimenParams and UserTestTypes.
    return SpecimenDimSheetEngine(
        Controls, [this](int kind) { return SpecimenRecordOfKind(SpecimenParams, &UserTestTypes, kind); }, false,
        TestConfig.TestType);
}

void TFMainKestrovaleMorvane::FillTestTypePages()
{
    const int type = TestConfig.TestType;
    // The reversor box is visible only for compression test types. The dimension sheet is selected
    // last, after all sheets have been shown.
    Controls.SetVisible("cbReversor", IsCompressionTestType(type));
    ShowCreepParams();
    ShowProcedureSheets();
    DimSheets().ShowAll();
    TestSchemeComboBox::FillFromParams(type, Controls, "cbTestScheme", SpecimenParams, &UserTestTypes);
    ShowTestTypePages();
    SelectSpecimenDimSheet();
}

void TFMainKestrovaleMorvane::ReadTestTypePages()
{
    ReadCreepParams();
    ReadProcedureSheets();
    DimSheets().ReadAll();
    const int type = TestConfig.TestType;
    TestSchemeComboBox::StoreToParams(type, Controls, "cbTestScheme", SpecimenParams, &UserTestTypes);
}

void TFMainKestrovaleMorvane::SelectSpecimenDimSheet()
{
    const int kind = TestTypeToSpecimenParamsKind(TestConfig.TestType);
    const SpecimenDimSheet* sheet = DimSheets().SheetOf(kind);
    // With no sheet for this kind, the whole dimension page control is hidden.
    if (!sheet) {
        Controls.SetVisible("pcSpecimenDim", false);
        return;
    }
    Controls.SetActivePage("pcSpecimenDim", sheet->Sheet);
    Controls.SetVisible("pcSpecimenDim", true);
}

void TFMainKestrovaleMorvane::SpecimenChoiceChange(const std::string& combo) { DimSheets().ChoiceChanged(combo); }

void TFMainKestrovaleMorvane::cmTestChange()
{
    // The page is read and saved while the old type is still current, so its edits land in its own
    // record; only then is the new index selected and its parameters loaded and shown.
    PageToTestTypeParams();
    SaveTestTypeParams(false);
    SelectTestTypeIndex(Controls.ItemIndex("cmTest"));
    RefreshTestTypeDisplay();
    LoadTestTypeParams();
    TestTypeParamsToPage();
}

// A scheme change runs the same store-switch-load sequence as a test type change.
void TFMainKestrovaleMorvane::cbTestSchemeChange() { cmTestChange(); }

void TFMainKestrovaleMorvane::ShowPrelimParams()
{
    Controls.SetText("edBeforePower", TestConfig.BeforePower.Text);
    Controls.SelectItemOrText("cmBeforeSpeed", TestConfig.BeforeSpeed.Text);
    Controls.SetChecked("chBeforeStop", TestConfig.BeforeStop != 0);
}

void TFMainKestrovaleMorvane::ReadPrelimParams()
{
    TestConfig.BeforePower.Text = Controls.Text("edBeforePower");
    TestConfig.BeforeSpeed.Text = Controls.Text("cmBeforeSpeed");
    TestConfig.BeforeStop = Controls.Checked("chBeforeStop") ? 1 : 0;
}

// Updates the field immediately, without waiting for a full read of the page.
void TFMainKestrovaleMorvane::chBeforeStopClick() { TestConfig.BeforeStop = Controls.Checked("chBeforeStop") ? 1 : 0; }

void TFMainKestrovaleMorvane::ShowReturnParams()
{
    Controls.SelectItemOrText("cmBackPowerSpeed", TestConfig.BackPowerSpeed.Text);
    Controls.SetText("edBackPowerLim", TestConfig.BackPowerLim.Text);
    Controls.SetChecked("chAutoBack", TestConfig.AutoReturn != 0);
}

void TFMainKestrovaleMorvane::ReadReturnParams()
{
    TestConfig.BackPowerSpeed.Text = Controls.Text("cmBackPowerSpeed");
    TestConfig.BackPowerLim.Text = Controls.Text("edBackPowerLim");
    TestConfig.AutoReturn = Controls.Checked("chAutoBack") ? 1 : 0;
}

CreepTestStrParams* TFMainKestrovaleMorvane::CurrentCreepParams()
{
    // Types 10, 11 and 84 each have their own record. Any other type yields null, and the creep
    // Show and Read helpers then do nothing.
    switch (TestConfig.TestType) {
    case 10: return &CreepTensionParams;
    case 11: return &CreepCompressionParams;
    case 84: return &CreepParams;
    default: return nullptr;
    }
}

void TFMainKestrovaleMorvane::ShowCreepParams()
{
    CreepTestStrParams* creep = CurrentCreepParams();
    if (!creep)
        return;
    Controls.SetItemIndex("cbCreepQuantity", creep->CreepQuantity);
    Controls.SetText("edCreepRiseDays", creep->RiseDays.Text);
    // Times are stored as seconds text and shown as time text; ReadCreepParams converts them back.
    Controls.SetText("dtCreepRiseTime", SecondsToTimeText(creep->RiseTime.Text));
    Controls.SetText("edCreepMaxValueHoldDays", creep->MaxForceHoldDays.Text);
    Controls.SetText("dtCreepMaxValueHoldTime", SecondsToTimeText(creep->MaxForceHoldTime.Text));
    Controls.SetText("edCreepValueDev", creep->ValueDev.Text);
    Controls.SetText("cbCreepMaxSpeed", creep->MaxSpeed.Text);
    Controls.SetChecked("cbCreepHoldAlways", creep->HoldAlways);
    ShowCreepQuantityControls();
}

void TFMainKestrovaleMorvane::ReadCreepParams()
{
    CreepTestStrParams* creep = CurrentCreepParams();
    if (!creep)
        return;
    creep->CreepQuantity = Controls.ItemIndex("cbCreepQuantity");
    creep->RiseDays.Text = Controls.Text("edCreepRiseDays");
    creep->RiseTime.Text = TimeTextToSeconds(Controls.Text("dtCreepRiseTime"));
    creep->MaxForceHoldDays.Text = Controls.Text("edCreepMaxValueHoldDays");
    creep->MaxForceHoldTime.Text = TimeTextToSeconds(Controls.Text("dtCreepMaxValueHoldTime"));
    creep->ValueDev.Text = Controls.Text("edCreepValueDev");
    creep->MaxSpeed.Text = Controls.Text("cbCreepMaxSpeed");
    creep->HoldAlways = Controls.Checked("cbCreepHoldAlways");
    // The hold value text is stored after all the other creep fields have been read.
    StoreCreepHoldValueText();
}

void TFMainKestrovaleMorvane::ShowTestEndConditions()
{
    const TestEndConditionsStrParams& e = EndConditions;
    Controls.SetChecked("cbTestEndAtForce", e.fTestEndAtForce);
    Controls.SetChecked("cbTestEndAtElong", e.fTestEndAtElong);
    Controls.SetChecked("cbTestEndAtStrain", e.fTestEndAtStrain);
    Controls.SetChecked("cbTestEndAtTime", e.fTestEndAtTime);
    Controls.SetText("edTestEndForce", e.TestEndForce.Text);
    Controls.SetText("edTestEndElong", e.TestEndElong.Text);
    Controls.SetText("edTestEndStrain", e.TestEndStrain.Text);
    Controls.SetText("edTestEndTime", e.TestEndTime.Text);
    Controls.SelectItemOrText("cbDynRecessF", e.DynRecessF.Text);
    Controls.SelectItemOrText("cbDynRecessFTime", e.DynRecessFTime.Text);
    Controls.SelectItemOrText("cbRecessFromMaxF", e.RecessFromMaxF.Text);
    Controls.SelectItemOrText("cbRecessFromMaxFTime", e.RecessFromMaxFTime.Text);
}

void TFMainKestrovaleMorvane::ReadTestEndConditions()
{
    TestEndConditionsStrParams& e = EndConditions;
    e.fTestEndAtForce = Controls.Checked("cbTestEndAtForce");
    e.fTestEndAtElong = Controls.Checked("cbTestEndAtElong");
    e.fTestEndAtStrain = Controls.Checked("cbTestEndAtStrain");
    e.fTestEndAtTime = Controls.Checked("cbTestEndAtTime");
    e.TestEndForce.Text = Controls.Text("edTestEndForce");
    e.TestEndElong.Text = Controls.Text("edTestEndElong");
    e.TestEndStrain.Text = Controls.Text("edTestEndStrain");
    e.TestEndTime.Text = Controls.Text("edTestEndTime");
    e.DynRecessF.Text = Controls.Text("cbDynRecessF");
    e.DynRecessFTime.Text = Controls.Text("cbDynRecessFTime");
    e.RecessFromMaxF.Text = Controls.Text("cbRecessFromMaxF");
    e.RecessFromMaxFTime.Text = Controls.Text("cbRecessFromMaxFTime");
}

void TFMainKestrovaleMorvane::ShowCycleParams()
{
    Controls.SetChecked("cbCycle", CycleTestParams.fCycle);
    Controls.SetItemIndex("cbCycleQuantity", CycleTestParams.CycleQuantity);
    Controls.SetText("edNumCycles", std::to_string(CycleTestParams.NumCycles));
    ShowCycleLimits();
}

void TFMainKestrovaleMorvane::ReadCycleParams()
{
    CycleTestParams.fCycle = Controls.Checked("cbCycle");
    CycleTestParams.CycleQuantity = Controls.ItemIndex("cbCycleQuantity");
    // The up-down keeps its position within 1..10000 whatever the edit holds.
    IntParam cycles;
    cycles.Text = TrimText(Controls.Text("edNumCycles"));
    // Text that does not parse keeps the previous count. Example: "0" becomes 1 and "20000"
    // becomes 10000.
    if (cycles.Parse())
        CycleTestParams.NumCycles = std::clamp(cycles.Value, 1, 10000);
    ReadCycleLimits();
}

void TFMainKestrovaleMorvane::ShowCycleLimits()
{
    const ExtendedParam* pairs[][2] = {{&CycleTestParams.ForceMin, &CycleTestParams.ForceMax},
                                        {&CycleTestParams.ElongMin, &CycleTestParams.ElongMax},
                                        {&CycleTestParams.StrainMin, &CycleTestParams.StrainMax}};
    const char* units[] = {"Н", "мм", "мм"};
    const int q = CycleTestParams.CycleQuantity;
    // Quantities 0 to 2 select the force, elongation or strain pair and its unit caption; any
    // other index blanks both edits and both captions.
    const bool known = q >= 0 && q <= 2;
    Controls.SetText("edCycleMinValue", known ? pairs[q][0]->Text : "");
    Controls.SetText("edCycleMaxValue", known ? pairs[q][1]->Text : "");
    Controls.SetCaption("lblCycleMinValueUnit", known ? units[q] : "");
    Controls.SetCaption("lblCycleMaxValueUnit", known ? units[q] : "");
}

void TFMainKestrovaleMorvane::ReadCycleLimits()
{
    ExtendedParam* pairs[][2] = {{&CycleTestParams.ForceMin, &CycleTestParams.ForceMax},
                                  {&CycleTestParams.ElongMin, &CycleTestParams.ElongMax},
                                  {&CycleTestParams.StrainMin, &CycleTestParams.StrainMax}};
    const int q = CycleTestParams.CycleQuantity;
    // An out-of-range quantity stores nothing, so no pair is overwritten with blank text.
    if (q < 0 || q > 2)
        return;
    pairs[q][0]->Text = Controls.Text("edCycleMinValue");
    pairs[q][1]->Text = Controls.Text("edCycleMaxValue");
}

void TFMainKestrovaleMorvane::cbCycleQuantityChange()
{
    // The limits are read under the old quantity before the index changes; otherwise the edits
    // would be written into the newly chosen pair.
    ReadCycleLimits();
    CycleTestParams.CycleQuantity = Controls.ItemIndex("cbCycleQuantity");
    ShowCycleLimits();
}

namespace {
// The description fields, in transfer order: edits and editable combos move their text.
struct DescrText {
    // ShowSpecimenParams and ReadSpecimenParams iterate the same table, so one row moves a field
    // in both directions.
    const char* Control;
    std::string CommonSpecimenParams::*Field;
};
const DescrText DescrTexts[] = {
    {"cbSpecimenTitle", &CommonSpecimenParams::Title},
    {"cbMaterial", &CommonSpecimenParams::Material},
    {"cbOperator", &CommonSpecimenParams::Operator},
    {"cbComment", &CommonSpecimenParams::Comment},
    {"edMachineNum", &CommonSpecimenParams::MachineNum},
    {"edSpecimenMark", &CommonSpecimenParams::SpecimenMark},
    {"cbMaterialMark", &CommonSpecimenParams::MaterialMark},
    {"cbEnvDescr", &CommonSpecimenParams::EnvDescr},
    {"cbClient", &CommonSpecimenParams::Client},
    {"edOrderNum", &CommonSpecimenParams::OrderNum},
    {"cbSpecimenTypeDescr", &CommonSpecimenParams::SpecimenTypeDescr},
    {"cbTestName", &CommonSpecimenParams::TestName},
    {"cbNormDoc", &CommonSpecimenParams::NormDoc},
};
struct DescrChoice {
    // These fields move as item indexes rather than text.
    const char* Control;
    int32_t CommonSpecimenParams::*Field;
};
const DescrChoice DescrChoices[] = {
    {"cbEnvironment", &CommonSpecimenParams::Environment},
    {"cbSpecimenDir", &CommonSpecimenParams::SpecimenDir},
    {"cbSpecimenPos", &CommonSpecimenParams::SpecimenPos},
};
}

void TFMainKestrovaleMorvane::ShowSpecimenParams()
{
    CommonSpecimenParams& c = SpecimenParams.Common;
    FillRememberedListCombos();
    // Default items are set only when the combo is empty, so lists that are already filled are
    // kept.
    if (Controls.Get("cbEnvironment").Items.Count() == 0)
        Controls.SetItems("cbEnvironment", StringList{"Воздух", "Коррозионная среда"});
    if (Controls.Get("cbSpecimenPos").Items.Count() == 0)
        Controls.SetItems("cbSpecimenPos", StringList{"", "Пласть вверх", "Пласть вниз"});
    Controls.SetText("edSpecimenNum", c.SpecimenNum.Text);
    Controls.SetText("edSeriesNum", c.SeriesNum.Text);
    Controls.SetText("edTemperature", c.Temperature.Text);
    Controls.SetText("edProdDate", c.ProdDate.Text);
    for (const DescrText& row : DescrTexts)
        Controls.SetText(row.Control, c.*row.Field);
    for (const DescrChoice& row : DescrChoices)
        Controls.SetItemIndex(row.Control, c.*row.Field);
    Controls.SetChecked("cbSpecimenNumInc", c.SpecimenNumInc);
    FillTestTypePages();
}

void TFMainKestrovaleMorvane::ReadSpecimenParams()
{
    CommonSpecimenParams& c = SpecimenParams.Common;
    // Read texts are trimmed, unlike the prelim, return and creep reads.
    c.SpecimenNum.Text = TrimText(Controls.Text("edSpecimenNum"));
    c.SeriesNum.Text = TrimText(Controls.Text("edSeriesNum"));
    c.Temperature.Text = TrimText(Controls.Text("edTemperature"));
    c.ProdDate.Text = TrimText(Controls.Text("edProdDate"));
    for (const DescrText& row : DescrTexts)
        c.*row.Field = TrimText(Controls.Text(row.Control));
    for (const DescrChoice& row : DescrChoices)
        c.*row.Field = Controls.ItemIndex(row.Control);
    c.SpecimenNumInc = Controls.Checked("cbSpecimenNumInc");
    // The type-specific pages are read last, after the common fields.
    ReadTestTypePages();
}
