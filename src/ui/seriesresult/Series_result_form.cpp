/*
 * Series result window. It keeps a working copy of a series (parameters, test records, statistics)
 * next to a saved copy. It shows the series in the grid sgResults, a chart and the description
 * controls, and drives the window through View when one is attached. Opening goes through
 * OpenSeriesFile and then FinishOpen, which marks the series open and refreshes every part; new,
 * open and close first ask QuerySaveChanges. UpdateActions sets each command's enabled state from
 * three flags: a series is active, it was opened from a file, and it has records.
 */
#include "ui/seriesresult/Series_result_form.h"

#include <algorithm>

#include "foundation/File_name.h"
#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"
#include "foundation/String_grid_ext.h"
#include "foundation/Text_case.h"
#include "platform/File_dialog_service.h"
#include "platform/Program_folder.h"

namespace {

// The group commands, which do nothing: they stay disabled whatever the state.
const char* const kCommandsToCome[] = {"miOpenGroupForSeries", "tbOpenGroupForSeries"};

// Items the window never shows.
const char* const kHiddenItems[] = {"miOpenGroup",          "miReportDir",          "miExit",
                                    "miHelp",               "miUnitsOfMeasurement", "miSpecimenParametersDef",
                                    "miModulusCalcParamsDef", "miOpenGroupForSeries", "tbOpenGroupForSeries"};

// A linear search over the names in kCommandsToCome; EnableAction uses it to keep those commands
// disabled.
bool CommandToCome(const std::string& control)
{
    for (const char* name : kCommandsToCome)
        if (control == name)
            return true;
    return false;
}

}  // namespace

// The adapter forwards row selection to its owning form.
void SeriesResultFormAdapter::SelectRow(int recordIndex) { owner_->SelectRecordRow(recordIndex); }

// Grid defaults are set before they are applied to the existing columns and rows. UpdateActions
// runs before any series exists, so the series commands start disabled; FormCreate then picks the
// results page.
TSeriesResultForm::TSeriesResultForm() : ProgramFolder(::ProgramFolder())
{
    sgResults.FixedRows = 1;
    sgResults.DefaultColWidth = 110;
    sgResults.DefaultRowHeight = 30;
    for (int col = 0; col < sgResults.ColCount(); ++col)
        sgResults.SetColWidth(col, sgResults.DefaultColWidth);
    for (int row = 0; row < sgResults.RowCount(); ++row)
        sgResults.SetRowHeight(row, sgResults.DefaultRowHeight);
    Controls.SetCaption("SeriesResultForm", "Серия испытаний");
    Controls.SetVisible("pnResults", false);
    LineSeries.SetChart(&Chart1);
    StringList environments;
    environments.Add("Воздух");
    environments.Add("Коррозионная среда");
    Controls.SetItems("cbEnvironment", environments);
    StringList positions;
    positions.Add("");
    positions.Add("Пласть вверх");
    positions.Add("Пласть вниз");
    Controls.SetItems("cbSpecimenPos", positions);
    for (const char* box : {"edDate", "edNumOfTests"})
        Controls.SetReadOnly(box, true);
    for (const char* name : kCommandsToCome)
        Controls.SetEnabled(name, false);
    for (const char* name : kHiddenItems)
        Controls.SetVisible(name, false);
    UpdateActions();
    FormCreate();
}

// Without a View the form counts as hidden and not minimized, and restore, hide and repaint do
// nothing.
bool TSeriesResultForm::IsVisible() const { return View != nullptr && View->IsWindowVisible(); }

bool TSeriesResultForm::IsMinimized() const { return View != nullptr && View->IsWindowMinimized(); }

void TSeriesResultForm::RestoreNormal()
{
    if (View != nullptr)
        View->RestoreWindow();
}

void TSeriesResultForm::Hide()
{
    if (View != nullptr)
        View->HideWindow();
}

void TSeriesResultForm::FormCreate() { Controls.SetActivePage("pcResults", "tsResults"); }

void TSeriesResultForm::FormShow()
{
    // Settings load once, on the first show or the first open, whichever comes first.
    if (!SettingsLoaded) {
        SettingsLoaded = true;
        LoadSettings();
    }
    Controls.SetChecked("miReportWithPicture", ReportWithPicture);
}

void TSeriesResultForm::FormHide()
{
    // Column widths are read from the grid before saving, so widths the operator set survive the
    // hide.
    ColWidthsText = StringGridExt(&sgResults).GetColWidthsText();
    SaveColWidths();
    SaveSettings();
}

void TSeriesResultForm::FormResize()
{
    if (View != nullptr)
        View->RepaintGrid();
}

void TSeriesResultForm::FormCloseQuery(bool& canClose) { canClose = QuerySaveChanges(); }

// Changed covers edits to the records; the description counts as changed when reading the controls
// back differs from SavedParams.
bool TSeriesResultForm::IsModified() const
{
    if (Changed)
        return true;
    // The description compares by its texts and flags: a value read from the file and the same
    // text parsed again may differ in their last bits without any edit.
    SeriesParameters shown;
    ReadDescription(shown);
    return !shown.IsEqual(SavedParams);
}

void TSeriesResultForm::OpenSeriesAndSelect(const std::string& seriesFile, const std::string& dataFile, bool show)
{
    if (!SettingsLoaded) {
        SettingsLoaded = true;
        LoadSettings();
    }
    // A missing file or a failed read falls through, and a hidden window then closes whatever
    // series it held.
    if (CFileName(seriesFile).FileExists() && OpenSeriesFile(seriesFile)) {
        FinishOpen(seriesFile);
        // Data-file names are Windows names: letter case does not tell two files apart.
        const std::string wanted = FoldCase(dataFile);
        // index counts records in WorkingList order, the order SelectRowOfRecord expects; only the
        // first matching name is selected.
        int index = 0;
        for (const TestResult_2* record = WorkingList.First(); record != nullptr; record = WorkingList.Next(), ++index)
            if (FoldCase(record->FileName) == wanted) {
                SelectRowOfRecord(index);
                break;
            }
    } else if (!IsVisible()) {
        CloseSeries();
    }
    // show is false for a reload, so a reload does not bring the window up.
    if (show && View != nullptr)
        View->ShowWindow();
}

void TSeriesResultForm::ReloadIfOpen(const std::string& seriesFile, const std::string& dataFile)
{
    // Reloads only when this exact file name is open; the names are compared as plain strings.
    if (SeriesOpen && SeriesFileName == seriesFile)
        OpenSeriesAndSelect(seriesFile, dataFile, false);
}

void TSeriesResultForm::FinishOpen(const std::string& fileName)
{
    NewSeries = false;
    SeriesOpen = true;
    SeriesFileName = fileName;
    RefreshAll();
    // Cleared after RefreshAll, so the freshly shown series starts unmodified.
    Changed = false;
    if (SeriesFileDamaged)
        ShowWarningBox(msgOwner, "Файл серии испытаний " + QuoteTextDouble(fileName)
                                     + " поврежден: часть его записей не читается.\r\n"
                                       "Показаны испытания до поврежденной записи.");
}

// Clears both the working copy and the saved copy, the force range used for rounding and the
// damage flag; the file stamp goes back to a default FileStamp.
void TSeriesResultForm::ResetSeries()
{
    WorkingParams.Reset();
    WorkingList.Clear();
    WorkingStatistics.Reset();
    SpecimenStatistics.Reset();
    SavedParams.Reset();
    SavedList.Clear();
    SavedStatistics.Reset();
    Rounding.SetForceRange(0);
    SeriesFileDamaged = false;
    SeriesFileStamp = FileStamp();
}

void TSeriesResultForm::miNewClick()
{
    if (!QuerySaveChanges())
        return;
    // A new series is active but not open: it has no file, so UpdateActions keeps cancel-change
    // and the picture commands disabled.
    NewSeries = true;
    SeriesOpen = false;
    SeriesFileName.clear();
    NewSeriesFileName.clear();
    SeriesFileVersion = 7;
    ResetSeries();
    RefreshAll();
    Changed = false;
}

void TSeriesResultForm::miOpenClick()
{
    if (!QuerySaveChanges())
        return;
    FileDialogRequest request;
    request.Title = "Открыть файл серии испытаний";
    request.Filter = "Серия испытаний (*.ser)|*.ser|Все файлы|*.*";
    request.DefaultExt = "ser";
    GetSeriesDialogStart(request.FileName, request.Folder);
    const std::string chosen = GetFileDialogService()->OpenFile(msgOwner.Handle(), request);
    // An empty name means the dialog was cancelled.
    if (!chosen.empty() && OpenSeriesFile(chosen))
        FinishOpen(chosen);
}

void TSeriesResultForm::miCloseClick()
{
    if (QuerySaveChanges())
        CloseSeries();
}

void TSeriesResultForm::miCalcClick()
{
    // Recalculates and redraws only the grid; the chart and the description are left as they are.
    CalculateSeries();
    RefreshGrid();
}

// Full redraw in order: description, grid contents, actions, column titles and stored widths, then
// the title row height and optional auto widths before the repaint, chart, caption and menu
// checks.
void TSeriesResultForm::RefreshAll()
{
    ShowDescription();
    FillResultsGrid();
    UpdateActions();
    BuildColumnTitles(true);
    LoadColWidths();
    StringGridExt grid(&sgResults, GridMeasurer);
    // Stored widths go in first; auto widths, when switched on, then override them.
    grid.SetColWidthsText(ColWidthsText);
    grid.FitRowHeightToTitles(0, ColumnTitles.get());
    if (AutoColWidth)
        grid.AutoSizeColumns(ColumnTitles.get());
    if (View != nullptr)
        View->RepaintGrid();
    RefreshChart(true);
    UpdateCaption();
    const struct {
        const char* item;
        bool checked;
    } marks[] = {{"miResultsGridWithUnits", ResultsGridWithUnits}, {"miAutoColWidth", AutoColWidth},
                 {"miSeparateSpDir", SeparateSpDir},               {"miFixFirstCol", FixFirstCol},
                 {"miOrderBySpecimenNum", OrderBySpecimenNum}};
    for (const auto& mark : marks)
        Controls.SetChecked(mark.item, mark.checked);
    // The names follow the order of StatConfig.Show.
    static const char* const kStatItems[StatisticsConfig::RowCount] = {"miMean", "miMin",  "miMax",       "miSko",
                                                                       "miStDev", "miCv", "miMeanStDev", "miVariation"};
    for (int i = 0; i < StatisticsConfig::RowCount; ++i)
        Controls.SetChecked(kStatItems[i], StatConfig.Show[static_cast<std::size_t>(i)]);
}

// Lighter than RefreshAll: the stored column widths, the chart and the caption are not touched.
void TSeriesResultForm::RefreshGrid()
{
    FillResultsGrid();
    BuildColumnTitles(true);
    UpdateActions();
    StringGridExt grid(&sgResults, GridMeasurer);
    grid.FitRowHeightToTitles(0, ColumnTitles.get());
    if (AutoColWidth)
        grid.AutoSizeColumns(ColumnTitles.get());
    if (View != nullptr)
        View->RepaintGrid();
}

void TSeriesResultForm::EnableAction(const std::string& control, bool enabled)
{
    // Commands in kCommandsToCome stay disabled whatever enabled asks for.
    Controls.SetEnabled(control, enabled && !CommandToCome(control));
}

void TSeriesResultForm::UpdateActions()
{
    // active means a new or an opened series, and has means at least one record: a new empty
    // series enables Save and Add but not Print or Delete.
    const bool active = NewSeries || SeriesOpen;
    const bool open = SeriesOpen;
    const bool has = WorkingList.GetCount() > 0;
    Controls.SetVisible("pnResults", active);
    for (const char* name : {"miAddResults", "btAddResults", "miSave", "tbSave", "miSaveAs", "miClose", "tbClose", "miCalc",
                             "tbCalc", "miRefresh", "tbRefresh", "miOpenGroupForSeries", "tbOpenGroupForSeries"})
        EnableAction(name, active);
    for (const char* name : {"miCancelChange", "tbCancelChange"})
        EnableAction(name, open);
    for (const char* name : {"miDeleteResults", "btDeleteResults", "miDeleteAllResults", "miExcludeResults",
                             "btExcludeResults", "miExcludeAllResults", "miIncludeResults", "btIncludeResults",
                             "miIncludeAllResults", "miDiagram", "tbDiagram", "miPrintPreview", "tbPrintPreview",
                             "miPrint", "tbPrint"})
        EnableAction(name, has);
    // The picture is named after the series file: a series without one has no picture yet.
    for (const char* name : {"miPicture", "tbPicture"})
        EnableAction(name, has && !SeriesFileName.empty());
    for (const char* name : {"miSeriesReport", "tbSeriesReport", "miSeriesReportByTemplate"})
        EnableAction(name, active && has);
    // File commands bypass EnableAction and are switched on here whatever the state.
    for (const char* name : {"miNew", "tbNew", "miOpen", "tbOpen"})
        Controls.SetEnabled(name, true);
}

void TSeriesResultForm::UpdateCaption()
{
    std::string caption = "Серия испытаний";
    if (NewSeries)
        caption += " - Новая";
    else if (SeriesOpen)
        caption += " - " + CFileName(SeriesFileName).GetName();
    Controls.SetCaption("SeriesResultForm", caption);
}

// For test type id 92, rows go through RowRecordMap; otherwise row r holds record r minus the
// fixed rows, so with one fixed row, row 3 is record 2.
bool TSeriesResultForm::HasGroupedRows() const { return WorkingParams.TestTypeId == 92; }

int TSeriesResultForm::RowToRecordIndex(int row) const
{
    if (HasGroupedRows())
        return RowRecordMap.Get(row);
    return row - sgResults.FixedRows;
}

void TSeriesResultForm::SelectRowOfRecord(int recordIndex)
{
    int row = -1;
    if (HasGroupedRows())
        row = RowRecordMap.IndexOf(recordIndex);
    else if (WorkingList.IsValidIndex(recordIndex))
        row = recordIndex + sgResults.FixedRows;
    // The target row must lie below the fixed rows and inside the grid; otherwise the selection
    // stays where it was.
    if (row >= sgResults.FixedRows && row < sgResults.RowCount())
        SetCurrentCell(sgResultsSelection.Left, row);
}

// Unlike SelectRowOfRecord, this ignores RowRecordMap and always uses the direct row layout.
void TSeriesResultForm::SelectRecordRow(int recordIndex)
{
    if (WorkingList.IsValidIndex(recordIndex))
        SetCurrentCell(sgResultsSelection.Left, recordIndex + sgResults.FixedRows);
}

// The grid's current cell moves there; the selection shrinks to it. A fixed column takes no
// current cell: it moves to the first column beside it.
void TSeriesResultForm::SetCurrentCell(int col, int row)
{
    col = std::max(col, sgResultsFixedCols);
    sgResultsSelection = {col, row, col, row};
    if (View != nullptr)
        View->RepaintGrid();
}

// A selection reaching beyond the fixed column starts beside it. One only inside the fixed column
// (a click on a test's number) selects its rows in the column the selection stood in.
void TSeriesResultForm::SetSelectionFromView(const GridRect& selection)
{
    // This column is kept for a click inside the fixed column: the current left column, clamped
    // into the grid and past the fixed columns, so with one fixed column a Left of 0 becomes 1.
    const int col = std::max(std::min(sgResultsSelection.Left, sgResults.ColCount() - 1), sgResultsFixedCols);
    sgResultsSelection = selection;
    if (selection.Right < sgResultsFixedCols) {
        sgResultsSelection.Left = col;
        sgResultsSelection.Right = col;
    } else {
        sgResultsSelection.Left = std::max(selection.Left, sgResultsFixedCols);
    }
}

std::string TSeriesResultForm::GetTestCountText() const
{
    const int n = WorkingList.GetCount();
    const int e = WorkingList.GetExcludedCount();
    // Excluded tests are shown apart, e.g. "8 (всего 10, искл. 2)" when 8 of 10 tests are
    // included; with none excluded only the count is shown.
    if (n >= 1 && e > 0)
        return std::to_string(WorkingList.GetIncludedCount()) + " (всего " + std::to_string(n) + ", искл. "
               + std::to_string(e) + ")";
    return std::to_string(n);
}
