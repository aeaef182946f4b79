/*
 * Ties the result window to the series window. Before the series window opens a series, it
 * receives the ini file, folders, units, history lists, machine and company names and the user
 * test types. It then opens the series of the shown test and selects its data file.
 * SeriesWindowMayReplace guards every open or reload against losing unsaved series changes. A
 * visible series window also gets its say when this form is closed.
 */
#include "foundation/Const.h"
#include "results/records/Test_result_2.h"
#include "ui/testresult/Test_result_form.h"

// The pair of the result window and the series window.

bool TFTestResult::OpenSeriesRecord(const TestResult_2& record)
{
    return LoadDataFile(record.FileName, false);
}

void TFTestResult::HandOverFoldersToSeriesWindow()
{
    ISeriesWindow& series = *seriesWindow;
    series.IniFile = iniFile;
    series.DataFolder = resultsSubDir;
    series.TemplateFolder = templateSubDir;
    series.PictureTemplateFolder = templatePictureSubDir;
}

void TFTestResult::HandOverUnitsToSeriesWindow()
{
    ISeriesWindow& series = *seriesWindow;
    series.WindowUnits.ApplyUnits(units);
    series.UnitsChoice.ForceUnit = units.ForceUnit;
    series.UnitsChoice.StrengthUnit = units.StrengthUnit;
}

bool TFTestResult::SeriesWindowMayReplace()
{
    // Opening or reloading a series replaces what the series window shows: its unsaved changes
    // are offered for saving first.
    return !seriesWindow->IsModified() || seriesWindow->QuerySaveChanges();
}

void TFTestResult::btSeriesClick()
{
    if (!SeriesWindowMayReplace())
        return;
    // With no test data shown, an empty series name is passed.
    const std::string seriesFile = shownData != nullptr ? GetSeriesFileName() : std::string();
    ISeriesWindow& series = *seriesWindow;
    HandOverFoldersToSeriesWindow();
    HandOverUnitsToSeriesWindow();
    // series.History must hold at least as many lists as rememberedLists; CurrIndex is set again
    // after each assignment.
    for (std::size_t i = 0; i < rememberedLists.size(); ++i) {
        series.History[i] = rememberedLists[i];
        series.History[i].CurrIndex = rememberedLists[i].CurrIndex;
    }
    series.MachineName = reportParams.MachName;
    series.Company = reportParams.Company;
    series.UserTypes = userTestTypes;
    series.OpenSeriesAndSelect(seriesFile, dataFileName, true);
    if (series.IsMinimized())
        series.RestoreNormal();
}

void TFTestResult::FormCloseQuery(bool& canClose)
{
    // A hidden series window leaves canClose as it came in.
    if (seriesWindow->IsVisible())
        canClose = seriesWindow->QuerySaveChanges();
}

void TFTestResult::ReloadSeriesWindow(const std::string& seriesFile)
{
    // Nothing is reloaded when the build has no series files or the series window is hidden; the
    // folders are handed over again before the reload.
    if (!BuildHasSeriesFiles() || !seriesWindow->IsVisible())
        return;
    HandOverFoldersToSeriesWindow();
    seriesWindow->ReloadIfOpen(seriesFile, dataFileName);
}
