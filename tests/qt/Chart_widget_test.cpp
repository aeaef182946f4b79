#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Line_by_line.h"
#include "Offscreen_app.h"
#include "measure/Chart.h"
#include "qt/Chart_widget.h"
#include "support/Chart_runs_per_point.h"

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

struct CutCase {
    ChartCurveShape Shape;
    // The axes' range as parts of the curve's range: ranges that cut the curve on every side.
    double XFrom, XTo, YFrom, YTo;
    int Count = 300000;
};

// The test log names a case by its shape and ranges.
void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << ChartCurveShapeName(c.Shape) << ", x " << c.XFrom << ".." << c.XTo << ", y " << c.YFrom << ".." << c.YTo
        << ", " << c.Count << " points";
}

class ChartWidgetCutTest : public testing::TestWithParam<CutCase> {};

TEST_P(ChartWidgetCutTest, TheCurveLooksAsALineThroughEveryPoint)
{
    OffscreenApp();
    const CutCase& c = GetParam();
    Chart chart;
    ChartSeries& series = chart.AddSeries();
    series.Color = 0x0000FF;
    FillChartCurve(series, c.Shape, c.Count);
    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    ASSERT_TRUE(series.Range(true, xLow, xHigh));
    ASSERT_TRUE(series.Range(false, yLow, yHigh));
    chart.BottomAxis.SetMinMax(xLow + c.XFrom * (xHigh - xLow), xLow + c.XTo * (xHigh - xLow));
    chart.LeftAxis.SetMinMax(yLow + c.YFrom * (yHigh - yLow), yLow + c.YTo * (yHigh - yLow));
    const QImage painted = Paint(chart);

    // The same axes without the curve, then every point's runs drawn as the widget draws runs.
    Chart bare;
    bare.AddSeries();
    bare.BottomAxis.SetMinMax(chart.BottomAxis.Minimum, chart.BottomAxis.Maximum);
    bare.LeftAxis.SetMinMax(chart.LeftAxis.Minimum, chart.LeftAxis.Maximum);
    QImage expected = Paint(bare);
    {
        QPainter painter(&expected);
        const Chart::Rect& r = chart.PlotRect();
        painter.setClipRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)));
        painter.setPen(QPen(QColor(Qt::red), 1));
        DrawLineByLine(painter, ChartRunsPerPoint(series));
    }
    EXPECT_EQ(painted, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ChartWidgetCutTest,
    testing::Values(CutCase{ChartCurveShape::Forward, 0.3, 0.35, 0.5, 1.0},
                    CutCase{ChartCurveShape::Forward, -0.2, 0.6, 0.2, 0.8},
                    CutCase{ChartCurveShape::BackAndForth, 0.25, 0.5, 0.3, 0.6},
                    CutCase{ChartCurveShape::BackAndForth, 0.0, 1.0, 0.0, 1.0},
                    CutCase{ChartCurveShape::Cycles, 0.4, 0.6, -0.1, 0.7},
                    CutCase{ChartCurveShape::Gaps, 0.1, 0.15, 0.45, 0.55},
                    // Days of cycles at a 10 ms period, cut on every side.
                    CutCase{ChartCurveShape::Cycles, 0.3, 0.55, 0.2, 0.9, 10000000},
                    CutCase{ChartCurveShape::BackAndForth, 0.45, 0.5, 0.1, 0.95, 10000000}));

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

TEST(ChartWidgetTest, APointMarkerIsAThreeByThreeSquare)
{
    Chart chart;
    ChartSeries& series = chart.AddSeries();
    series.Color = 0x0000FF;  // red as 0x00BBGGRR
    series.ShowPoints = true;
    series.AddXY(50, 50);
    for (ChartAxis* axis : {&chart.BottomAxis, &chart.LeftAxis}) {
        axis->Automatic = false;
        axis->Minimum = 0;
        axis->Maximum = 100;
    }
    const QImage image = Paint(chart);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(series.CalcXPos(50, x));
    ASSERT_TRUE(series.CalcYPos(50, y));
    int red = 0;
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy)
            if (image.pixelColor(x + dx, y + dy) == QColor(Qt::red)) {
                ++red;
                EXPECT_LE(std::abs(dx), 1);
                EXPECT_LE(std::abs(dy), 1);
            }
    EXPECT_EQ(red, 9);
}

// Offsets of 5 pixels leave room beyond the lowest and the highest value of an automatic axis, so
// a marker on the curve's maximum is not cut by the plot's border.
TEST(ChartWidgetTest, AxisOffsetsLeaveFivePixelsBeyondTheValues)
{
    struct Case {
        int offset;
        int fromEdge;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 5}}) {
        Chart chart;
        ChartSeries& series = chart.AddSeries();
        series.AddXY(10, 200);
        series.AddXY(30, 600);
        for (ChartAxis* axis : {&chart.BottomAxis, &chart.LeftAxis}) {
            axis->MinimumOffset = c.offset;
            axis->MaximumOffset = c.offset;
        }
        Paint(chart);
        const Chart::Rect plot = chart.PlotRect();
        int x = 0;
        int y = 0;
        ASSERT_TRUE(series.CalcXPos(10, x));
        ASSERT_TRUE(series.CalcYPos(600, y));
        EXPECT_EQ(x, plot.Left + c.fromEdge) << c.offset;
        EXPECT_EQ(y, plot.Top + c.fromEdge) << c.offset;
        ASSERT_TRUE(series.CalcXPos(30, x));
        ASSERT_TRUE(series.CalcYPos(200, y));
        EXPECT_EQ(x, plot.Right - c.fromEdge) << c.offset;
        EXPECT_EQ(y, plot.Bottom - c.fromEdge) << c.offset;
    }
    // A fixed range keeps its bounds.
    Chart chart;
    chart.AddSeries().AddXY(10, 200);
    chart.BottomAxis.SetMinMax(0, 50);
    chart.BottomAxis.MinimumOffset = chart.BottomAxis.MaximumOffset = 5;
    Paint(chart);
    EXPECT_EQ(chart.BottomAxis.Minimum, 0);
    EXPECT_EQ(chart.BottomAxis.Maximum, 50);
}

// A series may mark its points with squares of another size: 2 x 2 pixels.
TEST(ChartWidgetTest, APointMarkerTakesTheSeriesPointSize)
{
    Chart chart;
    ChartSeries& series = chart.AddSeries();
    series.Color = 0x0000FF;
    series.ShowPoints = true;
    series.PointSize = 2;
    series.AddXY(50, 50);
    for (ChartAxis* axis : {&chart.BottomAxis, &chart.LeftAxis})
        axis->SetMinMax(0, 100);
    const QImage image = Paint(chart);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(series.CalcXPos(50, x));
    ASSERT_TRUE(series.CalcYPos(50, y));
    int red = 0;
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy)
            if (image.pixelColor(x + dx, y + dy) == QColor(Qt::red)) {
                ++red;
                EXPECT_TRUE(dx == -1 || dx == 0) << dx;
                EXPECT_TRUE(dy == -1 || dy == 0) << dy;
            }
    EXPECT_EQ(red, 4);
}

// An axis increment is the smallest step between labels, not the step itself: 800 N in steps of
// 1 N would crowd 800 labels onto the axis. Where it would crowd them the step grows to 1, 2 or 5
// times a power of ten of the increment (so minute steps stay whole minutes), leaving at least
// 50 pixels between two labels; where there is room the increment itself is the step.
TEST(ChartWidgetTest, TheIncrementIsTheSmallestStepBetweenLabels)
{
    struct Case {
        double maximum;
        double increment;
        double step;  // the step where the increment leaves room, else 0
    };
    const Case cases[] = {{800, 1, 0}, {800, 0.001, 0}, {7200, 60, 0}, {10, 5, 5}, {3, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maximum << " by " << c.increment);
        Chart chart;
        chart.AddSeries().AddXY(0, 0);
        chart.LeftAxis.SetMinMax(0, c.maximum);
        chart.LeftAxis.ValueFormat = "0.###";
        chart.LeftAxis.Increment = c.increment;
        std::vector<double> labels;
        chart.OnGetAxisLabel = [&](const ChartAxis& axis, std::string& text) {
            if (&axis == &chart.LeftAxis)
                labels.push_back(std::stod(text));
        };
        Paint(chart);
        const Chart::Rect plot = chart.PlotRect();
        ASSERT_GE(labels.size(), 2u);
        const double step = labels[1] - labels[0];
        EXPECT_GE(step * (plot.Bottom - plot.Top) / c.maximum, c.step > 0 ? 0 : 50);
        const double times = step / c.increment;
        const double power = std::pow(10.0, std::floor(std::log10(times) + 1e-9));
        const double factor = times / power;
        EXPECT_TRUE(std::abs(factor - 1) < 1e-6 || std::abs(factor - 2) < 1e-6 || std::abs(factor - 5) < 1e-6)
            << step;
        if (c.step > 0) {
            EXPECT_DOUBLE_EQ(step, c.step);
        }
    }
}

namespace {

// A chart of one line from (0, 0) to (100, 1000) on automatic axes, shown in a widget of a fixed
// size; the owner's zoom events counted.
struct MouseChart {
    MouseChart()
    {
        series.AddXY(0, 0);
        series.AddXY(100, 1000);
        widget.resize(600, 400);
        widget.OnZoom = [this] { ++zooms; };
        widget.OnUndoZoom = [this] { ++undos; };
        widget.grab();
    }
    QPoint At(double x, double y)
    {
        int px = 0;
        int py = 0;
        EXPECT_TRUE(chart.BottomAxis.CalcPosValue(x, px));
        EXPECT_TRUE(chart.LeftAxis.CalcPosValue(y, py));
        return {px, py};
    }
    void Drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(&widget, button, Qt::NoModifier, from);
        SendMouseMove(widget, (from + to) / 2, button);
        SendMouseMove(widget, to, button);
        QTest::mouseRelease(&widget, button, Qt::NoModifier, to);
    }
    // The application exists before the widget, whichever test runs first.
    QApplication& app = OffscreenApp();
    Chart chart;
    ChartSeries& series = chart.AddSeries();
    ChartWidget widget{chart};
    int zooms = 0;
    int undos = 0;
};

}  // namespace

// A rectangle drawn from its top-left corner to its bottom-right one zooms to it: the axes span
// the rectangle's values and keep them while the curve grows.
TEST(ChartWidgetMouseTest, ARectangleDrawnDownAndRightZoomsToIt)
{
    MouseChart m;
    const QPoint from = m.At(10, 300);
    const QPoint to = m.At(30, 100);
    m.Drag(Qt::LeftButton, from, to);
    EXPECT_EQ(m.zooms, 1);
    EXPECT_EQ(m.undos, 0);
    EXPECT_FALSE(m.chart.BottomAxis.Automatic);
    EXPECT_FALSE(m.chart.LeftAxis.Automatic);
    // Within the value of a pixel.
    EXPECT_NEAR(m.chart.BottomAxis.Minimum, 10, 0.25);
    EXPECT_NEAR(m.chart.BottomAxis.Maximum, 30, 0.25);
    EXPECT_NEAR(m.chart.LeftAxis.Minimum, 100, 4);
    EXPECT_NEAR(m.chart.LeftAxis.Maximum, 300, 4);
    const double min = m.chart.BottomAxis.Minimum;
    const double max = m.chart.BottomAxis.Maximum;
    m.series.AddXY(500, 5000);
    m.widget.grab();
    EXPECT_EQ(m.chart.BottomAxis.Minimum, min);
    EXPECT_EQ(m.chart.BottomAxis.Maximum, max);
    // The curve crosses the zoomed plot: its pixel at x = 20 is on the line y = 10 x.
    const QImage image = m.widget.grab().toImage();
    const QPoint on = m.At(20, 200);
    bool drawn = false;
    for (int dy = -2; dy <= 2; ++dy)
        drawn = drawn || image.pixelColor(on.x(), on.y() + dy) != QColor(Qt::white);
    EXPECT_TRUE(drawn);
}

// Any other direction undoes the zoom: the automatic axes come back and span the curve again,
// the grown part included; each undo reaches the owner once.
TEST(ChartWidgetMouseTest, ARectangleDrawnInAnyOtherDirectionUndoesTheZoom)
{
    struct Case {
        const char* name;
        QPoint from;
        QPoint to;
    };
    const Case cases[] = {{"up and left", {400, 300}, {200, 100}},
                          {"up and right", {200, 300}, {400, 100}},
                          {"down and left", {400, 100}, {200, 300}},
                          {"straight left", {400, 200}, {200, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseChart m;
        m.Drag(Qt::LeftButton, m.At(10, 300), m.At(30, 100));
        ASSERT_EQ(m.zooms, 1);
        m.series.AddXY(200, 2000);
        m.Drag(Qt::LeftButton, c.from, c.to);
        EXPECT_EQ(m.undos, 1);
        EXPECT_EQ(m.zooms, 1);
        EXPECT_TRUE(m.chart.BottomAxis.Automatic);
        EXPECT_TRUE(m.chart.LeftAxis.Automatic);
        m.widget.grab();
        EXPECT_EQ(m.chart.BottomAxis.Minimum, 0);
        EXPECT_EQ(m.chart.BottomAxis.Maximum, 200);
    }
}

// The owner's undo handler sees the axes it will see painted: an open point list moves to the
// middle of the whole curve, the part added while zoomed included, not of the curve before.
TEST(ChartWidgetMouseTest, TheUndoHandlerSeesTheRangesOfTheCurveAsItIsNow)
{
    MouseChart m;
    m.Drag(Qt::LeftButton, m.At(10, 300), m.At(30, 100));
    m.series.AddXY(200, 2000);
    double middle = 0;
    m.widget.OnUndoZoom = [&] { middle = (m.chart.BottomAxis.Minimum + m.chart.BottomAxis.Maximum) / 2; };
    m.Drag(Qt::LeftButton, {400, 300}, {200, 100});
    EXPECT_EQ(middle, 100);
}

// A fixed range the owner set comes back on the undo; a zoom after a zoom goes back to the first
// ranges, not to the first zoom's.
TEST(ChartWidgetMouseTest, TheUndoGivesBackTheRangesBeforeTheFirstZoom)
{
    MouseChart m;
    m.chart.LeftAxis.SetMinMax(-500, 1500);
    m.widget.grab();
    m.Drag(Qt::LeftButton, m.At(10, 800), m.At(60, 100));
    m.Drag(Qt::LeftButton, m.At(20, 600), m.At(40, 200));
    EXPECT_EQ(m.zooms, 2);
    EXPECT_NEAR(m.chart.BottomAxis.Maximum, 40, 0.25);
    m.Drag(Qt::LeftButton, m.At(40, 200), m.At(20, 600));
    EXPECT_EQ(m.undos, 1);
    EXPECT_TRUE(m.chart.BottomAxis.Automatic);
    EXPECT_FALSE(m.chart.LeftAxis.Automatic);
    EXPECT_EQ(m.chart.LeftAxis.Minimum, -500);
    EXPECT_EQ(m.chart.LeftAxis.Maximum, 1500);
}

// Axes the owner sets while zoomed (another view, another scale) stay as the owner set them.
TEST(ChartWidgetMouseTest, TheUndoLeavesAxesTheOwnerSetAfterTheZoom)
{
    MouseChart m;
    m.Drag(Qt::LeftButton, m.At(10, 300), m.At(30, 100));
    m.chart.BottomAxis.SetMinMax(0, 7);
    m.Drag(Qt::LeftButton, {400, 300}, {200, 100});
    EXPECT_EQ(m.undos, 1);
    EXPECT_FALSE(m.chart.BottomAxis.Automatic);
    EXPECT_EQ(m.chart.BottomAxis.Maximum, 7);
}

// A rectangle smaller than a few pixels is a click, and a thin one has nothing to zoom to.
TEST(ChartWidgetMouseTest, ATinyOrThinRectangleDoesNothing)
{
    MouseChart m;
    const QPoint from = m.At(50, 500);
    for (const QPoint size : {QPoint(0, 0), QPoint(4, 4), QPoint(-4, -3), QPoint(100, 2), QPoint(3, 100)}) {
        m.Drag(Qt::LeftButton, from, from + size);
        EXPECT_EQ(m.zooms, 0) << size.x() << "," << size.y();
        EXPECT_EQ(m.undos, 0) << size.x() << "," << size.y();
        EXPECT_TRUE(m.chart.BottomAxis.Automatic);
    }
    // The same drags with the chart zoomed leave the zoom.
    m.Drag(Qt::LeftButton, m.At(10, 300), m.At(30, 100));
    const double max = m.chart.BottomAxis.Maximum;
    m.Drag(Qt::LeftButton, m.At(20, 200), m.At(20, 200) + QPoint(-3, -3));
    EXPECT_EQ(m.undos, 0);
    EXPECT_EQ(m.chart.BottomAxis.Maximum, max);
}

// The right button drags the curve: the ranges move against the mouse by the values it crossed;
// the owner hears nothing, and the undo gives the automatic axes back.
TEST(ChartWidgetMouseTest, TheRightButtonScrolls)
{
    MouseChart m;
    const double width = m.chart.BottomAxis.Maximum - m.chart.BottomAxis.Minimum;
    const double height = m.chart.LeftAxis.Maximum - m.chart.LeftAxis.Minimum;
    m.Drag(Qt::RightButton, m.At(50, 500), m.At(40, 700));
    EXPECT_EQ(m.zooms + m.undos, 0);
    EXPECT_FALSE(m.chart.BottomAxis.Automatic);
    EXPECT_NEAR(m.chart.BottomAxis.Minimum, 10, 0.25);
    EXPECT_NEAR(m.chart.BottomAxis.Maximum - m.chart.BottomAxis.Minimum, width, 1e-9);
    EXPECT_NEAR(m.chart.LeftAxis.Minimum, -200, 4);
    EXPECT_NEAR(m.chart.LeftAxis.Maximum - m.chart.LeftAxis.Minimum, height, 1e-9);
    m.Drag(Qt::LeftButton, {400, 300}, {200, 100});
    EXPECT_EQ(m.undos, 1);
    EXPECT_TRUE(m.chart.BottomAxis.Automatic);
    EXPECT_TRUE(m.chart.LeftAxis.Automatic);
}

// A double click gives the owner the values under the mouse; it zooms nothing.
TEST(ChartWidgetMouseTest, ADoubleClickGivesTheValuesUnderTheMouse)
{
    MouseChart m;
    double x = -1;
    double y = -1;
    int clicks = 0;
    m.widget.OnDblClick = [&](double atX, double atY) {
        ++clicks;
        x = atX;
        y = atY;
    };
    QTest::mouseDClick(&m.widget, Qt::LeftButton, Qt::NoModifier, m.At(25, 750));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(x, 25, 0.25);
    EXPECT_NEAR(y, 750, 4);
    EXPECT_EQ(m.zooms + m.undos, 0);
    EXPECT_TRUE(m.chart.BottomAxis.Automatic);
}

namespace {

// A series of tension tests: a steep rise, hardening and a fall with a little noise, each curve a
// little stronger than the one before, in a colour of its own.
void FillSummaryChart(Chart& chart, int curves, int points)
{
    for (int k = 0; k < curves; ++k) {
        ChartSeries& series = chart.AddSeries();
        series.Color = static_cast<uint32_t>((k * 0x3F1A27) & 0xFFFFFF);
        for (int i = 0; i < points; ++i) {
            const double x = 20.0 * i / (points - 1);
            const double f = x < 2 ? 3000 * x : x < 17 ? 6000 + 2000 * (1 - std::exp(-(x - 2) / 3)) : 8000 - 1500 * (x - 17);
            series.AddXY(x, (1 + 0.01 * k) * f + 20 * std::sin(0.37 * i + k));
        }
    }
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// The value at a pixel of an axis laid out by a paint, a fraction of a pixel allowed: the values
// whose pixels are the ends of the int range.
double ValueAtPixel(const ChartAxis& axis, double pixel)
{
    const double offset = axis.Horizontal() ? pixel - axis.StartPos() : axis.EndPos() - pixel;
    return axis.Minimum + offset / (axis.EndPos() - axis.StartPos()) * (axis.Maximum - axis.Minimum);
}

constexpr int kLowestPixel = std::numeric_limits<int>::min();
constexpr int kHighestPixel = std::numeric_limits<int>::max();

}  // namespace

// The summary chart as the window draws it, its grid, ticks, frame and curves written straight
// into the image, beside the same chart drawn the old way: the grid, ticks and frame as lines
// through the painter (a painter clipped beforehand is never written into) and every curve segment
// by segment with QPainter::drawLine through every point. No pixel may differ: the writes follow
// the painter's own rules for these lines. Whole curves, and a zoom that cuts them on every side.
TEST(ChartWidgetTest, TheSummaryChartIsTheSamePictureAsLineByLine)
{
    OffscreenApp();
    struct Range {
        double XFrom, XTo, YFrom, YTo;
    };
    // The second range starts on labels of both axes: the left grid's lowest line crosses the bottom ticks.
    for (const Range& range : {Range{-0.5, 21, -200, 9000}, Range{0, 20, 0, 9000}, Range{1.5, 3.2, 4000, 7100}}) {
        Chart chart;
        chart.BottomAxis.Title = "Деформация, мм";
        chart.LeftAxis.Title = "Усилие, Н";
        FillSummaryChart(chart, 30, 1000);
        FillSummaryChart(chart, 2, 100000);
        chart.BottomAxis.SetMinMax(range.XFrom, range.XTo);
        chart.LeftAxis.SetMinMax(range.YFrom, range.YTo);
        QImage painted(900, 500, QImage::Format_RGB32);
        {
            QPainter painter(&painted);
            ChartWidget::Paint(chart, painter, painted.size());
        }

        Chart bare;
        bare.BottomAxis.Title = chart.BottomAxis.Title;
        bare.LeftAxis.Title = chart.LeftAxis.Title;
        bare.BottomAxis.SetMinMax(range.XFrom, range.XTo);
        bare.LeftAxis.SetMinMax(range.YFrom, range.YTo);
        QImage expected(900, 500, QImage::Format_RGB32);
        QPainter painter(&expected);
        painter.setClipRect(expected.rect());
        ChartWidget::Paint(bare, painter, expected.size());
        const Chart::Rect& r = chart.PlotRect();
        painter.setClipRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)));
        for (int k = 0; k < chart.SeriesCount(); ++k) {
            const ChartSeries& series = chart.Series(k);
            painter.setPen(QPen(QColor(static_cast<int>(series.Color & 0xFF), static_cast<int>((series.Color >> 8) & 0xFF),
                                       static_cast<int>((series.Color >> 16) & 0xFF)),
                                1));
            DrawLineByLine(painter, ChartRunsPerPoint(series));
        }
        painter.end();
        EXPECT_EQ(DifferingPixels(painted, expected), 0) << "x " << range.XFrom << ".." << range.XTo;
    }
}

// Points far outside the axes' ranges, whose pixels lie as far beyond the plot as an int reaches
// (a left axis of 0..1 puts 6.4e6 some two thousand million rows up), above, below and beside it,
// between neighbouring columns and in a curve long enough to be summarised: the picture is that of
// the same points' runs drawn line by line.
TEST(ChartWidgetTest, PointsFarBeyondTheAxesAreTheSamePictureAsLineByLine)
{
    OffscreenApp();
    Chart bare;
    bare.AddSeries();
    bare.BottomAxis.SetMinMax(0, 500);
    bare.LeftAxis.SetMinMax(0, 1);
    const QImage axes = Paint(bare);
    // Values just inside the rows INT_MIN and INT_MAX.
    const double top = ValueAtPixel(bare.LeftAxis, kLowestPixel + 0.3);
    const double bottom = ValueAtPixel(bare.LeftAxis, kHighestPixel - 0.3);
    const std::vector<QPointF> few = {{100, 0.5}, {101, 6.4e6}, {102, -6.4e6}, {103, 0.5}, {104, -6.4e6},
                                      {104, 0.2}, {105, top}, {105, 0.4}, {106, top}, {107, bottom},
                                      {108, 0.6}, {108, bottom}, {2.1e9, 0.7}, {-2.1e9, 0.3}, {300, 0.6},
                                      {-2.1e9, -6.4e6}, {2.1e9, 6.4e6}, {400, 0.1}};
    std::vector<QPointF> many;
    const double far[] = {6.4e6, -6.4e6, top, bottom};
    for (int i = 0; i < 40000; ++i)
        many.emplace_back(i % 4999 == 7 ? (i % 2 == 0 ? 2.1e9 : -2.1e9) : i * 0.0125,
                          i % 997 == 3 ? far[i % 4] : 0.5 + 0.4 * std::sin(i * 0.01));
    const std::vector<QPointF>* const curves[] = {&few, &many};
    for (const std::vector<QPointF>* points : curves) {
        Chart chart;
        ChartSeries& series = chart.AddSeries();
        series.Color = 0x0000FF;
        for (const QPointF& p : *points)
            series.AddXY(p.x(), p.y());
        chart.BottomAxis.SetMinMax(0, 500);
        chart.LeftAxis.SetMinMax(0, 1);
        const QImage painted = Paint(chart);
        int row = 0;
        ASSERT_TRUE(series.CalcYPos(top, row));
        EXPECT_EQ(row, kLowestPixel);
        ASSERT_TRUE(series.CalcYPos(bottom, row));
        EXPECT_EQ(row, kHighestPixel);

        QImage expected = axes;
        {
            QPainter painter(&expected);
            const Chart::Rect& r = chart.PlotRect();
            painter.setClipRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)));
            painter.setPen(QPen(QColor(Qt::red), 1));
            DrawLineByLine(painter, ChartRunsPerPoint(series));
        }
        EXPECT_GT(DifferingPixels(painted, axes), 0) << series.Count() << " points";
        EXPECT_EQ(DifferingPixels(painted, expected), 0) << series.Count() << " points";
    }
}

// A point whose pixel is the lowest or highest an int holds, in either direction, has its marker
// left out with the rest of the plot's outside: the picture is that of the points inside alone.
TEST(ChartWidgetTest, AMarkerAtTheEndsOfTheIntRangeIsLeftOut)
{
    OffscreenApp();
    const auto chartOf = [](Chart& chart) -> ChartSeries& {
        ChartSeries& series = chart.AddSeries();
        series.Color = 0x0000FF;
        series.ShowPoints = true;
        series.AddXY(50, 0.5);
        chart.BottomAxis.SetMinMax(0, 100);
        chart.LeftAxis.SetMinMax(0, 1);
        return series;
    };
    Chart inside;
    chartOf(inside);
    const QImage expected = Paint(inside);
    const double xLow = ValueAtPixel(inside.BottomAxis, kLowestPixel + 0.3);
    const double xHigh = ValueAtPixel(inside.BottomAxis, kHighestPixel - 0.3);
    const double yLow = ValueAtPixel(inside.LeftAxis, kLowestPixel + 0.3);
    const double yHigh = ValueAtPixel(inside.LeftAxis, kHighestPixel - 0.3);

    Chart far;
    ChartSeries& series = chartOf(far);
    for (const QPointF p : {QPointF(xLow, 0.5), QPointF(xHigh, 0.5), QPointF(50, yLow), QPointF(50, yHigh),
                            QPointF(xLow, yHigh), QPointF(xHigh, yLow)}) {
        // Breaks between the points: no line reaches the plot.
        series.AddXY(NAN, NAN);
        series.AddXY(p.x(), p.y());
    }
    const QImage painted = Paint(far);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(series.CalcXPos(xLow, x) && series.CalcYPos(yHigh, y));
    EXPECT_EQ(x, kLowestPixel);
    EXPECT_EQ(y, kHighestPixel);
    ASSERT_TRUE(series.CalcXPos(xHigh, x) && series.CalcYPos(yLow, y));
    EXPECT_EQ(x, kHighestPixel);
    EXPECT_EQ(y, kLowestPixel);
    EXPECT_EQ(DifferingPixels(painted, expected), 0);
}

// A chart painted into a larger picture at an offset, as a window paints a widget inside it, and
// a part of it painted again, as a window repaints a damaged part: the same pixels as the chart
// painted alone, none outside the part.
TEST(ChartWidgetTest, AChartPaintedAtAnOffsetOrInPartIsTheSamePicture)
{
    OffscreenApp();
    Chart chart;
    FillSummaryChart(chart, 5, 3000);
    ChartWidget widget(chart);
    widget.resize(600, 400);
    QImage alone(600, 400, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&alone);
        ChartWidget::Paint(chart, painter, alone.size());
    }
    QImage inside(700, 500, QImage::Format_ARGB32_Premultiplied);
    inside.fill(Qt::blue);
    widget.render(&inside, QPoint(37, 23));
    EXPECT_EQ(DifferingPixels(inside.copy(37, 23, 600, 400), alone), 0);

    QImage part(600, 400, QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::blue);
    const QRect damaged(150, 90, 200, 120);
    // The part's corner goes where it stands in the widget.
    widget.render(&part, damaged.topLeft(), QRegion(damaged));
    QImage expected(600, 400, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::blue);
    {
        QPainter painter(&expected);
        painter.drawImage(damaged.topLeft(), alone.copy(damaged));
    }
    EXPECT_EQ(DifferingPixels(part, expected), 0);

    // Moved up and left past the picture's edge, as in a scrolled view: the grid's dots are the
    // painter's, which start them afresh at the edge (a 24-bit picture is never written into).
    for (const QPoint offset : {QPoint(-37, -23), QPoint(-100, 0), QPoint(0, -60)}) {
        QImage cut(500, 300, QImage::Format_ARGB32_Premultiplied);
        cut.fill(Qt::blue);
        widget.render(&cut, offset);
        QImage byPainter(500, 300, QImage::Format_RGB888);
        byPainter.fill(Qt::blue);
        widget.render(&byPainter, offset);
        EXPECT_EQ(DifferingPixels(cut, byPainter.convertToFormat(QImage::Format_ARGB32_Premultiplied)), 0)
            << offset.x() << ", " << offset.y();
    }
}
