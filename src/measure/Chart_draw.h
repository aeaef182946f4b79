#pragma once
#include <cstdint>

class Chart;
class ChartSeries;
struct TangentLine;

// Draws overlays on a chart's canvas in pixels, every line clipped to the plot rectangle
// (borders included). Numeric failures draw nothing and report nothing.
class ChartDraw {
public:
    explicit ChartDraw(Chart& chart) : chart_(&chart) {}

    bool IsInPlotArea(int x, int y) const { return IsXInPlotArea(x) && IsYInPlotArea(y); }
    bool IsXInPlotArea(int x) const;
    bool IsYInPlotArea(int y) const;

    // From the bottom of the plot up to the point (cut at the top); nothing when x is outside or y below.
    void DrawDropLineX(int x, int y, uint32_t color, int style);
    // From the left of the plot to the point (cut at the right); nothing when y is outside or x left of it.
    void DrawDropLineY(int x, int y, uint32_t color, int style);
    void DrawDropLines(int x, int y, uint32_t color, int style);
    // The line y = k x + b in the values of the series' axes, across the plot.
    void DrawTangentLine(const TangentLine& line, const ChartSeries& series);
    void DrawTangentLine(const TangentLine& line, const ChartSeries& series, uint32_t color, int style);
    // The infinite line given in pixels, across the plot.
    void DrawPixelLine(const TangentLine& line);
    void DrawClippedSegment(int x1, int y1, int x2, int y2);
    void DrawClippedSegment(int x1, int y1, int x2, int y2, uint32_t color, int style);
    // Moves the outside end q of a segment from the inside point p onto the border; false when it cannot.
    bool ClipSegmentEnd(int px, int py, int& qx, int& qy) const;
    // The lines x = 0 and y = 0 of the series' axes where they fall inside the plot.
    void DrawZeroLines(const ChartSeries& series);
    void DrawZeroLines(const ChartSeries& series, uint32_t color, int style);
    // An ellipse centred on the point with a black outline, filled with the colour when filled.
    void DrawMarker(int x, int y, int width, int height, uint32_t color, bool filled);
    void DrawMarker(int x, int y, int radius, uint32_t color, bool filled);
    // Tip on the point; type 2 hangs below it pointing up, type 3 stands above it pointing down.
    void DrawTriangleMarker(int x, int y, int width, int height, int type, uint32_t color, bool filled);

private:
    struct Crossings;
    void SetPen(uint32_t color, int style);
    // Draws between the first usable pair of border crossings.
    void DrawAcross(const Crossings& c);
    void DrawOutsideSegment(int x1, int y1, int x2, int y2);

    Chart* chart_;
};
