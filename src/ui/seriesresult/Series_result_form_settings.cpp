/*
 * Keeps the series window's view switches, template file name, chart settings and statistics
 * settings in one section of the program's INI object, and turns the menu switches of "Вид" over.
 * LoadSettings and SaveSettings use the same key names, so a key renamed in one must be renamed in
 * the other. Each returns false when there is no INI object or a read or write throws. Column
 * widths are kept per model index under a key of their own. Each switch handler flips its flag,
 * sets the menu check mark to match and refills the grid.
 */
#include "ui/seriesresult/Series_result_form.h"

#include "foundation/Ini_file.h"

// The window's settings in the program's INI object and the switches of the menu "Вид".

namespace {

const char* const kSeriesFormSection = "SeriesResultForm";

// Model 3 gives the key "ResultsGridColWidths3", so each model keeps its own widths text.
std::string ColWidthsKey(int modelIndex) { return "ResultsGridColWidths" + std::to_string(modelIndex); }

}  // namespace

// Menu item names of the statistics switches, indexed like StatConfig.Show: miStatClick pairs
// Show[i] with StatItems[i], so the two orders must match.
const char* const TSeriesResultForm::StatItems[StatisticsConfig::RowCount] = {
    "miMean", "miMin", "miMax", "miSko", "miStDev", "miCv", "miMeanStDev", "miVariation"};

bool TSeriesResultForm::LoadSettings()
{
    if (IniFile == nullptr)
        return false;
    try {
        // These defaults apply when a key is absent: units off, automatic column widths on and the
        // first column fixed.
        ResultsGridWithUnits = IniFile->ReadBool(kSeriesFormSection, "ResultsGridWithUnits", false);
        AutoColWidth = IniFile->ReadBool(kSeriesFormSection, "AutoColWidth", true);
        SeparateSpDir = IniFile->ReadBool(kSeriesFormSection, "SeparateSpDir", false);
        FixFirstCol = IniFile->ReadBool(kSeriesFormSection, "FixFirstCol", true);
        TemplateFileName = IniFile->ReadString(kSeriesFormSection, "TemplateFileName", "");
        OrderBySpecimenNum = IniFile->ReadBool(kSeriesFormSection, "OrderBySpecimenNum", false);
        ChartConfig.ReadIni(*IniFile);
        StatConfig.Load(*IniFile);
        return true;
    } catch (...) {
        return false;
    }
}

bool TSeriesResultForm::SaveSettings()
{
    if (IniFile == nullptr)
        return false;
    try {
        IniFile->WriteBool(kSeriesFormSection, "ResultsGridWithUnits", ResultsGridWithUnits);
        IniFile->WriteBool(kSeriesFormSection, "AutoColWidth", AutoColWidth);
        IniFile->WriteBool(kSeriesFormSection, "SeparateSpDir", SeparateSpDir);
        IniFile->WriteBool(kSeriesFormSection, "FixFirstCol", FixFirstCol);
        IniFile->WriteString(kSeriesFormSection, "TemplateFileName", TemplateFileName);
        IniFile->WriteBool(kSeriesFormSection, "OrderBySpecimenNum", OrderBySpecimenNum);
        ChartConfig.WriteIni(*IniFile);
        StatConfig.Save(*IniFile);
        return true;
    } catch (...) {
        return false;
    }
}

void TSeriesResultForm::LoadColWidths()
{
    const int model = WorkingParams.ModelIndex;
    // Nothing is read without a model, or while the series is neither new nor open, so
    // ColWidthsText then keeps its previous text.
    if (IniFile != nullptr && model >= 0 && (NewSeries || SeriesOpen))
        ColWidthsText = IniFile->ReadString(kSeriesFormSection, ColWidthsKey(model), "");
}

void TSeriesResultForm::SaveColWidths()
{
    const int model = WorkingParams.ModelIndex;
    // The guard is the same as in LoadColWidths, so widths are only written under a valid model's
    // key.
    if (IniFile != nullptr && model >= 0 && (NewSeries || SeriesOpen))
        IniFile->WriteString(kSeriesFormSection, ColWidthsKey(model), ColWidthsText);
}

namespace {

// A view switch: turned over, its check mark follows, the grid is filled again.
void Toggle(TSeriesResultForm& form, bool& member, const char* item)
{
    member = !member;
    form.Controls.SetChecked(item, member);
    form.RefreshGrid();
}

}  // namespace

void TSeriesResultForm::miResultsGridWithUnitsClick() { Toggle(*this, ResultsGridWithUnits, "miResultsGridWithUnits"); }

void TSeriesResultForm::miSeparateSpDirClick() { Toggle(*this, SeparateSpDir, "miSeparateSpDir"); }

void TSeriesResultForm::miFixFirstColClick() { Toggle(*this, FixFirstCol, "miFixFirstCol"); }

void TSeriesResultForm::miAutoColWidthClick() { Toggle(*this, AutoColWidth, "miAutoColWidth"); }

void TSeriesResultForm::miStatClick(int i)
{
    // An out-of-range index is ignored, which keeps both StatConfig.Show and StatItems within
    // bounds.
    if (i < 0 || i >= StatisticsConfig::RowCount)
        return;
    Toggle(*this, StatConfig.Show[static_cast<std::size_t>(i)], StatItems[i]);
}

void TSeriesResultForm::miStatSelectAllClick()
{
    // Each check mark is set directly rather than toggled, so marks that were already on stay on.
    StatConfig.Show.fill(true);
    for (const char* item : StatItems)
        Controls.SetChecked(item, true);
    RefreshGrid();
}

void TSeriesResultForm::miStatCancelAllClick()
{
    StatConfig.Show.fill(false);
    for (const char* item : StatItems)
        Controls.SetChecked(item, false);
    RefreshGrid();
}

void TSeriesResultForm::miOrderBySpecimenNumClick()
{
    OrderBySpecimenNum = !OrderBySpecimenNum;
    Controls.SetChecked("miOrderBySpecimenNum", OrderBySpecimenNum);
    // The saved copy keeps its order: only what is shown is sorted.
    if (OrderBySpecimenNum)
        WorkingList.SortBySpecimenNum();
    else
        WorkingList.SortByStartTime();
    RefreshGrid();
    // The curves follow the new order; the chosen view stays.
    RefreshChart(false);
}

void TSeriesResultForm::miReportWithPictureClick()
{
    // Unlike the other switches, this one only changes the flag and its mark; the grid is not
    // refilled.
    ReportWithPicture = !ReportWithPicture;
    Controls.SetChecked("miReportWithPicture", ReportWithPicture);
}

void TSeriesResultForm::sgResultsClick()
{
    // Without a view the click does nothing.
    if (View != nullptr)
        View->RepaintGrid();
}

// A mouse press repaints the grid just as a click does.
void TSeriesResultForm::sgResultsMouseDown() { sgResultsClick(); }
