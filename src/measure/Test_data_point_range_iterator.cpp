#include "measure/Test_data_point_range_iterator.h"

TestDataPointRangeIterator::TestDataPointRangeIterator(const TestPointList& points, uint32_t recordPeriod,
                                                       uint32_t viewPeriod, int32_t measurePeriod,
                                                       const TestPoint_2* start, const uint32_t* endTick)
    : walk_(points, recordPeriod, viewPeriod, measurePeriod), start_(start), endTick_(endTick)
{
}

const TestPoint_2* TestDataPointRangeIterator::Limit(const TestPoint_2* p)
{
    return (p != nullptr && endTick_ != nullptr && p->Tick > *endTick_) ? nullptr : p;
}

const TestPoint_2* TestDataPointRangeIterator::First()
{
    if (start_ != nullptr && endTick_ != nullptr && *endTick_ < start_->Tick)
        return nullptr;
    const TestPoint_2* p = walk_.First();
    if (start_ != nullptr)
        while (p != nullptr && p->Tick < start_->Tick)
            p = walk_.Next();
    return Limit(p);
}

const TestPoint_2* TestDataPointRangeIterator::Next()
{
    return Limit(walk_.Next());
}
