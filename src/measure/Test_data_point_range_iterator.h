#pragma once
#include <cstddef>
#include <cstdint>

#include "measure/Test_data_point_iterator.h"

// The same walk limited to a tick range: from a start point's tick (optional) up to an end
// tick (optional, inclusive).
class TestDataPointRangeIterator {
public:
    TestDataPointRangeIterator(const TestPointList& points, uint32_t recordPeriod, uint32_t viewPeriod,
                               int32_t measurePeriod, const TestPoint_2* start, const uint32_t* endTick);
    // Over a test's points at its periods. Where every point is visited and the ticks rise, the
    // start is found by bisection instead of a walk from the head.
    TestDataPointRangeIterator(const TestData& data, uint32_t viewPeriod, const TestPoint_2* start,
                               const uint32_t* endTick);

    const TestPoint_2* First();
    const TestPoint_2* Next() { return Limit(walk_.Next()); }
    // Raw index of the current point.
    size_t RawIndex() const { return walk_.RawIndex(); }

private:
    const TestPoint_2* Limit(const TestPoint_2* p) const
    {
        return (p != nullptr && endTick_ != nullptr && p->Tick > *endTick_) ? nullptr : p;
    }

    const TestPointList& points_;
    TestDataPointIterator walk_;
    const TestPoint_2* start_;
    const uint32_t* endTick_;
    bool bisectStart_ = false;
};
