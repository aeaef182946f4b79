/*
 * Drives the series result window through its fixture to check the results grid: which actions and
 * caption follow the window state, how rows map to test records, how the selection keeps off the
 * fixed first column, how column titles are built on demand and rebuilt, and how cells are
 * coloured and drawn, plus the Calc and close commands. GridTest::Open writes a generated series
 * file and opens it. Several tests call Open more than once, and each call replaces the series
 * shown. Cells are addressed as (column, row) and selections as GridRect {Left, Top, Right,
 * Bottom}; row 0 is the title row.
 */
#include "foundation/Series_column_titles.h"
#include <gtest/gtest.h>

#include "results/statistics/Dir_result_filter.h"
#include "support/Failing_allocations.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

using T = TSeriesResultForm;

struct GridTest : SeriesWindowTest {
    // Writes `tests` entries named t0.dat, t1.dat and so on, with specimen number i + 1, marks the
    // first `excluded` of them as excluded, then opens the file; for example, Open(9, 2) excludes
    // t0.dat and t1.dat.
    void Open(int tests, int excluded = 0)
    {
        const std::string path = dir.File("s.ser");
        std::vector<TestResult_2> entries;
        for (int i = 0; i < tests; ++i)
            entries.push_back(Entry("t" + std::to_string(i) + ".dat", i + 1, 45000 + i, 1000, i < excluded));
        WriteSeries(path, Header(), entries);
        form.OpenSeriesAndSelect(path, "", true);
    }
};

TEST_F(GridTest, ActionsAndCaptionFollowTheState)
{
    // These actions are enabled exactly while a series is active, whether it is new or opened,
    // with or without tests.
    const char* const whenActive[] = {"miSave", "tbSave",       "miSaveAs", "miClose",  "tbClose", "miCalc",
                                      "tbCalc", "miAddResults", "btAddResults", "miRefresh", "tbRefresh"};
    // These actions are enabled only while the working list holds at least one test, so an opened
    // series of zero tests leaves them off.
    const char* const withTests[] = {"miDeleteResults", "btDeleteResults", "miDeleteAllResults", "miExcludeResults",
                                     "btExcludeResults", "miIncludeAllResults", "miDiagram", "tbDiagram"};
    // The reports need a series with tests.
    const auto reportable = [&](bool enabled) {
        for (const char* name : {"miSeriesReport", "tbSeriesReport", "miSeriesReportByTemplate"})
            EXPECT_EQ(form.Controls.Enabled(name), enabled) << name;
    };
    // Checks the whole command state in one call: the results panel and whenActive follow
    // `active`, withTests follows the working list count, cancel follows SeriesOpen, and the file
    // commands are always on; the caption goes into each failure message to tell the steps apart.
    const auto check = [&](bool active, const std::string& caption) {
        EXPECT_EQ(form.Controls.Visible("pnResults"), active) << caption;
        for (const char* name : whenActive)
            EXPECT_EQ(form.Controls.Enabled(name), active) << name << " " << caption;
        for (const char* name : withTests)
            EXPECT_EQ(form.Controls.Enabled(name), form.WorkingList.GetCount() > 0) << name << " " << caption;
        // Cancelling needs a file to return to.
        for (const char* name : {"miCancelChange", "tbCancelChange"})
            EXPECT_EQ(form.Controls.Enabled(name), form.SeriesOpen) << name << " " << caption;
        for (const char* name : {"miNew", "tbNew", "miOpen", "tbOpen", "miTemplateDir", "miDataDir"})
            EXPECT_TRUE(form.Controls.Enabled(name)) << name;
        EXPECT_EQ(form.Controls.Get("SeriesResultForm").Caption, caption);
    };
    // With nothing open the caption has no suffix and every active-only action is off.
    check(false, "Серия испытаний");
    reportable(false);
    // A new series is active but has no file yet, so its caption says new.
    form.miNewClick();
    check(true, "Серия испытаний - Новая");
    reportable(false);
    // Opening two tests puts the file name in the caption and enables the reports.
    Open(2);
    check(true, "Серия испытаний - s.ser");
    reportable(true);
    // Reopening with zero tests keeps the window active and the file caption, but the reports go
    // off for lack of tests.
    Open(0);
    check(true, "Серия испытаний - s.ser");
    reportable(false);
    // Closing returns to the empty-window state checked first.
    form.miCloseClick();
    check(false, "Серия испытаний");
    reportable(false);
}

TEST_F(GridTest, TheCountOfTestsNamesTheExcludedOnes)
{
    Open(9, 2);
    // Of the 9 tests, 2 are excluded, so 9 - 2 = 7 are counted, followed by the total and excluded
    // counts; the same text reaches edNumOfTests.
    EXPECT_EQ(form.GetTestCountText(), "7 (всего 9, искл. 2)");
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "7 (всего 9, искл. 2)");
    Open(9);
    // With nothing excluded the count stands alone, and zero tests give "0".
    EXPECT_EQ(form.GetTestCountText(), "9");
    Open(0);
    EXPECT_EQ(form.GetTestCountText(), "0");
}

TEST_F(GridTest, RowsAreTheTitleTheTestsAndTheSwitchedOnStatistics)
{
    Open(0);
    // Even zero tests leave two rows: the title and one row under it.
    EXPECT_EQ(form.sgResults.RowCount(), 2);
    form.StatConfig.Show.fill(false);
    // Only statistics 0 and 2 are switched on, so two statistics rows follow the tests.
    form.StatConfig.Show[0] = form.StatConfig.Show[2] = true;
    Open(3);
    // 1 title row + 3 test rows + 2 statistics rows = 6.
    EXPECT_EQ(form.sgResults.RowCount(), 6);
    // The compression layout: the running and the specimen numbers first, a blank under the title.
    EXPECT_EQ(form.sgResults.ColCount(), 9);
    // Column 0 holds the running numbers 1, 2, 3 and column 1 the specimen number i + 1 from Open,
    // so (1, 2) is "2".
    EXPECT_EQ(form.sgResults.Cell(0, 0), " ");
    EXPECT_EQ(form.sgResults.Cell(0, 1), "1");
    EXPECT_EQ(form.sgResults.Cell(1, 2), "2");
    // After Open there is one fixed column; clearing FixFirstCol and refreshing drops it to 0.
    EXPECT_EQ(form.sgResultsFixedCols, 1);
    form.FixFirstCol = false;
    form.RefreshGrid();
    EXPECT_EQ(form.sgResultsFixedCols, 0);
    // The grouped layout sets its own row count: here one bundle of the three tests.
    form.WorkingParams.TestTypeId = 92;
    // The row count is first set to an unrelated 4, so the check proves FillResultsGrid sets its
    // own.
    form.sgResults.SetRowCount(4);
    form.FillResultsGrid();
    // For this single bundle of three tests the expected expression comes to 9.
    EXPECT_EQ(form.sgResults.RowCount(), (2 + 2) * 1 + 3 + 2);
}

TEST_F(GridTest, RowsMapToRecordsAndARowIsSelectedOnlyInsideTheTestRows)
{
    Open(3);
    // In the standard layout row r maps to record r - 1, because row 0 is the title.
    EXPECT_EQ(form.RowToRecordIndex(1), 0);
    EXPECT_EQ(form.RowToRecordIndex(3), 2);
    form.SelectRowOfRecord(2);
    EXPECT_EQ(form.sgResultsSelection.Top, 3);
    // Record 3 of a three-test series and record -1 lie outside the test rows, so the selection
    // stays on row 3.
    form.SelectRowOfRecord(3);
    EXPECT_EQ(form.sgResultsSelection.Top, 3);
    form.SelectRowOfRecord(-1);
    EXPECT_EQ(form.sgResultsSelection.Top, 3);
    // The adapter's SelectRow also takes a record index: record 0 lands on row 1.
    form.Adapter.SelectRow(0);
    EXPECT_EQ(form.sgResultsSelection.Top, 1);
    EXPECT_EQ(form.Adapter.Owner(), &form);
    // The grouped layout maps through its row map.
    form.WorkingParams.TestTypeId = 92;
    // Row r reads entry r of RowRecordMap, so these entries make rows 0 and 1 non-test rows and
    // row 2 record 1; a row past the map's end, such as 7, gives -1.
    form.RowRecordMap.Add(-1);
    form.RowRecordMap.Add(-1);
    form.RowRecordMap.Add(1);
    EXPECT_EQ(form.RowToRecordIndex(1), -1);
    EXPECT_EQ(form.RowToRecordIndex(2), 1);
    EXPECT_EQ(form.RowToRecordIndex(7), -1);
    // The reverse lookup finds the row whose entry is record 1, which is row 2.
    form.SelectRowOfRecord(1);
    EXPECT_EQ(form.sgResultsSelection.Top, 2);
}

TEST_F(GridTest, TheCurrentCellIsNeverInTheFixedColumn)
{
    // The entry selects the row with its first cell beside the fixed column, in the selected
    // cell's colours.
    Open(3);
    // The cases depend on exactly one fixed column, so column 1 is the first selectable column.
    ASSERT_EQ(form.sgResultsFixedCols, 1);
    form.SelectRowOfRecord(1);
    EXPECT_EQ(form.sgResultsSelection.Left, 1);
    EXPECT_EQ(form.sgResultsSelection.Right, 1);
    // The current cell (column 1, row 2, record 1) takes the hot-light background.
    EXPECT_EQ(form.CellColorsAt(1, 2).Background, T::clHotLight);
    // A selection reaching beyond the fixed column starts beside it.
    form.SetSelectionFromView({0, 3, 1, 3});
    EXPECT_EQ(form.sgResultsSelection.Left, 1);
    EXPECT_EQ(form.sgResultsSelection.Top, 3);
    // One made only in the fixed column (a click on a test's number) selects those rows in the
    // column the selection stood in, and the commands act on them.
    const struct {
        T::GridRect before;
        T::GridRect fromView;
        T::GridRect after;
    } cases[] = {
        {{1, 3, 1, 3}, {0, 2, 0, 2}, {1, 2, 1, 2}},
        {{1, 1, 1, 1}, {0, 2, 0, 3}, {1, 2, 1, 3}},
        {{3, 1, 5, 2}, {0, 3, 0, 3}, {3, 3, 3, 3}},
        {{40, 1, 40, 1}, {0, 2, 0, 2}, {form.sgResults.ColCount() - 1, 2, form.sgResults.ColCount() - 1, 2}},
    };
    for (const auto& c : cases) {
        form.sgResultsSelection = c.before;
        form.SetSelectionFromView(c.fromView);
        const T::GridRect& s = form.sgResultsSelection;
        EXPECT_EQ(s.Left, c.after.Left) << c.before.Left << " " << c.fromView.Top;
        EXPECT_EQ(s.Top, c.after.Top) << c.before.Left << " " << c.fromView.Top;
        EXPECT_EQ(s.Right, c.after.Right) << c.before.Left << " " << c.fromView.Top;
        EXPECT_EQ(s.Bottom, c.after.Bottom) << c.before.Left << " " << c.fromView.Top;
    }
    // Selecting row 2 through the fixed column and then excluding acts on record 1 alone.
    form.SetSelectionFromView({0, 2, 0, 2});
    form.miExcludeResultsClick();
    EXPECT_FALSE(form.WorkingList.Get(0)->Excluded);
    EXPECT_TRUE(form.WorkingList.Get(1)->Excluded);
    EXPECT_FALSE(form.WorkingList.Get(2)->Excluded);
    // Without the fixed column the first column takes the selection again.
    form.FixFirstCol = false;
    form.RefreshGrid();
    // Without a fixed column, column 0 is accepted as given and is coloured as the current cell.
    form.SetSelectionFromView({0, 1, 0, 1});
    EXPECT_EQ(form.sgResultsSelection.Left, 0);
    EXPECT_EQ(form.CellColorsAt(0, 1).Background, T::clHotLight);
}

TEST_F(GridTest, TitlesAreAbsentUntilBuiltAndStayWithoutARebuild)
{
    // Titles are built on demand, so the list is null before any build or drawing.
    EXPECT_EQ(form.ColumnTitles, nullptr);
    ASSERT_TRUE(form.BuildColumnTitles(false));
    ASSERT_NE(form.ColumnTitles, nullptr);
    // The fresh window lists only the two number titles; the second holds a CR LF, so the header
    // draws it on two lines.
    ASSERT_EQ(form.ColumnTitles->Count(), 2);
    EXPECT_EQ((*form.ColumnTitles)[0], "№ испытания");
    EXPECT_EQ((*form.ColumnTitles)[1], "№\r\nобразца");
    (*form.ColumnTitles)[0] = "прежний";
    EXPECT_TRUE(form.BuildColumnTitles(false));
    EXPECT_EQ((*form.ColumnTitles)[0], "прежний");
    EXPECT_TRUE(form.BuildColumnTitles(true));
    EXPECT_EQ((*form.ColumnTitles)[0], "№ испытания");
    // Units in the cells change no title.
    form.ResultsGridWithUnits = true;
    form.BuildColumnTitles(true);
    EXPECT_EQ(form.ColumnTitles->Count(), 2);
}

TEST_F(GridTest, AFailedTitleBuildLeavesNoListAndTheNextBuildTriesAgain)
{
    form.WorkingParams.TestTypeId = 8;
    // A full build for type 8 gives the count that each recovered build must match.
    ASSERT_TRUE(form.BuildColumnTitles(true));
    const int count = form.ColumnTitles->Count();
    int failures = 0;
    // The allowed allocations grow from 0 until a build succeeds, so each allocation of the build
    // is made to fail once in turn; every failure must leave ColumnTitles null, not partly filled.
    for (long allowed = 0;; ++allowed) {
        bool built = false;
        {
            FailingAllocations limit(allowed);
            built = form.BuildColumnTitles(true);
        }
        if (built)
            break;
        ++failures;
        EXPECT_EQ(form.ColumnTitles, nullptr) << allowed;
        // Without a list the header cells show no titles; the drawing's own build fails as well.
        RecordingCellCanvas canvas;
        {
            FailingAllocations limit(0);
            // With no list, drawing a header cell tries its own build; while allocations still
            // fail, the list stays null and no text is drawn.
            form.sgResultsDrawCell(canvas, 0, 0, {0, 0, 100, 60});
        }
        EXPECT_EQ(form.ColumnTitles, nullptr);
        EXPECT_TRUE(canvas.texts.empty());
        // A build without the rebuild flag tries again.
        ASSERT_TRUE(form.BuildColumnTitles(false));
        EXPECT_EQ(form.ColumnTitles->Count(), count);
    }
    // More than one failure shows the loop got past the first allocation.
    EXPECT_GT(failures, 1);
    EXPECT_EQ(form.ColumnTitles->Count(), count);
}

TEST_F(GridTest, TitlesFollowTheSeriesTestTypeDirectionsAndUnits)
{
    // `expected` builds the titles that the shared helper gives for a type and direction setting,
    // in the window's units.
    const auto expected = [&](int id, bool separate) {
        StringList titles;
        AppendTypeColumnTitles(titles, id, separate, form.WindowUnits);
        return titles;
    };
    form.WorkingParams.TestTypeId = 0;
    ASSERT_TRUE(form.BuildColumnTitles(true));
    EXPECT_EQ(form.ColumnTitles->Count(), 11);
    form.SeparateSpDir = true;
    ASSERT_TRUE(form.BuildColumnTitles(true));
    // Type 0 gives 11 titles in one direction and 18 once the directions are separate.
    EXPECT_EQ(form.ColumnTitles->Count(), 18);
    EXPECT_EQ(*form.ColumnTitles, expected(0, true));

    // Without a rebuild the list of the earlier type stays.
    form.WorkingParams.TestTypeId = 40;
    // Without a rebuild, changing the type keeps the 18 titles of type 0.
    ASSERT_TRUE(form.BuildColumnTitles(false));
    EXPECT_EQ(form.ColumnTitles->Count(), 18);

    UnitsConfig units;
    units.ForceUnit = 4;  // кгс
    form.WindowUnits.ApplyUnits(units);
    // Rebuilding after the units change puts the chosen unit into the fourth title.
    ASSERT_TRUE(form.BuildColumnTitles(true));
    EXPECT_EQ(*form.ColumnTitles, expected(40, true));
    EXPECT_NE((*form.ColumnTitles)[3].find("кгс"), std::string::npos);
}

TEST_F(GridTest, CellColoursFollowTheSelectionAndTheExcludedTests)
{
    Open(2, 1);  // record 0 excluded, record 1 included, then the statistics rows
    const struct {
        int row;
        int col;
        T::GridRect selection;
        uint32_t background;
        uint32_t text;
    } cases[] = {
        {1, 1, {1, 1, 1, 2}, T::clHotLight, T::clGrey},       // excluded, cell selected
        {1, 0, {1, 1, 1, 2}, T::clHighlight, T::clGrey},      // excluded, row selected
        {1, 1, {1, 2, 1, 2}, T::clGrey, T::clWindow},         // excluded, not selected
        {2, 1, {1, 2, 1, 2}, T::clHotLight, T::clHighlightText},
        {2, 0, {1, 2, 1, 2}, T::clHighlight, T::clHighlightText},
        {2, 1, {1, 1, 1, 1}, T::clWindow, T::clWindowText},
        {4, 1, {1, 1, 1, 1}, T::clWindow, T::clWindowText},  // a statistics row: drawn as included
        {4, 1, {0, 4, 1, 4}, T::clHotLight, T::clHighlightText},
    };
    // Each selection passes through the view, so the fixed-column rule applies. By the table, the
    // current cell takes clHotLight, the rest of the selected row takes clHighlight, and an
    // unselected cell takes clWindow. An excluded test uses grey as the text when selected, and as
    // the background under window-coloured text when not.
    for (const auto& c : cases) {
        form.SetSelectionFromView(c.selection);
        const T::CellColors colors = form.CellColorsAt(c.col, c.row);
        EXPECT_EQ(colors.Background, c.background) << c.row << "," << c.col;
        EXPECT_EQ(colors.Text, c.text) << c.row << "," << c.col;
    }
    // These checks pin the low byte and the third byte of clGrey.
    EXPECT_EQ(T::clGrey & 0xFF, 0xA0u);
    EXPECT_EQ((T::clGrey >> 16) & 0xFF, 0xA4u);  // blue 164
}

TEST_F(GridTest, ADataCellIsFilledAndItsTextDrawnTwoPixelsIn)
{
    Open(2, 1);
    // Cell (1, 1) belongs to record 0, the excluded test.
    form.sgResults.SetCell(1, 1, "12");
    // The selection sits on row 2, so the excluded cell is unselected and is drawn on grey with
    // window-coloured text.
    form.SetSelectionFromView({0, 2, 1, 2});
    RecordingCellCanvas canvas;
    form.sgResultsDrawCell(canvas, 1, 1, {110, 30, 220, 60});
    ASSERT_EQ(canvas.fills.size(), 1u);
    EXPECT_EQ(canvas.fills[0].second, T::clGrey);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "12");
    // The text sits 2 pixels inside the rect: 110 + 2 = 112 and 30 + 2 = 32.
    EXPECT_EQ(canvas.texts[0].x, 112);
    EXPECT_EQ(canvas.texts[0].y, 32);
    EXPECT_EQ(canvas.texts[0].color, T::clWindow);
    // The fixed first column keeps the grid's own look.
    RecordingCellCanvas fixed;
    // Column 0 is the fixed column, and the form draws nothing in it itself.
    form.sgResultsDrawCell(fixed, 0, 1, {0, 30, 110, 60});
    EXPECT_TRUE(fixed.fills.empty() && fixed.texts.empty());
}

TEST_F(GridTest, AHeaderCellDrawsItsTitleLineByLineInsideTwoPixelMargins)
{
    RecordingCellCanvas canvas;
    // With no series open, drawing column 1's header builds the titles, and its CR LF title is
    // drawn as two lines.
    form.sgResultsDrawCell(canvas, 1, 0, {100, 0, 200, 60});
    ASSERT_NE(form.ColumnTitles, nullptr);  // built by the first drawing
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].text, "№");
    EXPECT_EQ(canvas.texts[1].text, "образца");
    // The clip keeps 2-pixel margins: 100 + 2 = 102 and 200 - 2 = 198.
    EXPECT_EQ(canvas.texts[0].clip.Left, 102);
    EXPECT_EQ(canvas.texts[0].clip.Right, 198);
    // The lines stay between 2 and 58, the rect's height of 60 less the margin, taking the second
    // line as 16 pixels high.
    EXPECT_GE(canvas.texts[0].y, 2);
    EXPECT_LE(canvas.texts[1].y + 16, 58);
    // A column without a title shows nothing of its own.
    RecordingCellCanvas beyond;
    // The two-title list has no title for column 5, so nothing is drawn.
    form.sgResultsDrawCell(beyond, 5, 0, {0, 0, 100, 60});
    EXPECT_TRUE(beyond.texts.empty() && beyond.fills.empty());
}

TEST_F(GridTest, CalcRecomputesTheStatisticsWithoutMarkingAChange)
{
    Open(3);
    const SpecimenDirResultFilter filter(1);
    // Calc clears a filter set on the working list and recomputes without marking the series
    // changed.
    form.WorkingList.Filter = &filter;
    form.miCalcClick();
    EXPECT_EQ(form.WorkingList.Filter, nullptr);
    EXPECT_FALSE(form.Changed);
}

TEST_F(GridTest, ShowingTheWindowTicksReportsWithPictureAndClosingItKeepsTheColumnWidths)
{
    form.ReportWithPicture = true;
    // FormShow copies ReportWithPicture into the menu item's check mark.
    form.FormShow();
    EXPECT_TRUE(form.Controls.Checked("miReportWithPicture"));
    form.AutoColWidth = false;
    Open(2);
    form.Changed = true;
    ScriptedMessageBoxes boxes;
    // Because Changed is set, closing asks about saving; IDNO lets the window close without
    // saving.
    boxes.Expect("Внимание", IDNO);
    bool canClose = false;
    form.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    // The nine column widths of 120 are recorded, joined by semicolons.
    EXPECT_EQ(form.ColWidthsText, "120;120;120;120;120;120;120;120;120");
    form.Hide();
    EXPECT_FALSE(form.IsVisible());
}

}  // namespace
