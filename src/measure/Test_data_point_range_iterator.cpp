/*
 * Limits the point walk to a tick range. First places the inner walk at the first delivered point
 * whose tick is not below the start point's tick, and Limit turns any point past the end tick into
 * null. When every point is visited and ticks rise, the start is found with lower_bound over the
 * raw list instead of stepping from the head.
 */
#include "measure/Test_data_point_range_iterator.h"

#include <algorithm>

#include "measure/Test_data.h"

TestDataPointRangeIterator::TestDataPointRangeIterator(const TestPointList& points, uint32_t recordPeriod,
                                                       uint32_t viewPeriod, int32_t measurePeriod,
                                                       const TestPoint_2* start, const uint32_t* endTick)
    : points_(points), walk_(points, recordPeriod, viewPeriod, measurePeriod), start_(start), endTick_(endTick)
{
}

TestDataPointRangeIterator::TestDataPointRangeIterator(const TestData& data, uint32_t viewPeriod,
                                                       const TestPoint_2* start, const uint32_t* endTick)
    : points_(data.GetPoints()), walk_(data, viewPeriod), start_(start), endTick_(endTick)
{
    bisectStart_ = walk_.VisitsEveryPoint() && data.TicksRise();
}

const TestPoint_2* TestDataPointRangeIterator::First()
{
    // An end tick before the start tick is an empty range; the walk is left unpositioned.
    if (start_ != nullptr && endTick_ != nullptr && *endTick_ < start_->Tick)
        return nullptr;
    if (start_ != nullptr && bisectStart_) {
        const uint32_t tick = start_->Tick;
        // First point with tick not below the start tick; e.g. ticks 0, 10, 20 and start tick 15
        // give raw index 2.
        const auto at = std::lower_bound(points_.begin(), points_.end(), tick,
                                         [](const TestPoint_2& p, uint32_t t) { return p.Tick < t; });
        return Limit(walk_.StartAt(static_cast<size_t>(at - points_.begin())));
    }
    const TestPoint_2* p = walk_.First();
    // The start point itself need not be one the walk delivers, so the first delivered point at or
    // after its tick is taken.
    if (start_ != nullptr)
        while (p != nullptr && p->Tick < start_->Tick)
            p = walk_.Next();
    return Limit(p);
}
