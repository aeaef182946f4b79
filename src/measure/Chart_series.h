#pragma once
#include <cstdint>
#include <string>
#include <vector>

class ChartAxis;

// One curve of a chart: its points in axis values, drawn against one horizontal and one vertical axis.
class ChartSeries {
public:
    struct Point {
        double X = 0;
        double Y = 0;

        bool operator==(const Point&) const = default;
    };

    ChartSeries(const ChartAxis& horizAxis, const ChartAxis& vertAxis) : horiz_(&horizAxis), vert_(&vertAxis) {}

    void AddXY(double x, double y) { Points.push_back({x, y}); }
    void Clear() { Points.clear(); }
    // The pixels of axis values on the series' own axes; false when an axis cannot place the value.
    bool CalcXPos(double x, int& pixel) const;
    bool CalcYPos(double y, int& pixel) const;
    // The axis values at pixels; false for an axis with an empty range.
    bool CalcXValue(int pixel, double& x) const;
    bool CalcYValue(int pixel, double& y) const;

    std::string Title;
    uint32_t Color = 0;
    std::vector<Point> Points;

private:
    const ChartAxis* horiz_;
    const ChartAxis* vert_;
};
