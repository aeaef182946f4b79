/*
 * Builds the index of a curve's walk at its measure period once. When the walk visits every stored
 * point and ticks rise, a binary search on the end tick gives the count and the stored list is
 * indexed directly. Otherwise the walk runs once and keeps each visited point's raw index, which
 * operator[], ForEach and ForEachRun then follow.
 */
#include "results/curve/Walked_points.h"

#include <algorithm>

#include "measure/Test_data.h"
#include "measure/Test_data_point_range_iterator.h"

uint32_t WalkedPoints::ViewPeriod(const TestData& curve)
{
    // A measure period of zero or below gives a view period of 0.
    return curve.MeasurePeriod > 0 ? static_cast<uint32_t>(curve.MeasurePeriod) : 0;
}

WalkedPoints::WalkedPoints(const TestData& curve, const uint32_t* endTick) : curve_(curve), points_(curve.GetPoints())
{
    const uint32_t view = ViewPeriod(curve);
    everyPoint_ = curve.WalkVisitsEveryPoint(view);
    if (everyPoint_ && (endTick == nullptr || curve.TicksRise())) {
        // The walk stops at the first point past the end tick.
        const auto end = endTick == nullptr ? points_.end()
                                            : std::upper_bound(points_.begin(), points_.end(), *endTick,
                                                               [](uint32_t t, const TestPoint_2& p) { return t < p.Tick; });
        count_ = static_cast<int>(end - points_.begin());
        return;
    }
    // This is also reached when every point is walked but an end tick is set on ticks that do not
    // rise, since upper_bound needs ticks in order.
    everyPoint_ = false;
    rawIndex_.reserve(points_.size());
    TestDataPointRangeIterator walk(curve, view, nullptr, endTick);
    for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next())
        rawIndex_.push_back(static_cast<uint32_t>(walk.RawIndex()));
    count_ = static_cast<int>(rawIndex_.size());
}

std::optional<int> WalkedPoints::HighestForceIndex(int count) const
{
    if (!everyPoint_)
        return std::nullopt;
    return curve_.HighestForceIndex(static_cast<std::size_t>(std::max(count, 0)), false);
}
