#pragma once
#include <cstddef>
#include <deque>
#include <vector>

class ChartAxis;
class ChartSeries;

// The bounds of a curve's points at several resolutions, brought up to date with the points
// appended since it last looked: the points fall in buckets of a fixed count, and each level above
// holds the bounds of two nodes of the level below. A redraw reduces the curve to runs of
// consecutive points in one pixel column, taking a whole node at once where all its points fall
// in one column or wholly beside the plot, so its cost follows the plot's width and the number of
// levels, not the number of points, at any axis range. The nodes cost under 3 bytes a point.
class ChartSeriesSummary {
public:
    // Consecutive points in one column: the pixels where the run starts and ends and its lowest
    // and highest pixel. A break stands where a point has no pixel: the line does not go across.
    struct Run {
        bool Break = false;
        int Column = 0;
        int First = 0;
        int Last = 0;
        int Low = 0;
        int High = 0;

        bool operator==(const Run&) const = default;
    };

    void Clear();
    // The range of the curve's finite values along one axis; false when it has none.
    bool Range(const ChartSeries& series, bool horizontal, double& low, double& high);
    // The runs of the curve for the present ranges and pixel extents of its axes. Drawn as the
    // widget draws them, they give the picture of a line through every point: a node wholly
    // beside the plot keeps only its first and last point, whose joining line stays outside too.
    void Runs(const ChartSeries& series, const ChartAxis& horizAxis, const ChartAxis& vertAxis,
              std::vector<Run>& runs);

private:
    // The bounds of the finite x and y of a node's points (low above high when there are none),
    // and whether all its points have finite values.
    struct Node {
        double XLow;
        double XHigh;
        double YLow;
        double YHigh;
        bool Finite;

        static Node Empty();
        void Add(double x, double y);
        void Add(const Node& other);
    };

    // One redraw's mapping of points to pixels and the runs it builds.
    struct Walk;

    void Update(const ChartSeries& series);
    void Visit(std::size_t level, std::size_t index, Walk& walk) const;

    std::size_t count_ = 0;
    std::vector<std::deque<Node>> levels_;  // grown in blocks: no copy of a level doubles the memory
};
