#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "measure/Chart.h"
#include "support/Chart_runs_per_point.h"

namespace {

struct SummaryCase {
    ChartCurveShape Shape;
    int Count;
};

// The test log names a case by its shape and size.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << ChartCurveShapeName(c.Shape) << ", " << c.Count << " points"; }

class ChartSeriesSummaryTest : public testing::TestWithParam<SummaryCase> {};

// The axes span the curve: every point falls inside the plot and no node is left out.
void FitAxesTo(Chart& chart, ChartSeries& series)
{
    double low = 0, high = 0;
    ASSERT_TRUE(series.Range(true, low, high));
    chart.BottomAxis.SetMinMax(low, high);
    ASSERT_TRUE(series.Range(false, low, high));
    chart.LeftAxis.SetMinMax(low, high);
}

}  // namespace

TEST_P(ChartSeriesSummaryTest, RunsAreThoseOfAWalkOverEveryPoint)
{
    Chart chart;
    chart.SetPlotRect({80, 15, 880, 450});
    ChartSeries& series = chart.AddSeries();
    FillChartCurve(series, GetParam().Shape, GetParam().Count);
    FitAxesTo(chart, series);
    std::vector<ChartSeriesSummary::Run> runs;
    series.Runs(runs);
    EXPECT_EQ(runs, ChartRunsPerPoint(series));

    // A narrower plot and a range beyond the curve: the same path, the same answer.
    chart.SetPlotRect({80, 15, 300, 200});
    chart.BottomAxis.SetMinMax(chart.BottomAxis.Minimum - 5, chart.BottomAxis.Maximum + 1);
    series.Runs(runs);
    EXPECT_EQ(runs, ChartRunsPerPoint(series));
}

INSTANTIATE_TEST_SUITE_P(Curves, ChartSeriesSummaryTest,
                         testing::Values(SummaryCase{ChartCurveShape::Forward, 200000},
                                         SummaryCase{ChartCurveShape::BackAndForth, 150001},
                                         SummaryCase{ChartCurveShape::Cycles, 100000},
                                         SummaryCase{ChartCurveShape::Gaps, 120000},
                                         // Days of creep at a 10 ms period: as many levels as a long test has.
                                         SummaryCase{ChartCurveShape::Cycles, 10000000},
                                         SummaryCase{ChartCurveShape::Forward, 63},
                                         SummaryCase{ChartCurveShape::BackAndForth, 1}));

TEST(ChartSeriesSummaryGrowthTest, AGrowingCurveKeepsItsRangeAndRunsAtEveryStep)
{
    Chart chart;
    chart.SetPlotRect({80, 15, 880, 450});
    ChartSeries& series = chart.AddSeries();
    ChartSeries whole(chart.BottomAxis, chart.LeftAxis);
    FillChartCurve(whole, ChartCurveShape::BackAndForth, 50000);
    std::vector<ChartSeriesSummary::Run> runs;
    std::size_t added = 0;
    for (std::size_t step : {1u, 7u, 64u, 100u, 1000u, 4096u, 44732u}) {
        for (std::size_t end = added + step; added < end; ++added)
            series.AddXY(whole.Points[added].X, whole.Points[added].Y);
        // The growing automatic axes of a live test: a new range on every step.
        FitAxesTo(chart, series);
        series.Runs(runs);
        EXPECT_EQ(runs, ChartRunsPerPoint(series)) << added;
    }
    ASSERT_EQ(added, whole.Points.size());

    // Cleared and filled again with fewer points: nothing of the old curve is left.
    series.Clear();
    double low = 0, high = 0;
    EXPECT_FALSE(series.Range(true, low, high));
    series.AddXY(1, 2);
    series.AddXY(3, NAN);
    ASSERT_TRUE(series.Range(true, low, high));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 3);
    ASSERT_TRUE(series.Range(false, low, high));
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 2);
}

// A curve cleared and filled again, shorter or longer, sums up as a new one would: the memory its
// summary keeps from before leaves nothing of the old curve behind.
TEST(ChartSeriesSummaryGrowthTest, ACurveFilledAgainAfterAClearDrawsAsANewOne)
{
    Chart chart;
    chart.SetPlotRect({80, 15, 880, 450});
    ChartSeries& series = chart.AddSeries();
    std::vector<ChartSeriesSummary::Run> runs;
    for (const auto& [shape, count] : {std::pair{ChartCurveShape::Cycles, 300000}, std::pair{ChartCurveShape::Forward, 5000},
                                       std::pair{ChartCurveShape::Gaps, 70000}, std::pair{ChartCurveShape::Forward, 1}}) {
        SCOPED_TRACE(count);
        series.Clear();
        FillChartCurve(series, shape, count);
        ChartSeries fresh(chart.BottomAxis, chart.LeftAxis);
        FillChartCurve(fresh, shape, count);
        for (const bool horizontal : {true, false}) {
            double low = 0, high = 0, freshLow = 1, freshHigh = 1;
            ASSERT_TRUE(series.Range(horizontal, low, high));
            ASSERT_TRUE(fresh.Range(horizontal, freshLow, freshHigh));
            EXPECT_EQ(low, freshLow);
            EXPECT_EQ(high, freshHigh);
        }
        FitAxesTo(chart, series);
        series.Runs(runs);
        EXPECT_EQ(runs, ChartRunsPerPoint(series));
        // The memory of the longer curve given back: the same picture, and the points' room fits.
        series.ReleaseUnused();
        series.Runs(runs);
        EXPECT_EQ(runs, ChartRunsPerPoint(series));
        EXPECT_LE(series.Points.capacity(), series.Points.size() + series.Points.size() / 4 + 1);
    }
}

// The bounds of a curve's values are those the points give one after another, down to the sign of
// a zero: of equal lowest or highest values, the first.
TEST(ChartSeriesSummaryGrowthTest, TheRangeOfZerosIsTheFirstZeroOfTheCurve)
{
    for (const double first : {0.0, -0.0}) {
        Chart chart;
        ChartSeries& series = chart.AddSeries();
        for (int i = 0; i < 100; ++i)
            series.AddXY(i % 2 == 0 ? first : -first, i % 3 == 0 ? -first : first);
        double low = 1, high = 1;
        ASSERT_TRUE(series.Range(true, low, high));
        EXPECT_EQ(std::signbit(low), std::signbit(first));
        EXPECT_EQ(std::signbit(high), std::signbit(first));
        ASSERT_TRUE(series.Range(false, low, high));
        EXPECT_EQ(std::signbit(low), !std::signbit(first));
        EXPECT_EQ(std::signbit(high), !std::signbit(first));
    }
}

TEST(ChartSeriesIndexedTest, PointsTakenFromTheOwnersListDrawAsKeptOnesWould)
{
    Chart chart;
    chart.SetPlotRect({80, 15, 880, 450});
    // The owner's list; every 1000th point has no value in this view.
    ChartSeries owner(chart.BottomAxis, chart.LeftAxis);
    FillChartCurve(owner, ChartCurveShape::BackAndForth, 60000);
    ChartSeries& series = chart.AddSeries();
    series.Source = [&owner](std::size_t index, ChartSeries::Point& point) {
        if (index % 1000 == 999 || index >= owner.Points.size())
            return false;
        point = owner.Points[index];
        return true;
    };
    // The indices come in runs with gaps, as a curve whose adding stops now and then.
    ChartSeries kept(chart.BottomAxis, chart.LeftAxis);
    for (std::size_t i = 0; i < owner.Points.size(); ++i) {
        if (i % 7000 < 13)
            continue;
        series.AddIndexed(i);
        kept.AddXY(i % 1000 == 999 ? NAN : owner.Points[i].X, i % 1000 == 999 ? NAN : owner.Points[i].Y);
    }
    ASSERT_EQ(series.Count(), kept.Count());
    std::vector<ChartSeries::Point> block(5000);
    series.GetPoints(6990, block.size(), block.data());
    for (std::size_t i = 0; i < block.size(); ++i) {
        const ChartSeries::Point expected = kept.At(6990 + i);
        if (std::isnan(expected.X))
            EXPECT_TRUE(std::isnan(block[i].X) && std::isnan(block[i].Y)) << i;
        else
            EXPECT_EQ(block[i], expected) << i;
    }
    FitAxesTo(chart, series);
    std::vector<ChartSeriesSummary::Run> runs;
    std::vector<ChartSeriesSummary::Run> keptRuns;
    series.Runs(runs);
    kept.Runs(keptRuns);
    EXPECT_EQ(runs, keptRuns);
    EXPECT_EQ(runs, ChartRunsPerPoint(series));

    // The owner drops its points from 50000 on, twice: the series keeps them and looks the same.
    series.KeepFrom(50000);
    owner.Points.resize(50000);
    series.KeepFrom(20000);
    owner.Points.resize(20000);
    ASSERT_EQ(series.Count(), kept.Count());
    series.Runs(runs);
    EXPECT_EQ(runs, keptRuns);

    series.Clear();
    EXPECT_EQ(series.Count(), 0u);
    series.AddIndexed(5);
    EXPECT_EQ(series.At(0), owner.Points[5]);
}
