/*
 * Turns chart overlays into canvas lines, ellipses and triangles clipped to the plot rectangle,
 * which is read from the chart on every call. Infinite lines are cut by finding their crossings
 * with the four border lines and passing them to DrawAcross. A segment with one end inside goes
 * through ClipSegmentEnd, and one with both ends outside goes through a parametric clip against
 * all four borders. Overloads taking a colour and style set the canvas pen first, while the plain
 * ones draw with whatever pen is current. Markers put in their own brush colour and fill, then
 * restore the colour and leave the brush hollow.
 */
#include "measure/Chart_draw.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "measure/Chart.h"
#include "foundation/Tangent_line.h"

namespace {

constexpr uint32_t kBlack = 0;

// Nearest int, halves away from zero; false outside the int range.
bool RoundPixel(double value, int& out)
{
    // Checked before lround so the cast to int never gets an out-of-range value; NaN and
    // infinities fail here too.
    if (!std::isfinite(value) || value < INT_MIN || value > INT_MAX)
        return false;
    out = static_cast<int>(std::lround(value));
    return true;
}

// Moves a coordinate at or beyond an edge of low .. high onto that edge; false for one inside.
bool ToEdge(int& v, int low, int high)
{
    // With low 10 and high 100: 5 becomes 10 and 100 stays 100, both returning true, while 50
    // returns false unchanged.
    if (v <= low)
        v = low;
    else if (v >= high)
        v = high;
    else
        return false;
    return true;
}

}  // namespace

// The four crossings of a line with the border lines (left and right at y, top and bottom at x)
// and which of them exist.
struct ChartDraw::Crossings {
    bool hasLeft = false;
    int left = 0;
    bool hasRight = false;
    int right = 0;
    bool hasTop = false;
    int top = 0;
    bool hasBottom = false;
    int bottom = 0;
};

bool ChartDraw::IsXInPlotArea(int x) const
{
    const Chart::Rect& r = chart_->PlotRect();
    // Both bounds are inclusive, so a pixel on a border counts as inside.
    return r.Left <= x && x <= r.Right;
}

bool ChartDraw::IsYInPlotArea(int y) const
{
    const Chart::Rect& r = chart_->PlotRect();
    return r.Top <= y && y <= r.Bottom;
}

void ChartDraw::SetPen(uint32_t color, int style)
{
    chart_->Canvas.CurrentPen = {color, style};
}

void ChartDraw::DrawDropLineX(int x, int y, uint32_t color, int style)
{
    const Chart::Rect& r = chart_->PlotRect();
    // A point below the bottom border has nothing to draw upward, and one above the top is clamped
    // to the top at the next line.
    if (!IsXInPlotArea(x) || y > r.Bottom)
        return;
    SetPen(color, style);
    chart_->Canvas.Line(x, r.Bottom, x, y < r.Top ? r.Top : y);
}

void ChartDraw::DrawDropLineY(int x, int y, uint32_t color, int style)
{
    const Chart::Rect& r = chart_->PlotRect();
    // A point left of the plot has nothing to draw, and one right of it is clamped to the right
    // border.
    if (!IsYInPlotArea(y) || x < r.Left)
        return;
    SetPen(color, style);
    chart_->Canvas.Line(r.Left, y, x > r.Right ? r.Right : x, y);
}

void ChartDraw::DrawDropLines(int x, int y, uint32_t color, int style)
{
    DrawDropLineX(x, y, color, style);
    DrawDropLineY(x, y, color, style);
}

void ChartDraw::DrawAcross(const Crossings& c)
{
    const Chart::Rect& r = chart_->PlotRect();
    // A crossing counts only where it lies on the border itself; for example, a left crossing at
    // Top - 3 is above the corner and is dropped.
    const bool left = c.hasLeft && IsYInPlotArea(c.left);
    const bool right = c.hasRight && IsYInPlotArea(c.right);
    const bool top = c.hasTop && IsXInPlotArea(c.top);
    const bool bottom = c.hasBottom && IsXInPlotArea(c.bottom);
    // Rejects a pair that meets at the same corner, which would give a zero-length line, so the
    // next pair is tried.
    auto differ = [](int x1, int y1, int x2, int y2) { return x1 != x2 || y1 != y2; };
    ChartCanvas& canvas = chart_->Canvas;
    // Left to right is preferred, then the first pair of distinct border points in this order; if
    // no pair is usable, nothing is drawn.
    if (left && right)
        canvas.Line(r.Left, c.left, r.Right, c.right);
    else if (left && top && differ(r.Left, c.left, c.top, r.Top))
        canvas.Line(r.Left, c.left, c.top, r.Top);
    else if (left && bottom && differ(r.Left, c.left, c.bottom, r.Bottom))
        canvas.Line(r.Left, c.left, c.bottom, r.Bottom);
    else if (right && top && differ(r.Right, c.right, c.top, r.Top))
        canvas.Line(r.Right, c.right, c.top, r.Top);
    else if (right && bottom && differ(r.Right, c.right, c.bottom, r.Bottom))
        canvas.Line(r.Right, c.right, c.bottom, r.Bottom);
    else if (top && bottom)
        canvas.Line(c.top, r.Top, c.bottom, r.Bottom);
}

void ChartDraw::DrawPixelLine(const TangentLine& line)
{
    if (!line.Valid)
        return;
    const Chart::Rect& r = chart_->PlotRect();
    Crossings c;
    float v = 0;
    // Both side crossings are required: if GetY or the rounding fails for either one, the whole
    // line is dropped.
    if (!line.GetY(static_cast<float>(r.Left), v) || !RoundPixel(v, c.left))
        return;
    if (!line.GetY(static_cast<float>(r.Right), v) || !RoundPixel(v, c.right))
        return;
    c.hasLeft = c.hasRight = true;
    // Top and bottom are optional, so a failing GetX just leaves them unset, but a crossing that
    // exists yet cannot be rounded drops the line.
    if (line.GetX(v, static_cast<float>(r.Top))) {
        if (!RoundPixel(v, c.top))
            return;
        c.hasTop = true;
    }
    if (line.GetX(v, static_cast<float>(r.Bottom))) {
        if (!RoundPixel(v, c.bottom))
            return;
        c.hasBottom = true;
    }
    DrawAcross(c);
}

void ChartDraw::DrawTangentLine(const TangentLine& line, const ChartSeries& series)
{
    if (!line.Valid)
        return;
    const Chart::Rect& r = chart_->PlotRect();
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    // The pixel borders become axis values so the crossings are computed in the line's own units,
    // then mapped back to pixels.
    if (!series.CalcXValue(r.Left, left) || !series.CalcXValue(r.Right, right) || !series.CalcYValue(r.Top, top)
        || !series.CalcYValue(r.Bottom, bottom))
        return;
    Crossings c;
    float v = 0;
    // CalcYPos and CalcXPos do the mapping and rounding here, and any failure drops the whole
    // line.
    if (!line.GetY(static_cast<float>(left), v) || !series.CalcYPos(v, c.left))
        return;
    if (!line.GetY(static_cast<float>(right), v) || !series.CalcYPos(v, c.right))
        return;
    c.hasLeft = c.hasRight = true;
    if (line.GetX(v, static_cast<float>(top))) {
        if (!series.CalcXPos(v, c.top))
            return;
        c.hasTop = true;
    }
    if (line.GetX(v, static_cast<float>(bottom))) {
        if (!series.CalcXPos(v, c.bottom))
            return;
        c.hasBottom = true;
    }
    DrawAcross(c);
}

void ChartDraw::DrawTangentLine(const TangentLine& line, const ChartSeries& series, uint32_t color, int style)
{
    // The pen stays set after return even when nothing is drawn.
    SetPen(color, style);
    DrawTangentLine(line, series);
}

bool ChartDraw::ClipSegmentEnd(int px, int py, int& qx, int& qy) const
{
    const Chart::Rect& r = chart_->PlotRect();
    // Horizontal and vertical segments are clamped without a line fit; since p is inside, only the
    // varying coordinate can be outside.
    if (px == qx)
        return ToEdge(qy, r.Top, r.Bottom);
    if (py == qy)
        return ToEdge(qx, r.Left, r.Right);
    TangentLine line;
    // On failure q is left unchanged and the segment is skipped.
    if (!line.SetThroughPoints(static_cast<float>(px), static_cast<float>(py), static_cast<float>(qx),
                               static_cast<float>(qy)))
        return false;
    float yl = 0;
    float yr = 0;
    float xt = 0;
    float xb = 0;
    // A crossing is kept only where it falls on the border segment, compared in float pixels
    // before rounding.
    const bool hasLeft = line.GetY(static_cast<float>(r.Left), yl) && yl >= r.Top && yl <= r.Bottom;
    const bool hasRight = line.GetY(static_cast<float>(r.Right), yr) && yr >= r.Top && yr <= r.Bottom;
    const bool hasTop = line.GetX(xt, static_cast<float>(r.Top)) && xt >= r.Left && xt <= r.Right;
    const bool hasBottom = line.GetX(xb, static_cast<float>(r.Bottom)) && xb >= r.Left && xb <= r.Right;
    int rounded = 0;
    // The first side that q lies at or beyond, with an existing crossing, wins; for example, in
    // the plot 0..100 by 0..100 with p (50, 50) and q (-50, 0), the line gives yl 25, so q becomes
    // (0, 25).
    if (hasLeft && qx <= r.Left && RoundPixel(yl, rounded)) {
        qx = r.Left;
        qy = rounded;
        return true;
    }
    if (hasRight && qx >= r.Right && RoundPixel(yr, rounded)) {
        qx = r.Right;
        qy = rounded;
        return true;
    }
    if (hasTop && qy <= r.Top && RoundPixel(xt, rounded)) {
        qx = rounded;
        qy = r.Top;
        return true;
    }
    if (hasBottom && qy >= r.Bottom && RoundPixel(xb, rounded)) {
        qx = rounded;
        qy = r.Bottom;
        return true;
    }
    // q is left as it was, and DrawClippedSegment draws nothing.
    return false;
}

void ChartDraw::DrawClippedSegment(int x1, int y1, int x2, int y2)
{
    const bool in1 = IsInPlotArea(x1, y1);
    const bool in2 = IsInPlotArea(x2, y2);
    if (in1 && in2) {
        chart_->Canvas.Line(x1, y1, x2, y2);
    } else if (in1) {
        // The inside end goes first, so only the outside end moves.
        if (ClipSegmentEnd(x1, y1, x2, y2))
            chart_->Canvas.Line(x1, y1, x2, y2);
    } else if (in2) {
        // The roles are swapped, so end 1 is moved, and the line is still drawn from end 1 to end
        // 2.
        if (ClipSegmentEnd(x2, y2, x1, y1))
            chart_->Canvas.Line(x1, y1, x2, y2);
    } else {
        DrawOutsideSegment(x1, y1, x2, y2);
    }
}

// Both ends outside: only the part of the segment itself that crosses the plot, never the chord
// of its whole line (which drew stray lines across a zoomed chart).
void ChartDraw::DrawOutsideSegment(int x1, int y1, int x2, int y2)
{
    const Chart::Rect& r = chart_->PlotRect();
    // Differences are taken in double so that spans near the full int range cannot overflow.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    double t0 = 0;
    double t1 = 1;
    // Each border as p·t <= q for the points inside it.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(x1) - r.Left, static_cast<double>(r.Right) - x1,
                         static_cast<double>(y1) - r.Top, static_cast<double>(r.Bottom) - y1};
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment runs parallel to this border: wholly outside it when q is
        // negative, otherwise not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return;
            continue;
        }
        // For the plot 0..100 and the segment from (-50, 10) to (150, 10), dx is 200; the left
        // border gives t 0.25 for t0 and the right gives 0.75 for t1, so the line runs from x 0 to
        // x 100.
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this border at t, raising t0; a positive p
        // means it leaves there, lowering t1.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // An empty interval means the segment misses the plot entirely.
        if (t0 > t1)
            return;
    }
    chart_->Canvas.Line(static_cast<int>(std::lround(x1 + t0 * dx)), static_cast<int>(std::lround(y1 + t0 * dy)),
                        static_cast<int>(std::lround(x1 + t1 * dx)), static_cast<int>(std::lround(y1 + t1 * dy)));
}

void ChartDraw::DrawClippedSegment(int x1, int y1, int x2, int y2, uint32_t color, int style)
{
    SetPen(color, style);
    DrawClippedSegment(x1, y1, x2, y2);
}

void ChartDraw::DrawZeroLines(const ChartSeries& series)
{
    const Chart::Rect& r = chart_->PlotRect();
    int px = 0;
    int py = 0;
    // The two zero lines are independent: each is drawn only when its axis can place 0 inside the
    // plot.
    if (series.CalcXPos(0, px) && IsXInPlotArea(px))
        chart_->Canvas.Line(px, r.Top, px, r.Bottom);
    if (series.CalcYPos(0, py) && IsYInPlotArea(py))
        chart_->Canvas.Line(r.Left, py, r.Right, py);
}

void ChartDraw::DrawZeroLines(const ChartSeries& series, uint32_t color, int style)
{
    SetPen(color, style);
    DrawZeroLines(series);
}

void ChartDraw::DrawMarker(int x, int y, int width, int height, uint32_t color, bool filled)
{
    // A non-positive size or an off-plot centre draws nothing and leaves the pen and brush
    // untouched.
    if (width <= 0 || height <= 0 || !IsInPlotArea(x, y))
        return;
    ChartCanvas& canvas = chart_->Canvas;
    // The outline is always black, and only the brush takes the marker colour.
    SetPen(kBlack, 0);
    const uint32_t saved = canvas.BrushColor;
    canvas.BrushColor = color;
    canvas.BrushSolid = filled;
    // Width 5 at x 10 gives x0 8 and an excluded right edge of 13, covering 8..12.
    const int x0 = x - width / 2;
    const int y0 = y - height / 2;
    canvas.Ellipse(x0, y0, x0 + width, y0 + height);
    canvas.BrushColor = saved;
    // The solid flag goes back to hollow whatever it held before.
    canvas.BrushSolid = false;
}

void ChartDraw::DrawMarker(int x, int y, int radius, uint32_t color, bool filled)
{
    // An odd diameter centres the marker: radius 3 gives 5 by 5, covering x-2..x+2, while a radius
    // of 0 or less draws nothing.
    DrawMarker(x, y, 2 * radius - 1, 2 * radius - 1, color, filled);
}

void ChartDraw::DrawTriangleMarker(int x, int y, int width, int height, int type, uint32_t color, bool filled)
{
    if (width <= 0 || height <= 0 || !IsInPlotArea(x, y) || (type != 2 && type != 3))
        return;
    ChartCanvas& canvas = chart_->Canvas;
    SetPen(kBlack, 0);
    const uint32_t saved = canvas.BrushColor;
    canvas.BrushColor = color;
    canvas.BrushSolid = filled;
    const int x0 = x - width / 2;
    // Width 6, height 8 and type 2 at (20, 30) give the corners (20, 30), (17, 38) and (23, 38).
    const int baseY = type == 2 ? y + height : y - height;
    canvas.Triangle(x, y, x0, baseY, x0 + width, baseY);
    canvas.BrushColor = saved;
    canvas.BrushSolid = false;
}
