#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class ChartAxis;
class ChartSeries;

// The bounds of a curve's points at several resolutions, brought up to date with the points
// appended since it last looked: the points fall in buckets of a fixed count, and each level above
// holds the bounds of two nodes of the level below. A redraw reduces the curve to runs of
// consecutive points in one pixel column, taking a whole node at once where all its points fall
// in one column or wholly beside the plot, so its cost follows the plot's width and the number of
// levels, not the number of points, at any axis range. The nodes cost about 2 bytes a point.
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

    // Forgets the points; the memory of the nodes stays for the points that follow, as the
    // curve's own points keep theirs.
    void Clear();
    // Brought up to date with the points added since it last looked (Range and Runs do it first).
    void Update(const ChartSeries& series);
    // The memory kept from more points before a Clear, and not needed by the points now, given back.
    void ReleaseUnused();
    // The range of the curve's finite values along one axis; false when it has none.
    bool Range(const ChartSeries& series, bool horizontal, double& low, double& high);
    // The runs of the curve for the present ranges and pixel extents of its axes. Drawn as the
    // widget draws them, they give the picture of a line through every point: a node wholly
    // beside the plot keeps only its first and last point, whose joining line stays outside too.
    void Runs(const ChartSeries& series, const ChartAxis& horizAxis, const ChartAxis& vertAxis,
              std::vector<Run>& runs);

private:
    // The bounds of the x and y of a node's points; XLow is NaN when one of its points has no
    // finite value, and the node is then always taken apart. Four doubles: two sibling nodes
    // share a cache line.
    struct alignas(32) Node {
        double XLow;
        double XHigh;
        double YLow;
        double YHigh;

        static Node Empty();
        bool Finite() const;
        void Add(double x, double y);
        void Add(const Node& other);
        // The range of the finite values, whatever the other coordinate holds.
        void Widen(double x, double y);
    };

    // The nodes of one level in fixed blocks: a node is found with a shift and a mask, no copy of
    // a level ever doubles the memory, and the children of a node sit next to each other.
    class Level {
    public:
        std::size_t Size() const { return size_; }
        void Resize(std::size_t size);
        // The blocks past the size given back.
        void ReleaseUnused();
        Node& operator[](std::size_t index) { return blocks_[index >> BlockBits][index & (BlockSize - 1)]; }
        const Node& operator[](std::size_t index) const
        {
            return blocks_[index >> BlockBits][index & (BlockSize - 1)];
        }

    private:
        static constexpr unsigned BlockBits = 11;  // 64 KiB blocks
        static constexpr std::size_t BlockSize = std::size_t{1} << BlockBits;

        std::vector<std::unique_ptr<Node[]>> blocks_;
        std::size_t size_ = 0;
    };

    // One redraw's mapping of points to pixels and the runs it builds.
    struct Walk;

    // A node and its parent, whose bounds' columns are known when it is given.
    void Visit(std::size_t level, std::size_t index, Walk& walk, const Node* parent, int parentLeft,
               int parentRight) const;

    std::size_t count_ = 0;
    Node range_ = Node::Empty();
    // The levels in use, bottom first; those above them are memory kept from before a Clear.
    std::vector<Level> levels_;
    std::size_t levelCount_ = 0;
};
