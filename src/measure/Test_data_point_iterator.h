#pragma once
#include <cstdint>
#include <deque>

#include "foundation/Test_point_2.h"

// The recorded points of a test in recording order. A deque: appending never moves stored
// points and costs amortised O(1), and raw indices are O(1).
using TestPointList = std::deque<TestPoint_2>;

// Walk over a point list that keeps one point per view period: from each delivered point the
// next one delivered is the first whose tick is at least one step further on.
class TestDataPointIterator {
public:
    // The periods are clamped: measure >= 100, record >= 100 and >= measure, view >= record.
    TestDataPointIterator(const TestPointList& points, uint32_t recordPeriod, uint32_t viewPeriod,
                          int32_t measurePeriod);

    const TestPoint_2* First();
    const TestPoint_2* Next();
    // Number of points that First and the following Next calls deliver.
    int Count() const;
    // The point delivered by the n-th Next after First (n = 0: First); null past the end.
    const TestPoint_2* Seek(int n);
    uint32_t Step() const { return step_; }

private:
    const TestPointList& points_;
    TestPointList::const_iterator pos_;
    uint32_t step_;
    bool current_ = false;
};
