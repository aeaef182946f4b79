#pragma once
#include <cstdint>

#include "measure/Test_data_point_iterator.h"

// The same walk limited to a tick range: from a start point's tick (optional) up to an end
// tick (optional, inclusive).
class TestDataPointRangeIterator {
public:
    TestDataPointRangeIterator(const TestPointList& points, uint32_t recordPeriod, uint32_t viewPeriod,
                               int32_t measurePeriod, const TestPoint_2* start, const uint32_t* endTick);

    const TestPoint_2* First();
    const TestPoint_2* Next();

private:
    const TestPoint_2* Limit(const TestPoint_2* p);

    TestDataPointIterator walk_;
    const TestPoint_2* start_;
    const uint32_t* endTick_;
};
