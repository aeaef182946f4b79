#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "foundation/Test_point_2.h"
#include "measure/Point_node_allocator.h"

class TestData;

// The recorded points of a test in recording order. A deque: appending never moves stored
// points and costs amortised O(1), and raw indices are O(1). Its nodes come from the point node
// pool (ForEachStoredRun walks them a node at a time).
using TestPointList = std::deque<TestPoint_2, PointNodeAllocator<TestPoint_2>>;

// Walk over a point list that keeps one point per view period: from each delivered point the
// next one delivered is the first whose tick is at least one step further on.
class TestDataPointIterator {
public:
    // The periods are clamped: measure >= 100, record >= 100 and >= measure, view >= record.
    TestDataPointIterator(const TestPointList& points, uint32_t recordPeriod, uint32_t viewPeriod,
                          int32_t measurePeriod);
    // The walk over a test's points at its periods. Where the test knows that the walk visits
    // every point, Seek and Next address the points by index.
    TestDataPointIterator(const TestData& data, uint32_t viewPeriod);

    // The step in ticks for the given periods, clamped as above.
    static uint32_t StepOf(uint32_t recordPeriod, uint32_t viewPeriod, int32_t measurePeriod);

    const TestPoint_2* First() { return StartAt(0); }
    const TestPoint_2* Next()
    {
        if (!current_)
            return nullptr;
        if (!everyPoint_)
            return NextByTick();
        if (++pos_ != points_.end())
            return &*pos_;
        current_ = false;
        return nullptr;
    }
    // Continues the walk from the point at that raw index, which the caller knows the walk visits;
    // null past the end.
    const TestPoint_2* StartAt(size_t rawIndex)
    {
        current_ = rawIndex < points_.size();
        pos_ = current_ ? points_.begin() + static_cast<std::ptrdiff_t>(rawIndex) : points_.end();
        return current_ ? &*pos_ : nullptr;
    }
    // Number of points that First and the following Next calls deliver.
    int Count() const;
    // The point delivered by the n-th Next after First (n = 0: First); null past the end.
    const TestPoint_2* Seek(int n);
    uint32_t Step() const { return step_; }
    // Raw index of the current point (the list's size after the end).
    size_t RawIndex() const { return static_cast<size_t>(pos_ - points_.begin()); }
    // Every point is visited: walk indices are raw indices.
    bool VisitsEveryPoint() const { return everyPoint_; }

private:
    const TestPoint_2* NextByTick();

    const TestPointList& points_;
    TestPointList::const_iterator pos_;
    uint32_t step_;
    bool current_ = false;
    bool everyPoint_ = false;
};
