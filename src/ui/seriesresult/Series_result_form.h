#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Control_state_store.h"
#include "foundation/Draw_text_rect.h"
#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "foundation/Series_result_chart_config.h"
#include "foundation/Statistics_config.h"
#include "foundation/String_list.h"
#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Text_grid.h"
#include "link/Test_point_round.h"
#include "results/statistics/Plastic_bending_specimen_params_strings.h"
#include "results/statistics/Plastic_compression_specimen_params_strings.h"
#include "results/statistics/Plastic_tension_specimen_params_strings.h"
#include "platform/Atomic_file.h"
#include "platform/File_dialog_service.h"
#include "platform/File_stamp.h"
#include "report/Repo_rtf_interface.h"
#include "measure/Chart.h"
#include "measure/Line_series_list.h"
#include "results/statistics/Diameter_and_specimen_mark_result_filter_list.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Size_column_strings.h"
#include "results/statistics/Series_specimen_statistics.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_num_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "series/Common_test_result_strings.h"
#include "series/Series_grid_layout.h"
#include "ui/seriesresult/Series_result_form_adapter.h"
#include "ui/seriesresult/Series_result_view.h"
#include "ui/testresult/Series_window_link.h"

class ITextMeasurer;
class TFTestResult;
struct FileDialogRequest;

// The window "Серия испытаний" without its widgets: one series of tests of one test type, held
// twice (SAVED as last read from its file, WORKING as shown), its results grid and its two
// description tabs. Members are public as a form's are: the hand-over and the windows that come
// later read and write them.
class TSeriesResultForm : public ISeriesWindow {
public:
    // Colours as the window system stores them (ICellCanvas): system colours and a fixed grey.
    static constexpr uint32_t clWindow = 0xFF000005;
    static constexpr uint32_t clWindowText = 0xFF000008;
    static constexpr uint32_t clHighlight = 0xFF00000D;
    static constexpr uint32_t clHighlightText = 0xFF00000E;
    static constexpr uint32_t clHotLight = 0xFF00001A;
    static constexpr uint32_t clGrey = 0xA4A0A0;  // red 160, green 160, blue 164

    // A rectangle of grid cells, both corners included.
    struct GridRect {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };
    struct CellColors {
        uint32_t Background = clWindow;
        uint32_t Text = clWindowText;
    };

    TSeriesResultForm();

    // ISeriesWindow.
    bool Present() const override { return true; }
    void OpenSeriesAndSelect(const std::string& seriesFile, const std::string& dataFile, bool show) override;
    void ReloadIfOpen(const std::string& seriesFile, const std::string& dataFile) override;
    bool IsVisible() const override;
    bool IsMinimized() const override;
    void RestoreNormal() override;
    void Hide() override;
    bool IsModified() const override;
    // Before the series is left: Yes/No/Cancel when there are unsaved changes; true when the
    // caller may go on (nothing to save, No, or a save that succeeded).
    bool QuerySaveChanges() override;

    // Form events; the window calls them when it is shown, hidden, resized or asked to close.
    void FormCreate();
    void FormShow();
    void FormHide();
    void FormResize();
    void FormCloseQuery(bool& canClose);

    // File commands.
    void miNewClick();
    void miOpenClick();
    void miCloseClick();
    void miCalcClick();
    // Reads the series file into both copies; false after its one error box, the window untouched.
    bool OpenSeriesFile(const std::string& fileName);
    // The box of each way the opening fails: no such file, not opened, bad header, entries out of reach.
    enum class OpenFailure { NotFound, Open, Header, Entries };
    static std::string OpenFailureMessage(OpenFailure failure, const std::string& fileName);
    void CloseSeries();
    // The statistics of WORKING and the force range of the rounding, from the working list.
    bool CalculateSeries();
    // Where the series file dialogs start: a name, or a folder (the data folder, made when missing).
    void GetSeriesDialogStart(std::string& fileName, std::string& startFolder) const;
    // Where the test data file dialog starts: the folder of the series file, else the data folder.
    void GetDataDialogStart(std::string& fileName, std::string& startFolder) const;
    // "Отменить изменения": the open file's series as last read or written, without a question.
    void miCancelChangeClick();

    // Saving. "Сохранить" refuses an invalid description; "Сохранить как..." (saveAs) writes an
    // open series under a chosen name and switches to it; a new series always gets the dialog.
    void miSaveClick();
    void miSaveAsClick();
    bool SaveSeries(bool saveAs);
    bool SaveSeriesFile(bool saveAs);
    bool SaveToOpenFile();
    bool SaveNewSeriesFile();
    bool SaveSeriesUnderOtherName();
    // The working series as a whole series file; false after its one error box. The window stays
    // as it was.
    bool WriteSeriesFile(const std::string& fileName);
    // The name offered for a new series' first file.
    std::string ProposedNewFileName() const;

    // The series as the window holds it twice: the working copy and the saved one.
    struct SeriesStateRef {
        SeriesParameters& Params;
        TestResultList& List;
        TestResultStatistics& Statistics;
    };
    SeriesStateRef WorkingState() { return {WorkingParams, WorkingList, WorkingStatistics}; }
    SeriesStateRef SavedState() { return {SavedParams, SavedList, SavedStatistics}; }
    // Makes target equal to source; a copy that fails part way leaves the target as it was, and no
    // copy carries a list filter (a filter lives only while one grid refresh runs).
    static void AssignSeriesState(const SeriesStateRef& target, const SeriesStateRef& source);
    // The saved copy becomes the working one.
    void CommitSavedState();
    // The most characters a description box takes; 0 for a box without a limit.
    static int DescriptionMaxLength(const std::string& box);

    // Refreshes after a change of state or of the tests.
    void RefreshAll();
    void RefreshGrid();
    void UpdateActions();
    void UpdateCaption();

    // Rows and records.
    bool HasGroupedRows() const;
    int RowToRecordIndex(int row) const;
    void SelectRowOfRecord(int recordIndex);
    void SelectRecordRow(int recordIndex);
    std::string GetTestCountText() const;

    // The description tabs.
    void ShowDescription();
    void FillEmptyDescription(const SeriesParameters& header);
    void ReadDescription(SeriesParameters& out) const;
    bool ValidateDescription(bool showMessages, SeriesParameters& out);
    void FillDescriptionLists();

    // The results grid.
    void FillResultsGrid();
    void ClearGridCells();
    void FillDefaultLayout();
    // The layout of the test type (its record, or the default layout for a type without one).
    void FillTypeLayout(int testTypeId);
    // The two fillings a layout record chooses between.
    void FillStandardLayout(const SeriesGridLayout& layout);
    void FillDirectLayout(const SeriesGridLayout& layout);
    // The grid's specimen strings: the series' specimen kind, its shown columns bound (none when
    // the layout shows none), filled; the report reads them whatever the layout shows.
    void FillGridSpecimenStrings(const std::vector<GridColumn>& columns);
    // Steps the layouts share; each expects its columns bound by the caller.
    void FillCommonColumns();
    void FillSpecimenColumns(SpecimenParamsStrings& strings);
    void FillPlasticTensionSpecimenStrings();
    void FillPlasticCompressionSpecimenStrings();
    void FillPlasticBendingSpecimenStrings(PlasticBendingSpecimenParamsStrings& strings);
    // The statistics rows under the tests, in the order of the switches: those switched on, or
    // all eight; nothing for a series without tests.
    void AddStatisticsRows(TestResultStringsPtr& columns, bool all);
    void AddStatisticsRowsFrom(const TestResultStatistics& block, TestResultStringsPtr& columns, bool all);
    void WriteStatisticsRows(const TestResultStatistics& block, TestResultStringsPtr& columns, bool all,
                             bool withUnits);
    void WriteSpecimenStatisticsRows(const SpecimenParamsStatistics& statistics, SpecimenParamsStrings& strings,
                                     bool all, bool withUnits);
    // The report specimen strings set to the kind, with all eight statistics rows of the specimen sizes.
    void WriteReportSpecimenStatistics(int specimenKind);
    // For the report: all eight statistics rows of each of the first subsetCount subsets (direction
    // 1, 2, position 1, 2, then the four pairs) into ResultStrings[2 + j], listCount lists each,
    // the given slots pointed at them (slot s at list s - 3).
    void AddSubsetStatistics(int subsetCount, int listCount, const std::vector<int>& slots);
    // The grid of steel rope wires: the tests grouped in bundles of one diameter and mark, each
    // with its statistics, then the totals of all wires.
    void FillWireBundles();

    // Settings: the view switches, the statistics rows and the chart settings in the INI object,
    // the grid's column widths per test model.
    bool LoadSettings();
    bool SaveSettings();
    void LoadColWidths();
    void SaveColWidths();
    // The menu "Вид".
    void miResultsGridWithUnitsClick();
    void miSeparateSpDirClick();
    void miOrderBySpecimenNumClick();
    void miFixFirstColClick();
    void miAutoColWidthClick();
    void miReportWithPictureClick();
    // Switch i of the statistics rows (Mean, Min, Max, Sko, StDev, Cv, MeanStDev, Variation).
    void miStatClick(int i);
    void miMeanClick() { miStatClick(0); }
    void miMinClick() { miStatClick(1); }
    void miMaxClick() { miStatClick(2); }
    void miSkoClick() { miStatClick(3); }
    void miStDevClick() { miStatClick(4); }
    void miCvClick() { miStatClick(5); }
    void miMeanStDevClick() { miStatClick(6); }
    void miVariationClick() { miStatClick(7); }
    void miStatSelectAllClick();
    void miStatCancelAllClick();
    void sgResultsClick();
    void sgResultsMouseDown();
    // The items of the eight statistics switches, in their order.
    static const char* const StatItems[StatisticsConfig::RowCount];
    bool BuildColumnTitles(bool rebuild);
    // Draws a cell over the grid's own drawing: header titles, or a data cell in its colours.
    void sgResultsDrawCell(ICellCanvas& canvas, int col, int row, const PixelRect& rect);
    CellColors CellColorsAt(int col, int row) const;
    // The window's side: the operator's selection.
    void SetSelectionFromView(const GridRect& selection);

    // A test as a series entry and the series header it proposes, from its data file's header;
    // false after its error box, the entry as it was and the header reset.
    bool ReadTestResult(const std::string& fileName, TestResult_2& entry, SeriesParameters& header);
    // The same entry without a header and without a message; the entry is written only on success.
    static bool RereadTestResult(const std::string& fileName, TestResult_2& entry);

    // Composing the series: adding, deleting, excluding, including and re-reading tests.
    void miAddResultsClick();
    // "серия N. <test name>.ser" beside the test's data file, numbered "(j)" when taken.
    static std::string ProposeSeriesFileName(const std::string& dataFile, const SeriesParameters& header);
    void miDeleteResultsClick();
    void DeleteSelectedGrouped();
    void miDeleteAllResultsClick();
    void SetExcludedFlags(bool excluded, bool all);
    void miExcludeResultsClick() { SetExcludedFlags(true, false); }
    void miExcludeAllResultsClick() { SetExcludedFlags(true, true); }
    void miIncludeResultsClick() { SetExcludedFlags(false, false); }
    void miIncludeAllResultsClick() { SetExcludedFlags(false, true); }
    void miRefreshClick();

    // Folders, help, About, units and the test of a grid row.
    void OpenFolder(const std::string& folder);
    void miReportDirClick();
    void miTemplateDirClick();
    void miDataDirClick();
    void miHelpDocClick();
    void miHelpPdfClick();
    void miAboutClick();
    void miUnitsOfMeasurementClick();
    void miDiagramClick();
    // A double click on the cell (col, row); -1 where the point hit no cell.
    void sgResultsDblClick(int col, int row);

    // The summary chart "Сводная диаграмма": one curve per test, its views, legend and list of tests.
    void RefreshChart(bool refillViewList);
    void RebuildTestCurves();
    void cbViewSelect();
    void FillChartViewList();
    void ValidateChartView();
    int GetSelectedChartView() const;
    void SetChartAxisTitles();
    void SetChartAxisFormats();
    void LoadTestCurves();
    // The curve of a test's data file in the chosen view, in place of what the series held; false,
    // the series empty, when the file cannot be read.
    bool LoadTestCurve(const std::string& fileName, ChartSeries& curve) const;
    std::string GetCurveTitle(const TestResult_2& entry) const;
    void Chart1GetAxisLabel(const ChartAxis& axis, std::string& label) const;
    void Chart1AfterDraw();
    // An item of lbTestList: its text, and under it a band of its curve's colour.
    void lbTestListDrawItem(ICellCanvas& canvas, int index, const PixelRect& rect) const;
    static constexpr int lbTestListItemHeight = 34;

    // Settings, print, preview and pictures of the summary chart.
    void miSeriesResultChartConfigClick();
    void btSeriesResultChartConfigClick() { miSeriesResultChartConfigClick(); }
    void PrintChart(bool preview);
    void miPrintPreviewClick() { PrintChart(true); }
    void miPrintClick() { PrintChart(false); }
    void miPictureClick();
    // Later: the report written next beside it syncs their folder for both.
    bool SaveReportPicture(FolderSync folder = FolderSync::Now);
    std::string GetReportPictureField() const;
    std::string GetReportPictureName() const;
    std::string GetReportPictureFileName() const;

    // The series report: "Протокол серии испытаний" (menu item and tool button) with the test
    // type's template, "Протокол серии испытаний по шаблону..." with a chosen one.
    void miSeriesReportClick() { MakeSeriesReport(false); }
    void tbSeriesReportClick() { MakeSeriesReport(false); }
    void miSeriesReportByTemplateClick() { MakeSeriesReport(true); }
    // Checks the series, writes the report data, merges it into the template beside the series
    // file and opens the report; every failure ends it after at most one box, and an earlier
    // report is replaced only by a complete new one.
    void MakeSeriesReport(bool byTemplate);
    // The default template's file name (no folder); false when none can be formed.
    bool DefaultSeriesTemplateName(std::string& name) const;
    // The template dialog, started at the template chosen last.
    FileDialogRequest PrepareTemplateDialog() const;
    // Writes the report data file (a new file renamed over the old one); false after its box.
    bool WriteReportData(const std::string& dataFileName, int testTypeId);
    void WriteReportResultTables(int testTypeId, std::string& text) const;
    // Opens a report with its program; false after the error box.
    bool OpenReport(const std::string& fileName);

    ISeriesResultView* View = nullptr;
    // The result window that shows a test of the series; the About window of the program.
    TFTestResult* FTestResult = nullptr;
    std::function<void()> ShowAbout;
    ControlStateStore Controls;
    // sgResults: one fixed row, the first column fixed by FixFirstCol.
    TextGrid sgResults{8, 2};
    int sgResultsFixedCols = 0;
    // The selection, as one rectangle; its top-left corner is the current cell.
    GridRect sgResultsSelection{0, 1, 0, 1};
    // Measures texts in the grid's font for the title row height and the column widths.
    const ITextMeasurer* GridMeasurer = nullptr;
    MsgBoxOwner msgOwner{this};

    SeriesResultFormAdapter Adapter{this};
    std::string SeriesFileName;
    std::string NewSeriesFileName;
    bool ResultsGridWithUnits = false;
    bool AutoColWidth = true;
    bool SeparateSpDir = false;
    bool FixFirstCol = true;
    bool OrderBySpecimenNum = false;
    std::unique_ptr<StringList> ColumnTitles;
    SeriesParameters SavedParams;
    TestResultList SavedList;
    TestResultStatistics SavedStatistics;
    uint8_t SeriesFileVersion = 0;
    SeriesParameters WorkingParams;
    TestResultList WorkingList;
    TestResultStatistics WorkingStatistics;
    TestResultNumList RowRecordMap;
    // The statistics of one subset or bundle at a time, and the bundles of the wire grid.
    TestResultStatistics GroupStatistics;
    DiameterAndSpecimenMarkResultFilterList GroupFilters;
    SpecimenParamsStatistics SpecimenStatistics;
    std::string ColWidthsText;
    TestPointRound Rounding;
    DrawTextRect CellText;
    bool NewSeries = false;
    bool SeriesOpen = false;
    bool Changed = false;
    // The open file holds an entry that cannot be read: the tests after it are not shown, and
    // writing the file back would lose them.
    bool SeriesFileDamaged = false;
    // The open file as last read or written here: a file changed since then was written by another
    // window, and its tests are taken in before it is written over.
    FileStamp SeriesFileStamp;
    StatisticsConfig StatConfig;
    SeriesResultChartConfig ChartConfig;
    bool SettingsLoaded = false;
    // The template last chosen for a series report by template.
    std::string TemplateFileName;
    RepoRTF_interface ReportEngine;
    // The texts of the grid's columns, which the series report reads back: the common columns,
    // the result columns (0 the grid's, 1 the report's eight statistics rows, 2..9 subsets), the
    // specimen columns (0 the grid's, 1 the report's) and the plastics specimen sizes (tension
    // before and after the test).
    CommonTestResultStrings CommonStrings;
    std::array<TestResultStrings, 10> ResultStrings;
    std::array<SpecimenParamsStrings, 2> SpecimenStrings;
    std::array<PlasticTensionSpecimenParamsStrings, 2> PlasticTensionStrings;
    PlasticCompressionSpecimenParamsStrings PlasticCompressionStrings;
    PlasticBendingSpecimenParamsStrings PlasticBendingStrings;
    std::string ProgramFolder;
    CNumConverter NumConverter;
    Chart Chart1;
    int ChartView = -1;
    bool TimeAxisMinSec = true;
    LineSeriesList LineSeries;
    // The test of each curve of LineSeries: its position in WorkingList and how far the curve
    // reaches on a time axis, in ms (0 in the other views).
    struct CurveTest {
        int Position = 0;
        unsigned long long DurationMs = 0;
    };
    std::vector<CurveTest> CurveTests;

private:
    // The save dialog on start; the chosen name with ".ser" added when it lacks it, empty for Cancel.
    std::string ChooseSaveFile(const std::string& start);
    bool AskReplace(const std::string& fileName);
    // Writes the open file, by the name given: first takes in what other windows wrote to it since,
    // and asks before a damaged file is written over.
    bool WriteOverOpenFile(const std::string& fileName);
    // Merges the tests read from the changed file into the working list.
    void MergeFileEntries(const TestResultList& fileEntries);
    // The saved copy, the file's stamp, the commands and the caption after a successful write.
    void FinishSave();
    // The state after a successful open: flags, name, refresh, and the warning of a damaged file.
    void FinishOpen(const std::string& fileName);
    void ResetSeries();
    // The common ends of the composing commands: after a deletion, after excluding or including.
    void FinishDeletion();
    void FinishExclusion();
    // The help file of the extension beside the program, opened; its box when it is missing.
    void OpenHelpFile(const std::string& extension);
    // The titles of the test type's grid columns.
    void SetCurrentCell(int col, int row);
    void EnableAction(const std::string& control, bool enabled);
};
