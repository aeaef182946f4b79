/*
 * Walks a curve once with a TestDataPointRangeIterator and keeps the address of each point it
 * yields, so the walk can later be indexed.
 */
#include "results/Walked_points.h"

#include "measure/Test_data.h"
#include "measure/Test_data_point_range_iterator.h"

uint32_t WalkedPoints::ViewPeriod(const TestData& curve)
{
    // A measure period of 0 or below gives a view period of 0.
    return curve.MeasurePeriod > 0 ? static_cast<uint32_t>(curve.MeasurePeriod) : 0;
}

WalkedPoints::WalkedPoints(const TestData& curve, const uint32_t* endTick)
{
    TestDataPointRangeIterator walk(curve.GetPoints(), curve.RecordPeriod, ViewPeriod(curve), curve.MeasurePeriod,
                                    nullptr, endTick);
    for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next())
        points_.push_back(p);
}
