/*
 * Tests the chart drawing helpers by comparing the shapes they record on the chart's canvas. The
 * fixture plots x pixels 10 to 110 against a bottom axis of 0..100 and y pixels 20 to 220 against
 * a left axis of 0..200. One unit is therefore one pixel on both axes, with larger left values
 * higher up. Expected lines are built with Line, which sets the pen and a white brush that the
 * drawn lines must match.
 */
#include "measure/Chart_draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "measure/Chart.h"
#include "foundation/Tangent_line.h"

namespace {

using Shape = ChartCanvas::Shape;
using Kind = ChartCanvas::ShapeKind;

const uint32_t kRed = 0x0000FF;

Shape Line(int x1, int y1, int x2, int y2, uint32_t color = 0, int style = 0)
{
    Shape s;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.ShapePen = {color, style};
    s.BrushColor = 0xFFFFFF;
    return s;
}

class ChartDrawTest : public ::testing::Test {
protected:
    ChartDrawTest()
    {
        chart.SetPlotRect({10, 20, 110, 220});
        chart.BottomAxis.SetMinMax(0, 100);
        chart.LeftAxis.SetMinMax(0, 200);
    }
    const std::vector<Shape>& Shapes() const { return chart.Canvas.Shapes; }

    Chart chart;
    ChartDraw draw{chart};
};

TEST_F(ChartDrawTest, PixelLinesAreDrawnAcrossThePlot)
{
    struct Case {
        const char* name;
        TangentLine line;
        std::vector<Shape> shapes;
    };
    // Each line is y = k·x + b in pixels, cut at the plot's borders. For k 20 and b -1000, y 20
    // gives x 51 and y 220 gives x 61. A line that misses the plot draws nothing, and so does a
    // default TangentLine.
    const Case cases[] = {
        {"left to top", TangentLine(-1, 80), {Line(10, 70, 60, 20)}},
        {"left to right", TangentLine(0.5f, 100), {Line(10, 105, 110, 155)}},
        {"through the top-left corner, on to the bottom", TangentLine(4, -20), {Line(10, 20, 60, 220)}},
        {"horizontal", TangentLine(0, 100), {Line(10, 100, 110, 100)}},
        {"top to bottom", TangentLine(20, -1000), {Line(51, 20, 61, 220)}},
        {"right to bottom", TangentLine(-2, 320), {Line(110, 100, 50, 220)}},
        {"above the plot", TangentLine(0, -500), {}},
        {"invalid", TangentLine(), {}},
    };
    for (const Case& c : cases) {
        chart.Canvas.Clear();
        draw.DrawPixelLine(c.line);
        EXPECT_EQ(Shapes(), c.shapes) << c.name;
    }
}

TEST_F(ChartDrawTest, TangentLineInAxisValues)
{
    const ChartSeries& series = chart.AddSeries();
    // Here the line uses axis values. y = 2x runs from value (0, 0), at pixel (10, 220), to (100,
    // 200), at (110, 20), drawn with the given colour and pen style.
    draw.DrawTangentLine(TangentLine(2, 0), series, kRed, 2);
    EXPECT_EQ(Shapes(), std::vector<Shape>({Line(10, 220, 110, 20, kRed, 2)}));

    chart.Canvas.Clear();
    // A left axis with zero span draws nothing.
    chart.LeftAxis.SetMinMax(5, 5);
    draw.DrawTangentLine(TangentLine(2, 0), series);
    EXPECT_TRUE(Shapes().empty());
}

TEST_F(ChartDrawTest, SegmentsAreClippedToThePlot)
{
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::vector<Shape> shapes;
    };
    // From (60, 120) to (160, 170), the segment meets the right border x 110 at y 145. When both
    // ends lie outside, only the part between the crossings is drawn. Nothing is drawn when the
    // segment itself misses the plot, even if its extension would cross it.
    const Case cases[] = {
        {"inside", 20, 30, 40, 50, {Line(20, 30, 40, 50)}},
        {"to beyond the right border", 60, 120, 160, 170, {Line(60, 120, 110, 145)}},
        {"from beyond the left border", 0, 100, 20, 120, {Line(10, 110, 20, 120)}},
        {"vertical to below the plot", 60, 120, 60, 300, {Line(60, 120, 60, 220)}},
        {"horizontal to beyond the left border", 60, 120, -5, 120, {Line(60, 120, 10, 120)}},
        {"both ends left, only the extension crosses", 0, 100, 5, 110, {}},
        {"both ends outside, crossing the plot", 0, 100, 120, 160, {Line(10, 105, 110, 155)}},
        {"both ends outside, crossing a corner region", 0, 60, 80, 0, {Line(10, 53, 53, 20)}},
        {"both ends outside, vertical across", 60, 0, 60, 300, {Line(60, 20, 60, 220)}},
        {"both ends outside, vertical beside", 0, 0, 0, 300, {}},
        {"both ends outside, the same point", 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        chart.Canvas.Clear();
        draw.DrawClippedSegment(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Shapes(), c.shapes) << c.name;
    }
}

TEST_F(ChartDrawTest, DropLines)
{
    // Drop lines run from a pixel point down to the bottom border and left to the left border. If
    // x is outside the plot, only a horizontal line across the full width remains, and if y is
    // outside, only a vertical line over the full height. With both outside nothing is drawn.
    draw.DrawDropLines(60, 0, kRed, 1);
    EXPECT_EQ(Shapes(), std::vector<Shape>({Line(60, 220, 60, 20, kRed, 1)}));
    chart.Canvas.Clear();
    draw.DrawDropLines(200, 100, kRed, 1);
    EXPECT_EQ(Shapes(), std::vector<Shape>({Line(10, 100, 110, 100, kRed, 1)}));
    chart.Canvas.Clear();
    draw.DrawDropLines(60, 100, kRed, 1);
    EXPECT_EQ(Shapes(), std::vector<Shape>({Line(60, 220, 60, 100, kRed, 1), Line(10, 100, 60, 100, kRed, 1)}));
    chart.Canvas.Clear();
    draw.DrawDropLines(5, 230, kRed, 1);
    EXPECT_TRUE(Shapes().empty());
}

TEST_F(ChartDrawTest, MarkersInsideThePlotOnly)
{
    chart.Canvas.BrushColor = 0x123456;
    // A centre at x 9 lies left of the plot and is skipped. At x 10 with size 3 the marker becomes
    // an ellipse from (8, 98) to (13, 103), filled with the colour and using the default pen. The
    // canvas's brush colour is still 0x123456 afterwards, and BrushSolid is false.
    draw.DrawMarker(9, 100, 3, kRed, true);
    EXPECT_TRUE(Shapes().empty());
    draw.DrawMarker(10, 100, 3, kRed, true);
    ASSERT_EQ(Shapes().size(), 1u);
    const Shape& e = Shapes()[0];
    EXPECT_EQ(e.Kind, Kind::Ellipse);
    EXPECT_EQ(std::vector<int>({e.X1, e.Y1, e.X2, e.Y2}), std::vector<int>({8, 98, 13, 103}));
    EXPECT_EQ(e.ShapePen, ChartCanvas::Pen());
    EXPECT_EQ(e.BrushColor, kRed);
    EXPECT_TRUE(e.Filled);
    EXPECT_EQ(chart.Canvas.BrushColor, 0x123456u);
    EXPECT_FALSE(chart.Canvas.BrushSolid);
    draw.DrawMarker(20, 100, 0, 4, kRed, false);
    EXPECT_EQ(Shapes().size(), 1u);
}

TEST_F(ChartDrawTest, TriangleMarkers)
{
    struct Case {
        int type;
        std::vector<int> corners;
    };
    // Type 2 points up from the apex (60, 100) to a base 8 below and 6 wide. Type 3 points down to
    // a base 8 above, and the other types draw nothing.
    const Case cases[] = {
        {2, {60, 100, 57, 108, 63, 108}},
        {3, {60, 100, 57, 92, 63, 92}},
        {1, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        chart.Canvas.Clear();
        draw.DrawTriangleMarker(60, 100, 6, 8, c.type, kRed, false);
        if (c.corners.empty()) {
            EXPECT_TRUE(Shapes().empty()) << c.type;
            continue;
        }
        ASSERT_EQ(Shapes().size(), 1u) << c.type;
        const Shape& t = Shapes()[0];
        EXPECT_EQ(t.Kind, Kind::Triangle);
        EXPECT_EQ(std::vector<int>({t.X1, t.Y1, t.X2, t.Y2, t.X3, t.Y3}), c.corners) << c.type;
        EXPECT_FALSE(t.Filled);
    }
}

TEST_F(ChartDrawTest, ZeroLines)
{
    chart.BottomAxis.SetMinMax(-10, 10);
    const ChartSeries& series = chart.AddSeries();
    // With the bottom axis at -10..10, x 0 lies at pixel 60, and the left axis's 0 lies on the
    // bottom border at 220. Once the left axis is 10..20 its zero falls off the plot, so only the
    // vertical line remains.
    draw.DrawZeroLines(series, 0, 0);
    EXPECT_EQ(Shapes(), std::vector<Shape>({Line(60, 20, 60, 220), Line(10, 220, 110, 220)}));
    chart.Canvas.Clear();
    chart.LeftAxis.SetMinMax(10, 20);
    draw.DrawZeroLines(series);
    EXPECT_EQ(Shapes(), std::vector<Shape>({Line(60, 20, 60, 220)}));
}

}  // namespace
