/*
 * Tests a list that makes line series and places them on a chart: new series are black, series are
 * found by position, and the list removes only its own series when it is cleared, destroyed or
 * moved to another chart. Series can be taken off a chart and put back, and the legend lists the
 * chart's series.
 */
#include "measure/Line_series_list.h"

#include <gtest/gtest.h>

// Points keep the order they were added in, not x order. Clear removes both series from the chart,
// and the chart's own curve stays at index 0.
TEST(LineSeriesList, AddsBlackSeriesOnItsChartAndDeletesThemTogether)
{
    Chart chart;
    ChartSeries& own = chart.AddSeries();  // a curve of the chart's own stays
    LineSeriesList list;
    list.SetChart(&chart);
    ChartSeries* first = list.AddSeries();
    ChartSeries* second = list.AddSeries();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Color, 0u);
    second->AddXY(5, 1);
    second->AddXY(1, 2);  // kept in the order added
    EXPECT_EQ(second->At(1), (ChartSeries::Point{1, 2}));
    EXPECT_EQ(chart.SeriesCount(), 3);
    EXPECT_EQ(list.GetCount(), 2);

    // position -> series
    const struct {
        int position;
        ChartSeries* series;
    } cases[] = {{-1, nullptr}, {0, first}, {1, second}, {2, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(list.Get(c.position), c.series) << c.position;

    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(chart.SeriesCount(), 1);
    EXPECT_EQ(&chart.Series(0), &own);
}

TEST(LineSeriesList, AnotherChartTakesOverEverySeries)
{
    Chart before;
    Chart after;
    after.BottomAxis.SetPixelExtent(0, 100);
    after.BottomAxis.SetMinMax(0, 10);
    LineSeriesList list;
    // A series made before any chart is set is still counted and is placed on the first chart set.
    ChartSeries* unbound = list.AddSeries();  // no chart yet: made, but shown nowhere
    ASSERT_NE(unbound, nullptr);
    list.SetChart(&before);
    EXPECT_EQ(before.SeriesCount(), 1);
    list.AddSeries();
    // Every series moves from the old chart to the new one, in list order.
    list.SetChart(&after);
    EXPECT_EQ(before.SeriesCount(), 0);
    ASSERT_EQ(after.SeriesCount(), 2);
    EXPECT_EQ(&after.Series(0), list.Get(0));
    EXPECT_EQ(&after.Series(1), list.Get(1));
    int pixel = 0;
    // The bottom axis maps 0..10 onto 0..100 pixels, so x 5 falls at pixel 50.
    ASSERT_TRUE(list.Get(0)->CalcXPos(5, pixel));  // placed on the new chart's axis
    EXPECT_EQ(pixel, 50);
}

TEST(LineSeriesList, EndsWithItsSeries)
{
    Chart chart;
    {
        LineSeriesList list;
        list.SetChart(&chart);
        list.AddSeries();
        list.AddSeries();
    }
    // Destroying the list removes its series from the chart.
    EXPECT_EQ(chart.SeriesCount(), 0);
}

TEST(LineSeriesList, ASeriesTakenOffKeepsItsPointsAndComesBackAfterTheOnesOn)
{
    Chart chart;
    LineSeriesList list;
    list.SetChart(&chart);
    ChartSeries* first = list.AddSeries();
    ChartSeries* second = list.AddSeries();
    first->AddXY(1, 2);
    // Off the chart the series stays in the list with its points; put back, it goes after the
    // series still on the chart, at index 1.
    list.SetOnChart(0, false);
    EXPECT_FALSE(list.IsOnChart(0));
    ASSERT_EQ(chart.SeriesCount(), 1);
    EXPECT_EQ(&chart.Series(0), second);
    list.SetOnChart(0, true);
    ASSERT_EQ(chart.SeriesCount(), 2);
    EXPECT_EQ(&chart.Series(1), first);
    EXPECT_EQ(first->At(0), (ChartSeries::Point{1, 2}));
    // Off the chart, a series stays off when the list moves to another chart, and is deleted with it.
    list.SetOnChart(1, false);
    Chart other;
    list.SetChart(&other);
    EXPECT_EQ(chart.SeriesCount(), 0);
    EXPECT_EQ(other.SeriesCount(), 1);
    list.Clear();
    EXPECT_EQ(other.SeriesCount(), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ChartLegend, ListsTheSeriesOnTheChartWithTheirTitlesAndColours)
{
    Chart chart;
    ChartSeries& a = chart.AddSeries();
    a.Title = "a.dat";
    a.Color = 0x0000FF;
    chart.AddSeries().Title = "b.dat";
    // Entries follow the chart's order, with each series' title and colour; the legend itself is
    // hidden by default.
    const std::vector<ChartLegend::Entry> entries = ChartLegend::Entries(chart);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Title, "a.dat");
    EXPECT_EQ(entries[0].Color, 0x0000FFu);
    EXPECT_EQ(entries[1].Title, "b.dat");
    EXPECT_FALSE(chart.Legend.Visible);
}
