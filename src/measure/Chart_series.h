#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "measure/Chart_series_summary.h"

class ChartAxis;

// One curve of a chart, drawn against one horizontal and one vertical axis. Its points are either
// kept here in axis values (AddXY), or, for a curve over a long list the owner keeps anyway, taken
// from the owner when drawn: the series then keeps only their indices in the owner's list
// (AddIndexed; a run of consecutive indices costs one entry) and its Source computes the points;
// before the owner drops points from its list, KeepFrom has the series keep their values itself.
// The points change only through AddXY, AddIndexed, KeepFrom and Clear; the summary follows them.
class ChartSeries {
public:
    struct Point {
        double X = 0;
        double Y = 0;

        bool operator==(const Point&) const = default;
    };
    // The point of the owner's list at an index in axis values; false when it has none now.
    using PointSource = std::function<bool(std::size_t index, Point& point)>;

    ChartSeries(const ChartAxis& horizAxis, const ChartAxis& vertAxis) : horiz_(&horizAxis), vert_(&vertAxis) {}
    // The axes of the chart that now shows the series.
    void SetAxes(const ChartAxis& horizAxis, const ChartAxis& vertAxis)
    {
        horiz_ = &horizAxis;
        vert_ = &vertAxis;
    }

    void AddXY(double x, double y) { Points.push_back({x, y}); }
    // The owner's point at the index follows; the series must have a Source and no kept points.
    void AddIndexed(std::size_t index);
    // The owner's points from the index on are about to go: their values are kept here, after
    // the indexed ones, and the curve stays as it was drawn.
    void KeepFrom(std::size_t index);
    void Clear();
    std::size_t Count() const { return indexedCount_ + Points.size(); }
    // The points first .. first + count - 1 of the series; a point the source cannot give has no
    // value (NaN) and breaks the line.
    void GetPoints(std::size_t first, std::size_t count, Point* out) const;
    Point At(std::size_t index) const
    {
        Point point;
        GetPoints(index, 1, &point);
        return point;
    }
    // The pixels of axis values on the series' own axes; false when an axis cannot place the value.
    bool CalcXPos(double x, int& pixel) const;
    bool CalcYPos(double y, int& pixel) const;
    // The axis values at pixels; false for an axis with an empty range.
    bool CalcXValue(int pixel, double& x) const;
    bool CalcYValue(int pixel, double& y) const;
    // The range of the finite values along one axis; false when there are none.
    bool Range(bool horizontal, double& low, double& high) { return summary_.Range(*this, horizontal, low, high); }
    // The summary brought up to date now, by an owner that has just added many points and still
    // has them in the cache; a redraw would do it anyway.
    void Summarize() { summary_.Update(*this); }
    // The memory kept from more points before a Clear given back where the points now need much
    // less: the points' room beyond a quarter more than they fill, and the summary's unused nodes.
    void ReleaseUnused();
    // The curve as runs of points in one pixel column of its axes as they stand.
    void Runs(std::vector<ChartSeriesSummary::Run>& runs) { summary_.Runs(*this, *horiz_, *vert_, runs); }

    std::string Title;
    uint32_t Color = 0;
    bool ShowPoints = false;  // a small square marks each point
    int PointSize = 3;        // the square's side in pixels
    std::vector<Point> Points;  // kept points, after the indexed ones
    PointSource Source;

private:
    // Consecutive indices of the owner's list, from the series index Before on.
    struct IndexRun {
        std::size_t Before;
        std::size_t First;
        std::size_t Count;
    };

    const ChartAxis* horiz_;
    const ChartAxis* vert_;
    std::vector<IndexRun> indexRuns_;
    std::size_t indexedCount_ = 0;
    ChartSeriesSummary summary_;
};
