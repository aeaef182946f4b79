#include "measure/Line_series_list.h"

#include <gtest/gtest.h>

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
    ChartSeries* unbound = list.AddSeries();  // no chart yet: made, but shown nowhere
    ASSERT_NE(unbound, nullptr);
    list.SetChart(&before);
    EXPECT_EQ(before.SeriesCount(), 1);
    list.AddSeries();
    list.SetChart(&after);
    EXPECT_EQ(before.SeriesCount(), 0);
    ASSERT_EQ(after.SeriesCount(), 2);
    EXPECT_EQ(&after.Series(0), list.Get(0));
    EXPECT_EQ(&after.Series(1), list.Get(1));
    int pixel = 0;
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
    EXPECT_EQ(chart.SeriesCount(), 0);
}
