#include "measure/Chart_series_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "measure/Chart_axis.h"
#include "measure/Chart_pixel_map.h"
#include "measure/Chart_series.h"

namespace {

constexpr unsigned BucketBits = 5;  // 32 points to a bucket
constexpr std::size_t BucketSize = std::size_t{1} << BucketBits;
constexpr unsigned PrefetchLevels = 3;
// Up to this many points to a pixel column on average, a curve is walked point by point.
constexpr double PointsPerColumnWalked = 4;

// An (x, y) pair in one register; a bucket is summed four points at a time side by side.
using Pair = double __attribute__((vector_size(16)));

// The lowest and highest x and y of the points, all finite, as the points one by one give them;
// false where they cannot be had that way: a value that is not finite, or a bound of zero, whose
// sign (0 or -0) the order of the points decides.
bool SideBySideBounds(const ChartSeries::Point* points, std::size_t count, Pair& low, Pair& high)
{
    const auto load = [points](std::size_t i) { return Pair{points[i].X, points[i].Y}; };
    const auto lower = [](Pair a, Pair b) { return b < a ? b : a; };
    const auto higher = [](Pair a, Pair b) { return b > a ? b : a; };
    Pair low0 = load(0), low1 = low0, low2 = low0, low3 = low0;
    Pair high0 = low0, high1 = low0, high2 = low0, high3 = low0;
    // Zero for finite values; a value that is not finite leaves a NaN.
    Pair spoiled0 = {0, 0}, spoiled1 = spoiled0;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const Pair a = load(i), b = load(i + 1), c = load(i + 2), d = load(i + 3);
        low0 = lower(low0, a);
        low1 = lower(low1, b);
        low2 = lower(low2, c);
        low3 = lower(low3, d);
        high0 = higher(high0, a);
        high1 = higher(high1, b);
        high2 = higher(high2, c);
        high3 = higher(high3, d);
        spoiled0 += (a - a) + (b - b);
        spoiled1 += (c - c) + (d - d);
    }
    for (; i < count; ++i) {
        const Pair p = load(i);
        low0 = lower(low0, p);
        high0 = higher(high0, p);
        spoiled0 += p - p;
    }
    low = lower(lower(low0, low1), lower(low2, low3));
    high = higher(higher(high0, high1), higher(high2, high3));
    const Pair spoiled = spoiled0 + spoiled1;
    return spoiled[0] == 0 && spoiled[1] == 0 && low[0] != 0 && low[1] != 0 && high[0] != 0 && high[1] != 0;
}

}  // namespace

struct ChartSeriesSummary::Walk {
    const ChartSeries& Series;
    const ChartAxis& Horiz;
    const ChartAxis& Vert;
    const ChartPixelMap Columns;
    const ChartPixelMap Rows;
    std::vector<Run>& Runs;
    ChartSeries::Point Bucket[BucketSize];

    // The point whose row ends the open run, found only when the run is complete: a column
    // taken from many nodes asks for one point, not one for each node. A column taken from a
    // bucket's points already read leaves the value instead.
    std::size_t PendingLast = NoPoint;
    double PendingY = 0;
    static constexpr std::size_t NoPoint = static_cast<std::size_t>(-1);
    static constexpr std::size_t ByValue = NoPoint - 1;

    // The values the open run's rows were taken from: points of its column whose values lie
    // between them cannot widen the run, and their rows are not needed.
    double RunYLow = 0;
    double RunYHigh = 0;

    // Values that surely map to the open run's column, checked at both ends: a node between them
    // lies in that column with no mapping at all (the axes map values monotonically). Found when
    // a node first asks after the run starts, so columns drawn from single points pay nothing.
    int SafeColumn = 0;
    double SafeLow = NAN;
    double SafeHigh = NAN;
    bool SafeStale = true;

    void RefreshSafe()
    {
        if (!SafeStale || !Open())
            return;
        SafeStale = false;
        const int column = Runs.back().Column;
        const double a = Columns.RoughValue(column - 0.5);
        const double b = Columns.RoughValue(column + 0.5);
        const double slack = std::fabs(b - a) / 1024;
        SafeColumn = column;
        SafeLow = std::min(a, b) + slack;
        SafeHigh = std::max(a, b) - slack;
        int low = 0, high = 0;
        if (!(SafeLow <= SafeHigh && Columns.Pixel(SafeLow, low) && low == column && Columns.Pixel(SafeHigh, high) &&
              high == column))
            SafeLow = SafeHigh = NAN;
    }

    bool Open() const { return !Runs.empty() && !Runs.back().Break; }
    bool InOpenRun(int column) const { return Open() && Runs.back().Column == column; }
    bool Covers(int column, double yLow, double yHigh) const
    {
        return InOpenRun(column) && yLow >= RunYLow && yHigh <= RunYHigh;
    }

    bool Pixels(double x, double y, int& column, int& row) const
    {
        return Columns.Pixel(x, column) && Rows.Pixel(y, row);
    }

    void Settle()
    {
        if (PendingLast == NoPoint)
            return;
        Rows.Pixel(PendingLast == ByValue ? PendingY : Series.At(PendingLast).Y, Runs.back().Last);
        PendingLast = NoPoint;
    }

    // Values from yLow to yHigh at rows low .. high join the open run in the column, or start one
    // there whose first point has the value firstY.
    void Add(int column, double firstY, double yLow, double yHigh, int low, int high)
    {
        if (InOpenRun(column)) {
            Run& run = Runs.back();
            run.Low = std::min(run.Low, low);
            run.High = std::max(run.High, high);
            RunYLow = std::min(RunYLow, yLow);
            RunYHigh = std::max(RunYHigh, yHigh);
            return;
        }
        Settle();
        int firstRow = 0;
        Rows.Pixel(firstY, firstRow);
        Runs.push_back({false, column, firstRow, firstRow, low, high});
        RunYLow = yLow;
        RunYHigh = yHigh;
        SafeStale = true;
    }

    // The points first .. last, all in one column, with their values' bounds and rows.
    void AddColumn(int column, std::size_t first, std::size_t last, double yLow, double yHigh, int low, int high)
    {
        Add(column, InOpenRun(column) ? 0 : Series.At(first).Y, yLow, yHigh, low, high);
        PendingLast = last;
    }

    // The points of a bucket, read into Bucket, whose pixels all exist, and the columns of its
    // lowest and highest x: each stretch of them in one column is added as a whole, its rows those
    // of its lowest and highest value (the axes map values monotonically), so a point costs one
    // column and no row.
    void AddPixelledPoints(std::size_t count, double xLow, int lowColumn, double xHigh, int highColumn)
    {
        // The values just either side of the first column edge past the lowest x, checked: a
        // point at or below the one has the lowest x's column, at or above the other the highest
        // x's, by monotony alone; only the points between are mapped.
        const int toward = highColumn > lowColumn ? 1 : -1;
        const double edge = Columns.RoughValue(lowColumn + 0.5 * toward);
        const double slack = (std::fabs(edge) + (xHigh - xLow)) * 0x1p-30;
        double below = edge - slack;
        double above = edge + slack;
        int belowColumn = 0, aboveColumn = 0;
        if (!(below > xLow && above < xHigh && Columns.Pixel(below, belowColumn) && belowColumn == lowColumn &&
              Columns.Pixel(above, aboveColumn) && aboveColumn == highColumn)) {
            below = xLow;
            above = xHigh;
        }
        const auto column = [&](double x) {
            if (x <= below)
                return lowColumn;
            if (x >= above)
                return highColumn;
            int pixel = 0;
            Columns.Pixel(x, pixel);
            return pixel;
        };
        int current = column(Bucket[0].X);
        for (std::size_t from = 0; from < count;) {
            double low = Bucket[from].Y;
            double high = low;
            std::size_t to = from + 1;
            int next = current;
            for (; to < count; ++to) {
                next = column(Bucket[to].X);
                if (next != current)
                    break;
                low = std::min(low, Bucket[to].Y);
                high = std::max(high, Bucket[to].Y);
            }
            if (!Covers(current, low, high)) {
                int lowRow = 0, highRow = 0;
                Rows.Pixel(low, lowRow);
                Rows.Pixel(high, highRow);
                Add(current, Bucket[from].Y, low, high, std::min(lowRow, highRow), std::max(lowRow, highRow));
            }
            PendingLast = ByValue;
            PendingY = Bucket[to - 1].Y;
            current = next;
            from = to;
        }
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
        if (InOpenRun(column)) {
            Run& run = Runs.back();
            run.Low = std::min(run.Low, row);
            run.High = std::max(run.High, row);
            run.Last = row;
            RunYLow = std::min(RunYLow, point.Y);
            RunYHigh = std::max(RunYHigh, point.Y);
            return;
        }
        Runs.push_back({false, column, row, row, row, row});
        RunYLow = RunYHigh = point.Y;
        SafeStale = true;
    }

    // The points read into Bucket, of a curve walked point by point: their pixels are found
    // first, each apart from the others so that the mappings overlap, then joined into runs.
    void AddEachPoint(std::size_t count)
    {
        int columns[BucketSize];
        int rows[BucketSize];
        bool pixelled[BucketSize];
        for (std::size_t i = 0; i < count; ++i) {
            const bool column = Columns.Pixel(Bucket[i].X, columns[i]);
            const bool row = Rows.Pixel(Bucket[i].Y, rows[i]);
            pixelled[i] = column && row;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!pixelled[i]) {
                if (Open())
                    Runs.push_back({true});
            } else if (InOpenRun(columns[i])) {
                Run& run = Runs.back();
                run.Low = std::min(run.Low, rows[i]);
                run.High = std::max(run.High, rows[i]);
                run.Last = rows[i];
            } else {
                Runs.push_back({false, columns[i], rows[i], rows[i], rows[i], rows[i]});
            }
        }
    }
};

ChartSeriesSummary::Node ChartSeriesSummary::Node::Empty()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    return {inf, -inf, inf, -inf};
}

bool ChartSeriesSummary::Node::Finite() const
{
    return !std::isnan(XLow);
}

void ChartSeriesSummary::Node::Add(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        XLow = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    // A NaN low stays: std::min keeps its first argument when the comparison fails.
    XLow = std::min(XLow, x);
    XHigh = std::max(XHigh, x);
    YLow = std::min(YLow, y);
    YHigh = std::max(YHigh, y);
}

void ChartSeriesSummary::Node::Add(const Node& other)
{
    if (!other.Finite()) {
        XLow = other.XLow;
        return;
    }
    XLow = std::min(XLow, other.XLow);
    XHigh = std::max(XHigh, other.XHigh);
    YLow = std::min(YLow, other.YLow);
    YHigh = std::max(YHigh, other.YHigh);
}

void ChartSeriesSummary::Node::Widen(double x, double y)
{
    if (std::isfinite(x)) {
        XLow = std::min(XLow, x);
        XHigh = std::max(XHigh, x);
    }
    if (std::isfinite(y)) {
        YLow = std::min(YLow, y);
        YHigh = std::max(YHigh, y);
    }
}

void ChartSeriesSummary::Level::Resize(std::size_t size)
{
    // Blocks are left uninitialised: every node is written before it is read.
    while (blocks_.size() << BlockBits < size)
        blocks_.emplace_back(new Node[BlockSize]);
    size_ = size;
}

void ChartSeriesSummary::Level::ReleaseUnused()
{
    blocks_.resize((size_ + BlockSize - 1) >> BlockBits);
}

void ChartSeriesSummary::Clear()
{
    count_ = 0;
    range_ = Node::Empty();
    for (Level& level : levels_)
        level.Resize(0);
    levelCount_ = 0;
}

void ChartSeriesSummary::ReleaseUnused()
{
    levels_.resize(levelCount_);
    for (Level& level : levels_)
        level.ReleaseUnused();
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
    Level& buckets = levels_[0];
    ChartSeries::Point copied[BucketSize];
    // The kept points are read where they are; the indexed ones come from the owner.
    const std::size_t indexed = size - series.Points.size();
    for (std::size_t i = count_; i < size;) {
        // Up to the end of the bucket that point i falls in.
        const std::size_t n = std::min(BucketSize - (i & (BucketSize - 1)), size - i);
        const ChartSeries::Point* points = copied;
        if (i >= indexed)
            points = series.Points.data() + (i - indexed);
        else
            series.GetPoints(i, n, copied);
        const std::size_t bucket = i >> BucketBits;
        if (bucket == buckets.Size()) {
            buckets.Resize(bucket + 1);
            buckets[bucket] = Node::Empty();
        }
        Node& node = buckets[bucket];
        Pair low, high;
        if (SideBySideBounds(points, n, low, high)) {
            const Node bounds{low[0], high[0], low[1], high[1]};
            node.Add(bounds);
            range_.Add(bounds);
        } else {
            for (std::size_t j = 0; j < n; ++j) {
                node.Add(points[j].X, points[j].Y);
                range_.Widen(points[j].X, points[j].Y);
            }
        }
        i += n;
    }
    // Each level above is built again from the first node the new points reached.
    std::size_t changed = count_ >> BucketBits;
    count_ = size;
    std::size_t level = 1;
    for (; levels_[level - 1].Size() > 1; ++level) {
        if (levels_.size() == level)
            levels_.emplace_back();
        const Level& below = levels_[level - 1];
        Level& nodes = levels_[level];
        changed >>= 1;
        nodes.Resize((below.Size() + 1) / 2);
        for (std::size_t j = changed; j < nodes.Size(); ++j) {
            nodes[j] = below[2 * j];
            if (2 * j + 1 < below.Size())
                nodes[j].Add(below[2 * j + 1]);
        }
    }
    levelCount_ = level;
}

bool ChartSeriesSummary::Range(const ChartSeries& series, bool horizontal, double& low, double& high)
{
    Update(series);
    low = horizontal ? range_.XLow : range_.YLow;
    high = horizontal ? range_.XHigh : range_.YHigh;
    return low <= high;
}

void ChartSeriesSummary::Runs(const ChartSeries& series, const ChartAxis& horizAxis, const ChartAxis& vertAxis,
                              std::vector<Run>& runs)
{
    Update(series);
    runs.clear();
    if (count_ == 0)
        return;
    Walk walk{series, horizAxis, vertAxis, ChartPixelMap(horizAxis), ChartPixelMap(vertAxis), runs, {}};
    // A curve of a few points to a column is mapped point by point: cheaper than a descent to
    // each column's edges, and its runs are those of a line through every point by definition.
    const double columns = std::fabs(static_cast<double>(horizAxis.EndPos()) - horizAxis.StartPos()) + 1;
    if (static_cast<double>(count_) <= PointsPerColumnWalked * columns) {
        for (std::size_t first = 0; first < count_; first += BucketSize) {
            const std::size_t count = std::min(BucketSize, count_ - first);
            series.GetPoints(first, count, walk.Bucket);
            walk.AddEachPoint(count);
        }
        return;
    }
    Visit(levelCount_ - 1, 0, walk, nullptr, 0, 0);
    walk.Settle();
}

void ChartSeriesSummary::Visit(std::size_t level, std::size_t index, Walk& walk, const Node* parent,
                               int parentLeft, int parentRight) const
{
    const Node& node = levels_[level][index];
    const std::size_t first = index << (BucketBits + level);
    const std::size_t last = std::min(first + (std::size_t{1} << (BucketBits + level)), count_) - 1;
    // Whether every point of the node has a pixel: then a bucket is walked column by column.
    bool pixelled = false;
    int left = 0, right = 0;
    // A bound the node shares with its parent, as the first or last child of a forward curve
    // does, has the parent's pixel.
    const auto column = [&](double x, int& pixel) {
        if (parent && x == parent->XLow) {
            pixel = parentLeft;
            return true;
        }
        if (parent && x == parent->XHigh) {
            pixel = parentRight;
            return true;
        }
        return walk.Columns.Pixel(x, pixel);
    };
    walk.RefreshSafe();
    const bool columns = node.Finite() && ((node.XLow >= walk.SafeLow && node.XHigh <= walk.SafeHigh &&
                                            (left = right = walk.SafeColumn, true)) ||
                                           (column(node.XLow, left) && column(node.XHigh, right)));
    const int nodeLeft = left;
    const int nodeRight = right;
    if (columns) {
        // The axes map values monotonically: the node's bounds bound its points' pixels.
        if (left > right)
            std::swap(left, right);
        const bool oneColumn = left == right;
        if (oneColumn && walk.Covers(left, node.YLow, node.YHigh)) {
            walk.PendingLast = last;
            return;
        }
        // A pixel of room beyond the clip keeps every drawn pixel of the skipped lines outside.
        const bool besideColumns = right < walk.Horiz.StartPos() - 1 || left > walk.Horiz.EndPos() + 1;
        // Values within the vertical range have rows within the plot: a node across columns there
        // is taken apart without mapping its rows, most of the nodes a redraw visits.
        const bool withinRows = node.YLow >= walk.Vert.Minimum && node.YHigh <= walk.Vert.Maximum;
        int top = 0, bottom = 0;
        if ((oneColumn || besideColumns || !withinRows || level == 0) &&
            walk.Rows.Pixel(node.YLow, bottom) && walk.Rows.Pixel(node.YHigh, top)) {
            pixelled = true;
            if (top > bottom)
                std::swap(top, bottom);
            if (oneColumn) {
                walk.AddColumn(left, first, last, node.YLow, node.YHigh, top, bottom);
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
        const std::size_t count = last - first + 1;
        walk.Series.GetPoints(first, count, walk.Bucket);
        if (pixelled) {
            walk.AddPixelledPoints(count, node.XLow, nodeLeft, node.XHigh, nodeRight);
            return;
        }
        for (std::size_t i = 0; i < count; ++i)
            walk.AddPoint(walk.Bucket[i]);
        return;
    }
    // A descent goes on down to the columns' edges: the nodes a few levels below, side by side in
    // their level, are fetched while the levels between are visited.
    if (level >= PrefetchLevels) {
        const Level& ahead = levels_[level - PrefetchLevels];
        const std::size_t from = index << PrefetchLevels;
        if (from < ahead.Size()) {
            const char* block = reinterpret_cast<const char*>(&ahead[from]);
            for (std::size_t offset = 0; offset < (sizeof(Node) << PrefetchLevels); offset += 64)
                __builtin_prefetch(block + offset);
        }
    }
    const Node* known = columns ? &node : nullptr;
    Visit(level - 1, 2 * index, walk, known, nodeLeft, nodeRight);
    if (2 * index + 1 < levels_[level - 1].Size())
        Visit(level - 1, 2 * index + 1, walk, known, nodeLeft, nodeRight);
}
