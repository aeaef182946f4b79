#include "measure/Chart_series_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "measure/Chart_axis.h"
#include "measure/Chart_series.h"

namespace {

constexpr unsigned BucketBits = 5;  // 32 points to a bucket
constexpr std::size_t BucketSize = std::size_t{1} << BucketBits;

}  // namespace

struct ChartSeriesSummary::Walk {
    const ChartSeries& Series;
    const ChartAxis& Horiz;
    const ChartAxis& Vert;
    std::vector<Run>& Runs;
    ChartSeries::Point Bucket[BucketSize];

    // The point whose row ends the open run, found only when the run is complete: a column
    // taken from many nodes asks for one point, not one for each node.
    std::size_t PendingLast = NoPoint;
    static constexpr std::size_t NoPoint = static_cast<std::size_t>(-1);

    bool Open() const { return !Runs.empty() && !Runs.back().Break; }

    bool Pixels(double x, double y, int& column, int& row) const
    {
        return Horiz.CalcPosValue(x, column) && Vert.CalcPosValue(y, row);
    }

    void Settle()
    {
        if (PendingLast == NoPoint)
            return;
        Vert.CalcPosValue(Series.At(PendingLast).Y, Runs.back().Last);
        PendingLast = NoPoint;
    }

    // The points first .. last, all in one column with these lowest and highest rows.
    void AddColumn(int column, std::size_t first, std::size_t last, int low, int high)
    {
        if (Open() && Runs.back().Column == column) {
            Run& run = Runs.back();
            run.Low = std::min(run.Low, low);
            run.High = std::max(run.High, high);
            PendingLast = last;
            return;
        }
        Settle();
        int firstRow = 0;
        Vert.CalcPosValue(Series.At(first).Y, firstRow);
        Runs.push_back({false, column, firstRow, firstRow, low, high});
        PendingLast = last;
    }

    void AddPoint(const ChartSeries::Point& point)
    {
        Settle();
        int column = 0;
        int row = 0;
        if (!Pixels(point.X, point.Y, column, row)) {
            if (Open())
                Runs.push_back({true});
            return;
        }
        if (Open() && Runs.back().Column == column) {
            Run& run = Runs.back();
            run.Low = std::min(run.Low, row);
            run.High = std::max(run.High, row);
            run.Last = row;
            return;
        }
        Runs.push_back({false, column, row, row, row, row});
    }
};

ChartSeriesSummary::Node ChartSeriesSummary::Node::Empty()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    return {inf, -inf, inf, -inf, true};
}

void ChartSeriesSummary::Node::Add(double x, double y)
{
    if (std::isfinite(x)) {
        XLow = std::min(XLow, x);
        XHigh = std::max(XHigh, x);
    }
    if (std::isfinite(y)) {
        YLow = std::min(YLow, y);
        YHigh = std::max(YHigh, y);
    }
    Finite = Finite && std::isfinite(x) && std::isfinite(y);
}

void ChartSeriesSummary::Node::Add(const Node& other)
{
    XLow = std::min(XLow, other.XLow);
    XHigh = std::max(XHigh, other.XHigh);
    YLow = std::min(YLow, other.YLow);
    YHigh = std::max(YHigh, other.YHigh);
    Finite = Finite && other.Finite;
}

void ChartSeriesSummary::Clear()
{
    count_ = 0;
    levels_.clear();
}

void ChartSeriesSummary::Update(const ChartSeries& series)
{
    const std::size_t size = series.Count();
    if (count_ > size)
        Clear();
    if (count_ == size)
        return;
    if (levels_.empty())
        levels_.emplace_back();
    std::deque<Node>& buckets = levels_[0];
    ChartSeries::Point points[BucketSize];
    for (std::size_t i = count_; i < size;) {
        // Up to the end of the bucket that point i falls in.
        const std::size_t n = std::min(BucketSize - (i & (BucketSize - 1)), size - i);
        series.GetPoints(i, n, points);
        if ((i >> BucketBits) == buckets.size())
            buckets.push_back(Node::Empty());
        for (std::size_t j = 0; j < n; ++j)
            buckets.back().Add(points[j].X, points[j].Y);
        i += n;
    }
    // Each level above is built again from the first node the new points reached.
    std::size_t changed = count_ >> BucketBits;
    count_ = size;
    for (std::size_t level = 1; levels_[level - 1].size() > 1; ++level) {
        if (levels_.size() == level)
            levels_.emplace_back();
        const std::deque<Node>& below = levels_[level - 1];
        std::deque<Node>& nodes = levels_[level];
        changed >>= 1;
        nodes.resize((below.size() + 1) / 2);
        for (std::size_t j = changed; j < nodes.size(); ++j) {
            nodes[j] = below[2 * j];
            if (2 * j + 1 < below.size())
                nodes[j].Add(below[2 * j + 1]);
        }
    }
}

bool ChartSeriesSummary::Range(const ChartSeries& series, bool horizontal, double& low, double& high)
{
    Update(series);
    if (levels_.empty())
        return false;
    const Node& top = levels_.back().front();
    low = horizontal ? top.XLow : top.YLow;
    high = horizontal ? top.XHigh : top.YHigh;
    return low <= high;
}

void ChartSeriesSummary::Runs(const ChartSeries& series, const ChartAxis& horizAxis, const ChartAxis& vertAxis,
                              std::vector<Run>& runs)
{
    Update(series);
    runs.clear();
    if (levels_.empty())
        return;
    Walk walk{series, horizAxis, vertAxis, runs, {}};
    Visit(levels_.size() - 1, 0, walk);
    walk.Settle();
}

void ChartSeriesSummary::Visit(std::size_t level, std::size_t index, Walk& walk) const
{
    const Node& node = levels_[level][index];
    const std::size_t first = index << (BucketBits + level);
    const std::size_t last = std::min(first + (std::size_t{1} << (BucketBits + level)), count_) - 1;
    int left = 0, right = 0;
    if (node.Finite && walk.Horiz.CalcPosValue(node.XLow, left) && walk.Horiz.CalcPosValue(node.XHigh, right)) {
        // The axes map values monotonically: the node's bounds bound its points' pixels.
        if (left > right)
            std::swap(left, right);
        const bool oneColumn = left == right;
        // A pixel of room beyond the clip keeps every drawn pixel of the skipped lines outside.
        const bool besideColumns = right < walk.Horiz.StartPos() - 1 || left > walk.Horiz.EndPos() + 1;
        // Values within the vertical range have rows within the plot: a node across columns there
        // is taken apart without mapping its rows, most of the nodes a redraw visits.
        const bool withinRows = node.YLow >= walk.Vert.Minimum && node.YHigh <= walk.Vert.Maximum;
        int top = 0, bottom = 0;
        if ((oneColumn || besideColumns || !withinRows) && walk.Vert.CalcPosValue(node.YLow, bottom) &&
            walk.Vert.CalcPosValue(node.YHigh, top)) {
            if (top > bottom)
                std::swap(top, bottom);
            if (oneColumn) {
                walk.AddColumn(left, first, last, top, bottom);
                return;
            }
            if (besideColumns || bottom < walk.Vert.StartPos() - 1 || top > walk.Vert.EndPos() + 1) {
                walk.AddPoint(walk.Series.At(first));
                walk.AddPoint(walk.Series.At(last));
                return;
            }
        }
    }
    if (level == 0) {
        walk.Series.GetPoints(first, last - first + 1, walk.Bucket);
        for (std::size_t i = 0; i <= last - first; ++i)
            walk.AddPoint(walk.Bucket[i]);
        return;
    }
    Visit(level - 1, 2 * index, walk);
    if (2 * index + 1 < levels_[level - 1].size())
        Visit(level - 1, 2 * index + 1, walk);
}
