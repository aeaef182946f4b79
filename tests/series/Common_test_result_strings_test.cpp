/*
 * Checks CommonTestResultStrings, which turns each test of a TestResultList into one text row in
 * each of 32 columns of common fields, with or without units. A fully set test and a test with
 * every checked value missing are compared column by column. Further tests cover single cells
 * through CellText, running numbers and statistics captions, which only columns 2 and 31 take. The
 * rest cover padding, out-of-range reads, appending versus clearing in FillRows, and copying bound
 * columns into a TextGrid.
 */
#include "series/Common_test_result_strings.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/Statistics_config.h"
#include "foundation/Test_result_units.h"
#include "foundation/Text_grid.h"
#include "link/Test_point_round.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"

namespace {

// The start time is a day count plus a fraction of a day, 36307 s out of 86400.
constexpr double kStart = 43358 + 36307.0 / 86400;  // 15.09.2018 10:05:07

// A test with every common field set.
TestResult_2 FullTest()
{
    TestResult_2 t;
    t.FileName = "C:\\Data\\09.2018\\t1.dat";
    StartTestConfig_2& c = t.StartConfig;
    c.TestTypeId = 2;
    c.ModelIndex = 2;
    c.Name = "Изгиб пластмасс";
    c.StartTime = kStart;
    // The test ends 120 s after the start, so column 13 shows a time two minutes after column 12.
    c.EndTime = kStart + 120.0 / 86400;
    c.DeviceCountPeriod = 50;
    c.WorkSpeed = 12.5L;
    c.GrDistValid = true;
    c.GrDist = 100.25L;
    t.Result.LastPointIndex = 2400;  // 120 s at 50 ms
    // Scheme 1 is the second bending item, which column 1 shows.
    t.SpecimenParams.PlasticBendingParams.TestScheme = 1;
    CommonSpecimenParams& p = t.SpecimenParams.Common;
    p.SpecimenNum = {true, "7", 7};
    p.SeriesNum = {true, "3", 3};
    p.SpecimenMark = "М-1";
    p.SpecimenTypeDescr = "Брусок";
    p.Material = "Полиамид";
    p.MaterialMark = "ПА6";
    p.Title = "Втулка";
    p.MachineNum = "12";
    p.Operator = "Петров";
    p.Temperature = {true, "23", 23.0L};
    p.Environment = 1;
    p.EnvDescr = "Раствор";
    p.Client = "Завод";
    p.OrderNum = "З-5";
    p.TestName = "Изгиб";
    p.NormDoc = "ГОСТ 4648";
    p.Comment = "без замечаний";
    p.Conclusion = "годен";
    p.SpecimenDir = 2;
    p.SpecimenPos = 1;
    p.ProdDate.Text = "01.09.2018";
    return t;
}

// The same test with every checked value missing or out of range.
TestResult_2 EmptyTest()
{
    TestResult_2 t;
    t.FileName = "t2.dat";
    t.StartConfig.TestTypeId = 2;
    // A zero period leaves no duration, so column 14 shows a dash.
    t.StartConfig.DeviceCountPeriod = 0;
    t.SpecimenParams.PlasticBendingParams.TestScheme = 4;  // not one of the two bending schemes
    CommonSpecimenParams& p = t.SpecimenParams.Common;
    p.Environment = 2;
    p.SpecimenDir = -1;
    p.SpecimenPos = 0;
    return t;
}

// Fills one CommonTestResultStrings from the given tests, clearing first, with default rounding
// and units.
struct Filled {
    CommonTestResultStrings strings;
    TestResultList list;

    Filled(const std::vector<TestResult_2>& tests, bool withUnits)
    {
        for (const TestResult_2& t : tests)
            list.AddAsStored(t);
        strings.FillRows(true, list, TestPointRound(), TestResultUnits(), withUnits);
    }
};

struct Expected {
    int Column;
    const char* Full;       // the full test, without units
    const char* FullUnits;  // the full test, with units
    const char* Empty;      // the test without values (row 2)
};

const Expected kColumns[] = {
    {0, "Изгиб пластмасс", "Изгиб пластмасс", ""},
    {1, "4-точечная", "4-точечная", "-"},
    {2, "1", "1", "2"},
    {3, "7", "7", "-"},
    {4, "3", "3", "-"},
    {5, "М-1", "М-1", ""},
    {6, "Брусок", "Брусок", ""},
    {7, "Полиамид", "Полиамид", ""},
    {8, "ПА6", "ПА6", ""},
    {9, "Втулка", "Втулка", ""},
    {10, "12", "12", ""},
    {11, "Петров", "Петров", ""},
    {12, "15.09.2018 10:05:07", "15.09.2018 10:05:07", "-"},
    {13, "15.09.2018 10:07:07", "15.09.2018 10:07:07", "-"},
    {14, "2м 0с", "2м 0с", "-"},
    {15, "12,5", "12,5 мм/мин", "0"},
    {16, "100,25", "100,25 мм", "-"},
    {17, "23", "23 °C", "-"},
    {18, "Коррозионная среда", "Коррозионная среда", "-"},
    {19, "Раствор", "Раствор", ""},
    {20, "t1.dat", "t1.dat", "t2.dat"},
    {21, "Завод", "Завод", ""},
    {22, "З-5", "З-5", ""},
    {23, "Изгиб", "Изгиб", ""},
    {24, "ГОСТ 4648", "ГОСТ 4648", ""},
    {25, "без замечаний", "без замечаний", ""},
    {26, "годен", "годен", ""},
    {27, "Поперек", "Поперек", "-"},
    {28, "Пласть вверх", "Пласть вверх", ""},
    {29, "01.09.2018", "01.09.2018", ""},
    {30, "scc", "scc", ""},
    {31, "", "", ""},
};

}  // namespace

// Each column has two rows, one per test. Units appear only in columns 15, 16 and 17, and column
// 16 shows them only for the full test.
TEST(CommonTestResultStrings, EveryColumnOfATestWithAndWithoutUnits)
{
    const Filled plain({FullTest(), EmptyTest()}, false);
    const Filled units({FullTest(), EmptyTest()}, true);
    for (const Expected& e : kColumns) {
        EXPECT_EQ(plain.strings.RowCount(e.Column), 2) << e.Column;
        EXPECT_EQ(plain.strings.GetText(e.Column, 0), e.Full) << e.Column;
        EXPECT_EQ(units.strings.GetText(e.Column, 0), e.FullUnits) << e.Column;
        EXPECT_EQ(plain.strings.GetText(e.Column, 1), e.Empty) << e.Column;
        // The speed is always a number, so it always carries its unit.
        EXPECT_EQ(units.strings.GetText(e.Column, 1), e.Column == 15 ? "0 мм/мин" : e.Empty) << e.Column;
    }
}

TEST(CommonTestResultStrings, SchemesEnvironmentAndDirectionCases)
{
    TestResult_2 t = EmptyTest();
    // A test type without schemes shows no scheme, whatever its specimen block keeps.
    t.StartConfig.TestTypeId = 9;
    EXPECT_EQ(CommonTestResultStrings::CellText(t, 1, 1, false), "");
    t.StartConfig.TestTypeId = 2;
    t.SpecimenParams.PlasticBendingParams.TestScheme = -1;
    EXPECT_EQ(CommonTestResultStrings::CellText(t, 1, 1, false), "-");
    t.SpecimenParams.Common.SpecimenDir = 0;
    // Direction 0 gives empty text, whereas -1 in the empty test gave a dash.
    EXPECT_EQ(CommonTestResultStrings::CellText(t, 27, 1, false), "");
    t.SpecimenParams.Common.Environment = 0;
    // Environment 0 also turns column 30 from the empty test's empty text into c.
    EXPECT_EQ(CommonTestResultStrings::CellText(t, 18, 1, false), "Воздух");
    EXPECT_EQ(CommonTestResultStrings::CellText(t, 30, 1, false), "c");
    // A measure period above a second has no meaningful duration.
    t.StartConfig.DeviceCountPeriod = 1001;
    EXPECT_EQ(CommonTestResultStrings::CellText(t, 14, 1, false), "-");
    // At 1000 ms, 61 points make 61 s, which shows as 1м 1с.
    t.StartConfig.DeviceCountPeriod = 1000;
    t.Result.LastPointIndex = 61;
    EXPECT_EQ(CommonTestResultStrings::CellText(t, 14, 1, false), "1м 1с");
}

// Excluded tests still take a number, so the third test is 3.
TEST(CommonTestResultStrings, RunningNumbersCountExcludedTests)
{
    TestResult_2 excluded = FullTest();
    excluded.Excluded = true;
    const Filled f({excluded, excluded, FullTest()}, false);
    EXPECT_EQ(f.strings.GetText(2, 2), "3");
}

// AddEmptyRow puts one row into every column. Each enabled statistic then adds a caption row to
// columns 2 and 31 only, which makes 9 rows there.
TEST(CommonTestResultStrings, CaptionsGoIntoTheCaptionColumnsOnly)
{
    CommonTestResultStrings strings;
    strings.AddEmptyRow(true, false);
    StatisticsConfig all;
    strings.AddStatisticsCaptions(all);
    const char* const captions[] = {"Среднее значение",  "Минимум", "Максимум", "СКО", "Станд. отклон.",
                                    "Коэф. вариации, %", "Станд. отклон. СЗ", "Коэф. вариации СЗ, %"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(strings.GetText(2, i + 1), captions[i]);
        EXPECT_EQ(strings.GetText(31, i + 1), captions[i]);
    }
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(strings.RowCount(k), k == 2 || k == 31 ? 9 : 1) << k;

    // With only the mean and the maximum enabled, two captions go in, starting at row 0 because no
    // empty row came first.
    StatisticsConfig meanAndMax;
    meanAndMax.Show = {true, false, true, false, false, false, false, false};
    CommonTestResultStrings two;
    two.AddStatisticsCaptions(meanAndMax);
    EXPECT_EQ(two.RowCount(2), 2);
    EXPECT_EQ(two.GetText(2, 0), "Среднее значение");
    EXPECT_EQ(two.GetText(31, 1), "Максимум");
}

// PadValueColumns adds n empty rows to every column except 2 and 31, and zero or negative n adds
// nothing.
TEST(CommonTestResultStrings, PaddingSkipsTheCaptionColumns)
{
    CommonTestResultStrings strings;
    strings.PadValueColumns(0);
    strings.PadValueColumns(-3);
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(strings.RowCount(k), 0);
    strings.PadValueColumns(2);
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(strings.RowCount(k), k == 2 || k == 31 ? 0 : 2) << k;
    // AddCaptionRow reaches only the caption columns, and column 31 gets a row as well.
    strings.AddCaptionRow("Группа 1", "");
    EXPECT_EQ(strings.GetText(2, 0), "Группа 1");
    EXPECT_EQ(strings.RowCount(31), 1);
}

// A column outside 0..31 or a row outside 0..RowCount-1 reads as empty text.
TEST(CommonTestResultStrings, GetTextAnswersEmptyOutsideItsColumns)
{
    const Filled f({FullTest()}, false);
    EXPECT_EQ(f.strings.GetText(5, 0), "М-1");
    EXPECT_EQ(f.strings.GetText(32, 0), "");
    EXPECT_EQ(f.strings.GetText(-1, 0), "");
    EXPECT_EQ(f.strings.GetText(5, -1), "");
    EXPECT_EQ(f.strings.GetText(5, f.strings.RowCount(5)), "");
}

// Without clearing, each call appends one row per test. Clearing first leaves a single row.
TEST(CommonTestResultStrings, FillRowsAppendsUnlessAskedToClear)
{
    CommonTestResultStrings strings;
    TestResultList list;
    list.AddAsStored(FullTest());
    strings.FillRows(false, list, TestPointRound(), TestResultUnits(), false);
    strings.FillRows(false, list, TestPointRound(), TestResultUnits(), false);
    EXPECT_EQ(strings.RowCount(0), 2);
    strings.FillRows(true, list, TestPointRound(), TestResultUnits(), false);
    EXPECT_EQ(strings.RowCount(0), 1);
}

TEST(CommonTestResultStrings, CopyToGridPutsTextIIntoRowIAndDropsTheRest)
{
    TextGrid grid(2, 3);
    grid.SetCell(0, 2, "старое");
    CommonTestResultStrings strings;
    // Result column 2 feeds grid column 0, and result column 5 feeds grid column 1. The texts are
    // the empty row and then three tests.
    strings.BindGridColumn(2, grid, 0);
    strings.BindGridColumn(5, grid, 1);
    strings.AddEmptyRow(true, false);
    TestResult_2 t = FullTest();
    t.SpecimenParams.Common.SpecimenMark.clear();
    TestResultList list;
    list.AddAsStored(t);
    list.AddAsStored(t);
    list.AddAsStored(t);
    strings.FillRows(false, list, TestPointRound(), TestResultUnits(), false);
    strings.CopyToGrid(true);
    // The empty title row and the empty mark take their cells as blanks; the fourth row has no cell.
    EXPECT_EQ(grid.Cell(0, 0), " ");
    EXPECT_EQ(grid.Cell(0, 1), "1");
    EXPECT_EQ(grid.Cell(0, 2), "2");
    EXPECT_EQ(grid.Cell(1, 1), " ");
    strings.UnbindGridColumns();
    // After unbinding, copying writes nothing, so the earlier texts stay.
    strings.CopyToGrid(true);
    EXPECT_EQ(grid.Cell(0, 1), "1");  // unbound: left alone
}
