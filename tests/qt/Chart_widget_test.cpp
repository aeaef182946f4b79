#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <string>
#include <vector>

#include "Offscreen_app.h"
#include "measure/Chart.h"
#include "qt/Chart_widget.h"

namespace {

QImage Paint(Chart& chart)
{
    OffscreenApp();
    QImage image(600, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    ChartWidget::Paint(chart, painter, image.size());
    return image;
}

}

TEST(ChartWidgetTest, AnEmptyChartHasItsPlotAndAxes)
{
    Chart chart;
    chart.AddSeries();
    chart.LeftAxis.Title = "Усилие, Н";
    const QImage image = Paint(chart);
    const Chart::Rect plot = chart.PlotRect();
    ASSERT_LT(plot.Left, plot.Right);
    ASSERT_LT(plot.Top, plot.Bottom);
    EXPECT_EQ(image.pixelColor(plot.Left, (plot.Top + plot.Bottom) / 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(plot.Right, plot.Bottom), QColor(Qt::black));
    EXPECT_EQ(chart.BottomAxis.Minimum, 0);
    EXPECT_EQ(chart.BottomAxis.Maximum, 100);
}

TEST(ChartWidgetTest, AManyPointCurveIsDrawnAcrossThePlotInItsColour)
{
    Chart chart;
    ChartSeries& series = chart.AddSeries();
    series.Color = 0x0000FF;  // red as 0x00BBGGRR
    for (int i = 0; i <= 200000; ++i)
        series.AddXY(i * 0.0005, (i % 2 == 0) ? i * 0.0005 : i * 0.0005 + 0.05);
    const QImage image = Paint(chart);
    // The automatic axes span the curve.
    EXPECT_DOUBLE_EQ(chart.BottomAxis.Maximum, 100);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(series.CalcXPos(50, x));
    ASSERT_TRUE(series.CalcYPos(50, y));
    bool red = false;
    for (int dy = -2; dy <= 2; ++dy)
        red = red || image.pixelColor(x, y + dy) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

TEST(ChartWidgetTest, RepaintsOfAGrowingCurveMatchAFreshPaint)
{
    OffscreenApp();
    Chart chart;
    ChartSeries& series = chart.AddSeries();
    series.Color = 0x0000FF;
    std::vector<ChartSeriesSummary> kept;
    QImage keptImage(600, 400, QImage::Format_RGB32);
    const auto repaint = [&] {
        QPainter painter(&keptImage);
        ChartWidget::Paint(chart, painter, keptImage.size(), &kept);
    };
    for (int i = 0; i < 3000; ++i) {
        // Inside the range, beyond it, and a point without a value that breaks the line.
        const double x = i < 1500 ? i * 0.01 : 15 - (i - 1500) * 0.004;
        series.AddXY(x, i == 2000 ? NAN : std::sin(i * 0.01) * (1 + i * 0.001));
        if (i % 250 == 0)
            repaint();
    }
    repaint();
    EXPECT_EQ(keptImage, Paint(chart));

    // Points replaced, not appended: the kept columns are built again.
    series.Clear();
    for (int i = 0; i < 100; ++i)
        series.AddXY(i, 100 - i);
    repaint();
    EXPECT_EQ(keptImage, Paint(chart));
}

TEST(ChartWidgetTest, TheOwnerRewritesLabelsAndDrawsOverTheCurvesOnEveryPaint)
{
    Chart chart;
    ChartSeries& series = chart.AddSeries();
    series.AddXY(0, 0);
    series.AddXY(100, 100);
    std::vector<std::string> bottom;
    int left = 0;
    chart.OnGetAxisLabel = [&](const ChartAxis& axis, std::string& label) {
        if (&axis == &chart.BottomAxis)
            bottom.push_back(label);
        else
            ++left;
        label = "#";
    };
    int paints = 0;
    chart.OnAfterDraw = [&] {
        ++paints;
        // The plot is laid out by now: a line across its middle.
        const Chart::Rect& r = chart.PlotRect();
        chart.Canvas.Clear();
        chart.Canvas.CurrentPen.Color = 0x00FF00;
        chart.Canvas.Line(r.Left, (r.Top + r.Bottom) / 2, r.Right, (r.Top + r.Bottom) / 2);
    };
    const QImage image = Paint(chart);
    EXPECT_EQ(paints, 1);
    ASSERT_FALSE(bottom.empty());
    EXPECT_EQ(bottom.front(), "0");
    EXPECT_GT(left, 0);
    const Chart::Rect& r = chart.PlotRect();
    EXPECT_EQ(image.pixelColor((r.Left + r.Right) / 3, (r.Top + r.Bottom) / 2), QColor(Qt::green));
}

TEST(ChartWidgetTest, AnAxisNarrowerThanItsValuesPrecisionStillPaints)
{
    // Values a few units apart around 1e17: a label step below their precision must not stall.
    Chart chart;
    ChartSeries& series = chart.AddSeries();
    series.AddXY(1e17, 0);
    series.AddXY(std::nextafter(1e17, 2e17), 1);
    int bottom = 0;
    chart.OnGetAxisLabel = [&](const ChartAxis& axis, std::string&) {
        if (&axis == &chart.BottomAxis)
            ++bottom;
    };
    Paint(chart);
    EXPECT_GE(bottom, 1);
    EXPECT_LE(bottom, 2);
}
