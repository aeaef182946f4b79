#pragma once
#include <algorithm>

#include "foundation/Test_end_points.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"

// The point of highest force among the recorded points in recording order up to the break
// point's tick (the break point itself included): the first point, then each one whose force is
// above the kept one's (or not below it, lastOfEqual); null when there is none. The end is
// bisected where the ticks rise, else walked to; the points before it are searched through the
// curve's highest force of each block.
inline const TestPoint_2* HighestForcePoint(const TestData& curve, const TestEndPoints& ends, bool lastOfEqual)
{
    const TestPointList& points = curve.GetPoints();
    auto end = points.end();
    if (ends.BreakPointSet) {
        const uint32_t lastTick = ends.BreakPoint.Tick;
        if (curve.TicksRise())
            end = std::upper_bound(points.begin(), end, lastTick, [](uint32_t t, const TestPoint_2& p) { return t < p.Tick; });
        else
            end = std::find_if(points.begin(), end, [lastTick](const TestPoint_2& p) { return p.Tick > lastTick; });
    }
    const int index = curve.HighestForceIndex(static_cast<std::size_t>(end - points.begin()), lastOfEqual);
    return index < 0 ? nullptr : &points[static_cast<std::size_t>(index)];
}

// The maximum-force point searched again over a recorded curve: cleared, then every point in
// recording order up to the break point's tick (the break point itself included) through the
// rule that keeps the first of equal maxima.
template <class R>
void RescanMaxForcePoint(R& record, const TestData& curve, const TestEndPoints& ends)
{
    MaxForcePointValid(record) = false;
    MaxForcePoint(record) = TestPoint_2();
    if (const TestPoint_2* p = HighestForcePoint(curve, ends, false))
        TrackMaxForcePoint(record, *p);
}

// The maximum-force point of a recalculation: searched again on an attached curve, else the one
// the stored record holds.
template <class R>
void RestoreMaxForcePoint(R& record, const R& stored, const TestData* curve, const TestEndPoints& ends)
{
    if (curve != nullptr) {
        RescanMaxForcePoint(record, *curve, ends);
    } else {
        MaxForcePointValid(record) = MaxForcePointValid(stored);
        MaxForcePoint(record) = MaxForcePoint(stored);
    }
}
