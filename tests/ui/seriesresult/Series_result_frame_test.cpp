/*
 * Tests the results grid of the series window. It checks the grid's rows and columns, the
 * statistics rows picked by the StatConfig.Show switches, and the menu switches that redraw the
 * grid without marking the series as changed. It also checks sorting by specimen number, settings
 * kept in an IniFile, and column widths stored per model index. FrameTest::Open writes a series
 * file with tests in a given order and opens it in the form. Column and StatisticsCaptions then
 * read back what the grid or AddStatisticsRows produced.
 */
#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

using FrameForm = TSeriesResultForm;

// The statistics captions, indexed the same way as StatConfig.Show: switch i enables caption i.
const char* const kFrameCaptions[] = {"Среднее значение",  "Минимум",           "Максимум",
                                 "СКО",               "Станд. отклон.",    "Коэф. вариации, %",
                                 "Станд. отклон. СЗ", "Коэф. вариации СЗ, %"};

struct FrameTest : SeriesWindowTest {
    // Tests with specimen numbers in the given order of their start times.
    void Open(const std::vector<int>& specimenNums, int testTypeId = kCompression)
    {
        const std::string path = dir.File("s.ser");
        std::vector<TestResult_2> entries;
        for (std::size_t i = 0; i < specimenNums.size(); ++i) {
            // Start times rise with the position, and file names are t0, t1… by position. The list
            // therefore keeps the order given, whatever the specimen numbers are.
            TestResult_2 e = Entry("t" + std::to_string(i) + ".dat", specimenNums[i], 45000.0 + i);
            e.StartConfig.TestTypeId = testTypeId;
            e.Result.TestType = testTypeId;
            entries.push_back(e);
        }
        SeriesParameters header = Header();
        header.TestTypeId = testTypeId;
        WriteSeries(path, header, entries);
        form.OpenSeriesAndSelect(path, "", true);
    }
    std::vector<std::string> Column(int col) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < form.sgResults.RowCount(); ++row)
            texts.push_back(form.sgResults.Cell(col, row));
        return texts;
    }
    // The captions that the statistics rows put into the running-number slot.
    std::vector<std::string> StatisticsCaptions(bool all)
    {
        StringList captions;
        TestResultStringsPtr columns;
        columns.TestTypeId = form.WorkingParams.TestTypeId;
        // Only column 0 of the current strings is bound, so AddStatisticsRows writes its captions
        // into the local list instead of the grid.
        columns.Current()->Bind(0, &captions);
        form.AddStatisticsRows(columns, all);
        return std::vector<std::string>(captions.begin(), captions.end());
    }
};

// Turns a set of switches into the captions expected for them, in switch order.
std::vector<std::string> CaptionsOf(const std::array<bool, 8>& show)
{
    std::vector<std::string> captions;
    for (int i = 0; i < 8; ++i)
        if (show[static_cast<std::size_t>(i)])
            captions.push_back(kFrameCaptions[i]);
    return captions;
}

}  // namespace

// With all false, only the switched-on captions appear, in order. With all true, all eight appear
// whatever the switches say, even when every switch is off.
TEST_F(FrameTest, StatisticsRowsFollowTheSwitchesOrAreAllWritten)
{
    Open({1, 2, 3});
    const std::array<bool, 8> sets[] = {
        {true, true, true, true, true, true, true, true},
        {true, false, true, false, false, false, false, false},
        {false, false, false, false, false, true, false, true},
        {false, false, false, false, false, false, false, false},
    };
    for (const auto& show : sets) {
        form.StatConfig.Show = show;
        EXPECT_EQ(StatisticsCaptions(false), CaptionsOf(show));
        EXPECT_EQ(StatisticsCaptions(true), CaptionsOf(sets[0]));
    }
}

// A series with no tests gets no statistics rows, even with all true. The grid keeps its header
// row and one empty row.
TEST_F(FrameTest, AnEmptySeriesGetsNoStatisticsRows)
{
    Open({});
    EXPECT_TRUE(StatisticsCaptions(false).empty());
    EXPECT_TRUE(StatisticsCaptions(true).empty());
    EXPECT_EQ(form.sgResults.RowCount(), 2);
    EXPECT_EQ(Column(0), (std::vector<std::string>{" ", ""}));
}

// Three tests with Mean and Max switched on give 1 header row, 3 test rows and 2 statistics rows:
// 6 in all. Column 0 numbers the rows 1 to 3, and column 1 holds the specimen numbers.
TEST_F(FrameTest, TheDefaultLayoutShowsNumbersAndStatisticsCaptions)
{
    form.StatConfig.Show = {true, false, true, false, false, false, false, false};
    Open({5, 6, 7}, 5);
    EXPECT_EQ(form.sgResults.ColCount(), 2);
    EXPECT_EQ(form.sgResults.RowCount(), 6);
    EXPECT_EQ(Column(0), (std::vector<std::string>{" ", "1", "2", "3", "Среднее значение", "Максимум"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{" ", "5", "6", "7", "", ""}));
    EXPECT_EQ(form.sgResultsFixedCols, 1);
    // Every id without a layout of its own, calc kinds without statistics included.
    for (int type : {5, 65, 70}) {
        Open({1, 2}, type);
        EXPECT_EQ(Column(0)[2], "2") << type;
        EXPECT_EQ(Column(0)[3], "Среднее значение") << type;
    }
    // One click turns the fixed first column off again.
    form.miFixFirstColClick();
    EXPECT_EQ(form.sgResultsFixedCols, 0);
}

// Old report strings and an old specimen kind must not survive a refill. After RefreshGrid, the
// columns are empty and the kind is back to -1.
TEST_F(FrameTest, ARefillEmptiesTheReportStringsOfTheSeriesBefore)
{
    // A test type without a layout of its own writes no report strings.
    Open({1}, 5);
    form.ResultStrings[1].SetColumnCount(3);
    form.ResultStrings[1].GetColumn(0)->Add("старое");
    form.ResultStrings[4].SetColumnCount(1);
    form.ResultStrings[4].GetColumn(0)->Add("старое");
    form.SpecimenStrings[1].SetKind(30, true, true);
    form.RefreshGrid();
    EXPECT_EQ(form.ResultStrings[1].GetColumn(0)->Count(), 0);
    EXPECT_EQ(form.ResultStrings[4].GetColumn(0)->Count(), 0);
    EXPECT_EQ(form.SpecimenStrings[1].GetKind(), -1);
}

// Each handler is clicked twice, so every switch ends where it started. Neither click may mark the
// series as changed. Afterwards column 0 must match the starting grid.
TEST_F(FrameTest, SwitchesChangeTheGridButNotTheSeries)
{
    Open({3, 1, 2});
    const auto before = Column(0);
    using Handler = void (TSeriesResultForm::*)();
    const Handler handlers[] = {
        &FrameForm::miResultsGridWithUnitsClick, &FrameForm::miSeparateSpDirClick, &FrameForm::miFixFirstColClick,
        &FrameForm::miAutoColWidthClick,         &FrameForm::miMeanClick,          &FrameForm::miMinClick,
        &FrameForm::miMaxClick,                  &FrameForm::miSkoClick,           &FrameForm::miStDevClick,
        &FrameForm::miCvClick,                   &FrameForm::miMeanStDevClick,     &FrameForm::miVariationClick,
        &FrameForm::miOrderBySpecimenNumClick,   &FrameForm::miReportWithPictureClick};
    for (Handler handler : handlers) {
        (form.*handler)();
        EXPECT_FALSE(form.Changed);
        EXPECT_FALSE(form.IsModified());
        (form.*handler)();
    }
    EXPECT_EQ(Column(0), before);
    form.miMaxClick();
    EXPECT_FALSE(form.StatConfig.Show[2]);
    EXPECT_FALSE(form.Controls.Checked("miMax"));
    // With Max turned off, 1 header row, 3 tests and the 7 remaining statistics rows make 11.
    // Cancel-all leaves the header and the 3 tests.
    EXPECT_EQ(form.sgResults.RowCount(), 3 + 7 + 1);
    form.miStatCancelAllClick();
    EXPECT_EQ(form.sgResults.RowCount(), 4);
    EXPECT_FALSE(form.Controls.Checked("miMean"));
    form.miStatSelectAllClick();
    EXPECT_EQ(Column(0), before);
    EXPECT_TRUE(form.Controls.Checked("miVariation"));
}

// Specimen numbers 3, 1, 2 in t0, t1, t2 sort to t1, t2, t0. SavedList keeps file order. A second
// click restores the original order, and the series is never marked as changed.
TEST_F(FrameTest, OrderBySpecimenNumberSortsOnlyTheWorkingList)
{
    Open({3, 1, 2});
    form.miOrderBySpecimenNumClick();
    EXPECT_TRUE(form.Controls.Checked("miOrderBySpecimenNum"));
    EXPECT_EQ(FileNames(form.WorkingList), (std::vector<std::string>{"t1.dat", "t2.dat", "t0.dat"}));
    EXPECT_EQ(FileNames(form.SavedList), (std::vector<std::string>{"t0.dat", "t1.dat", "t2.dat"}));
    EXPECT_EQ(form.sgResults.Cell(1, 1), "1");
    form.miOrderBySpecimenNumClick();
    EXPECT_EQ(FileNames(form.WorkingList), (std::vector<std::string>{"t0.dat", "t1.dat", "t2.dat"}));
    EXPECT_FALSE(form.Changed);
}

// On an empty ini, LoadSettings succeeds and replaces the values already set with the defaults,
// including all 8 statistics switches. Saved values come back in a fresh form. A form without an
// IniFile fails both to load and to save.
TEST_F(FrameTest, FirstRunSettingsAndTheirReturn)
{
    IniFile ini(dir.File("k.ini"));
    form.IniFile = &ini;
    form.ResultsGridWithUnits = true;
    form.AutoColWidth = false;
    form.StatConfig.Show.fill(false);
    EXPECT_TRUE(form.LoadSettings());
    EXPECT_FALSE(form.ResultsGridWithUnits);
    EXPECT_TRUE(form.AutoColWidth);
    EXPECT_FALSE(form.SeparateSpDir);
    EXPECT_TRUE(form.FixFirstCol);
    EXPECT_FALSE(form.OrderBySpecimenNum);
    EXPECT_EQ(form.TemplateFileName, "");
    EXPECT_EQ(form.StatConfig.Count(), 8);

    form.ResultsGridWithUnits = true;
    form.FixFirstCol = false;
    form.OrderBySpecimenNum = true;
    form.TemplateFileName = "Шаблон.rtf";
    form.StatConfig.Show[6] = false;
    EXPECT_TRUE(form.SaveSettings());
    TSeriesResultForm next;
    next.IniFile = &ini;
    EXPECT_TRUE(next.LoadSettings());
    EXPECT_TRUE(next.ResultsGridWithUnits);
    EXPECT_FALSE(next.FixFirstCol);
    EXPECT_TRUE(next.OrderBySpecimenNum);
    EXPECT_EQ(next.TemplateFileName, "Шаблон.rtf");
    EXPECT_FALSE(next.StatConfig.Show[6]);
    EXPECT_EQ(next.StatConfig.Count(), 7);

    TSeriesResultForm without;
    EXPECT_FALSE(without.LoadSettings());
    EXPECT_FALSE(without.SaveSettings());
}

// Column widths are stored under ResultsGridColWidths followed by the model index, here 1. A new
// series has model index -1, so the widths are neither read nor written.
TEST_F(FrameTest, ColumnWidthsAreKeptPerModelIndex)
{
    IniFile ini(dir.File("k.ini"));
    ini.WriteString("SeriesResultForm", "ResultsGridColWidths1", "5;2000");
    form.IniFile = &ini;
    Open({1, 2});
    EXPECT_EQ(form.ColWidthsText, "5;2000");
    form.ColWidthsText = "80;90";
    form.SaveColWidths();
    EXPECT_EQ(ini.ReadString("SeriesResultForm", "ResultsGridColWidths1", ""), "80;90");

    // A new series has no model index: nothing is read or stored.
    form.miNewClick();
    EXPECT_EQ(form.WorkingParams.ModelIndex, -1);
    form.ColWidthsText = "70";
    form.LoadColWidths();
    EXPECT_EQ(form.ColWidthsText, "70");
    form.SaveColWidths();
    EXPECT_EQ(ini.ReadString("SeriesResultForm", "ResultsGridColWidths-1", "none"), "none");
}

// With auto width off, the stored widths are applied but clamped. 5 rises to 30 and 2000 drops to
// 1000.
TEST_F(FrameTest, AppliedWidthsAreClamped)
{
    IniFile ini(dir.File("k.ini"));
    ini.WriteBool("SeriesResultForm", "AutoColWidth", false);
    ini.WriteString("SeriesResultForm", "ResultsGridColWidths1", "5;2000");
    form.IniFile = &ini;
    Open({1});
    EXPECT_FALSE(form.AutoColWidth);
    EXPECT_EQ(form.sgResults.ColWidth(0), 30);
    EXPECT_EQ(form.sgResults.ColWidth(1), 1000);
}
