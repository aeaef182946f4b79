#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "measure/Chart_series_summary.h"

class ChartAxis;

// One curve of a chart: its points in axis values, drawn against one horizontal and one vertical
// axis. The points change only through AddXY and Clear; the summary follows them.
class ChartSeries {
public:
    struct Point {
        double X = 0;
        double Y = 0;

        bool operator==(const Point&) const = default;
    };

    ChartSeries(const ChartAxis& horizAxis, const ChartAxis& vertAxis) : horiz_(&horizAxis), vert_(&vertAxis) {}

    void AddXY(double x, double y) { Points.push_back({x, y}); }
    void Clear();
    // The pixels of axis values on the series' own axes; false when an axis cannot place the value.
    bool CalcXPos(double x, int& pixel) const;
    bool CalcYPos(double y, int& pixel) const;
    // The axis values at pixels; false for an axis with an empty range.
    bool CalcXValue(int pixel, double& x) const;
    bool CalcYValue(int pixel, double& y) const;
    // The range of the finite values along one axis; false when there are none.
    bool Range(bool horizontal, double& low, double& high) { return summary_.Range(*this, horizontal, low, high); }
    // The curve as runs of points in one pixel column of its axes as they stand.
    void Runs(std::vector<ChartSeriesSummary::Run>& runs) { summary_.Runs(*this, *horiz_, *vert_, runs); }

    std::string Title;
    uint32_t Color = 0;
    std::vector<Point> Points;

private:
    const ChartAxis* horiz_;
    const ChartAxis* vert_;
    ChartSeriesSummary summary_;
};
