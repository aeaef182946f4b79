#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "kinds/Statistics_families.h"
#include "support/Failing_allocations.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

constexpr int kShearType = 87;  // laminated wood shear: plastics tension set of 28 lists, specimen kind 30
constexpr int kShearLists = 28;

// A shear test: specimen direction and position, maximum force and the width and length of its
// shear plane.
TestResult_2 Shear(const std::string& name, int dir, int pos, float fmax, const char* width = "10",
                   const char* length = "20", bool excluded = false)
{
    TestResult_2 t;
    t.Version = 21;
    t.FileName = name;
    t.Excluded = excluded;
    t.StartConfig.TestTypeId = kShearType;
    t.StartConfig.ForceSensorNominal = 5000;
    t.Result.TestType = kShearType;
    t.Result.PlasticTension.MaxForcePoint.Set({10, fmax, 1, 1});
    t.SpecimenParams.Common.SpecimenDir = dir;
    t.SpecimenParams.Common.SpecimenPos = pos;
    LaminatedWoodShearSpecimenStrParams& plane = t.SpecimenParams.LaminatedWoodShearParams;
    plane.Width.Text = width;
    plane.Length.Text = length;
    plane.Parse();
    return t;
}

struct SubsetsTest : SeriesWindowTest {
    SubsetsTest() { RegisterStatisticsFamilies(); }
    void Fill(const std::vector<TestResult_2>& tests, int type = kShearType)
    {
        form.WorkingParams.TestTypeId = type;
        form.WorkingList.Clear();
        for (const TestResult_2& t : tests)
            form.WorkingList.AddAsStored(t);
        form.CalculateSeries();
        form.FillResultsGrid();
    }
    // All eight statistics rows of the tests, computed apart from the window's lists: list i of the
    // result, row r.
    std::vector<std::vector<std::string>> Expected(const std::vector<TestResult_2>& tests)
    {
        TestResultList list;
        for (const TestResult_2& t : tests)
            list.AddAsStored(t);
        TestResultStatistics statistics;
        statistics.Calculate(&list, kShearType);
        TestResultStrings strings;
        strings.SetColumnCount(kShearLists);
        TestResultStringsPtr columns;
        columns.TestTypeId = kShearType;
        for (int i = 0; i < kShearLists; ++i)
            columns.Current()->Bind(i + 3, strings.GetColumn(i));
        form.WriteStatisticsRows(statistics, columns, true, form.ResultsGridWithUnits);
        return Lists(strings);
    }
    static std::vector<std::vector<std::string>> Lists(const TestResultStrings& strings)
    {
        std::vector<std::vector<std::string>> lists;
        for (int i = 0; i < strings.ColumnCount(); ++i)
            lists.push_back(strings.GetColumn(i)->Items());
        return lists;
    }
    std::vector<std::string> GridCells() const
    {
        std::vector<std::string> cells;
        for (int row = 0; row < form.sgResults.RowCount(); ++row)
            for (int col = 0; col < form.sgResults.ColCount(); ++col)
                cells.push_back(form.sgResults.Cell(col, row));
        return cells;
    }
};

// Directions 1 and 2, positions 1 and 2; the excluded test would be the maximum of direction 2.
const std::vector<TestResult_2> kShears = {
    Shear("1.dat", 1, 1, 100), Shear("2.dat", 1, 2, 200), Shear("3.dat", 2, 1, 400),
    Shear("4.dat", 2, 1, 1000, "10", "20", true), Shear("5.dat", 1, 1, 300), Shear("6.dat", 3, 0, 50),
};

TEST_F(SubsetsTest, EachSubsetHasTheStatisticsOfItsOwnTestsEvenWhenItHasNone)
{
    Fill(kShears);
    const std::vector<TestResult_2>& t = kShears;
    // dir 1, dir 2, pos 1, pos 2, (1,1), (1,2), (2,1), (2,2): the last holds no test.
    const std::vector<std::vector<TestResult_2>> subsets = {
        {t[0], t[1], t[4]}, {t[2], t[3]}, {t[0], t[2], t[3], t[4]}, {t[1]}, {t[0], t[4]}, {t[1]}, {t[2], t[3]}, {},
    };
    const std::vector<std::string> grid = GridCells();
    const std::string seriesMean = form.ResultStrings[1].GetCell(0, 0);
    form.AddSubsetStatistics(8, kShearLists);
    for (int j = 0; j < 8; ++j) {
        const TestResultStrings& strings = form.ResultStrings[static_cast<std::size_t>(2 + j)];
        ASSERT_EQ(strings.ColumnCount(), kShearLists) << j;
        EXPECT_EQ(strings.BindingCount(), 0) << j;
        EXPECT_EQ(Lists(strings), Expected(subsets[static_cast<std::size_t>(j)])) << "subset " << j;
        EXPECT_EQ(strings.GetColumn(0)->Count(), 8) << j;
    }
    // By hand, forces with one decimal: direction 1 100, 200, 300; direction 2 400 alone.
    EXPECT_EQ(form.ResultStrings[2].GetCell(0, 0), "200,0");
    EXPECT_EQ(form.ResultStrings[2].GetCell(0, 1), "100,0");
    EXPECT_EQ(form.ResultStrings[3].GetCell(0, 2), "400,0");
    EXPECT_EQ(form.ResultStrings[9].GetCell(0, 0), "");
    // The grid and the whole series' statistics stay; the list keeps no filter.
    EXPECT_EQ(GridCells(), grid);
    EXPECT_EQ(form.ResultStrings[1].GetCell(0, 0), seriesMean);
    EXPECT_EQ(form.WorkingList.Filter, nullptr);
    TestResultStatistics whole;
    whole.Calculate(&form.WorkingList, kShearType);
    EXPECT_EQ(whole.Block(0, 0)->Count(), 5);
}

TEST_F(SubsetsTest, TheFirstTwoSubsetsOnlyAndNothingForAnEmptySeries)
{
    Fill(kShears);
    form.AddSubsetStatistics(2, kShearLists);
    EXPECT_EQ(form.ResultStrings[2].GetColumn(0)->Count(), 8);
    EXPECT_EQ(form.ResultStrings[3].GetColumn(0)->Count(), 8);
    for (std::size_t j = 4; j < form.ResultStrings.size(); ++j)
        EXPECT_TRUE(form.ResultStrings[j].ColumnCount() == 0 || form.ResultStrings[j].GetColumn(0)->Count() == 0)
            << j;

    Fill({});
    form.AddSubsetStatistics(8, kShearLists);
    for (std::size_t j = 2; j < form.ResultStrings.size(); ++j)
        for (int i = 0; i < form.ResultStrings[j].ColumnCount(); ++i)
            EXPECT_EQ(form.ResultStrings[j].GetColumn(i)->Count(), 0) << j << " " << i;
    EXPECT_EQ(form.WorkingList.Filter, nullptr);
}

// Memory running out inside a subset's calculation or its rows leaves no filter on the list, at
// whichever allocation it happens.
TEST_F(SubsetsTest, AFailingWriterLeavesNoFilterOnTheList)
{
    Fill(kShears);
    int failures = 0;
    for (long allowed = 0;; ++allowed) {
        bool done = false;
        try {
            FailingAllocations limit(allowed);
            form.AddSubsetStatistics(8, kShearLists);
            done = true;
        } catch (const std::bad_alloc&) {
            ++failures;
        }
        ASSERT_EQ(form.WorkingList.Filter, nullptr) << allowed;
        if (done)
            break;
    }
    EXPECT_GT(failures, 8);
}

TEST_F(SubsetsTest, TheReportSpecimenStringsTakeTheKindAndAllEightRows)
{
    form.StatConfig.Show.fill(false);
    // Shear planes 10 and 12 mm wide (mean 11), 20 and 30 mm long (mean 25).
    Fill({Shear("1.dat", 1, 1, 100, "10", "20"), Shear("2.dat", 1, 1, 100, "12", "30"),
          Shear("3.dat", 1, 1, 100, "40", "40", true)});
    SpecimenParamsStrings& report = form.SpecimenStrings[1];
    form.WriteReportSpecimenStatistics(30);
    EXPECT_EQ(report.GetKind(), 30);
    ASSERT_EQ(report.ColumnCount(), 4);
    EXPECT_EQ(report.BindingCount(), 4);
    EXPECT_EQ(report.GetColumn(0)->Count(), 8);
    EXPECT_EQ(report.GetColumn(1)->Count(), 8);
    EXPECT_EQ(report.GetColumn(2)->Count(), 0);
    EXPECT_EQ(report.GetCell(0, 0), "11,000");
    EXPECT_EQ(report.GetCell(1, 0), "25,000");
    EXPECT_EQ(report.GetCell(0, 1), "10,000");
    EXPECT_EQ(report.GetCell(1, 2), "30,000");

    // Roll materials (test type 98, specimen kind 36) have no specimen statistics: the kind's
    // columns, no rows.
    Fill({Shear("1.dat", 1, 1, 100)}, 98);
    form.WriteReportSpecimenStatistics(36);
    EXPECT_EQ(report.GetKind(), 36);
    for (int i = 0; i < report.ColumnCount(); ++i)
        EXPECT_EQ(report.GetColumn(i)->Count(), 0) << i;

    // An empty series: the kind, no rows.
    Fill({});
    form.WriteReportSpecimenStatistics(30);
    EXPECT_EQ(report.GetKind(), 30);
    EXPECT_EQ(report.GetColumn(0)->Count(), 0);
}

}  // namespace
