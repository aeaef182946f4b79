#pragma once
#include <algorithm>

#include "foundation/Test_end_points.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"

// The point of highest force among the recorded points in recording order up to the break
// point's tick (the break point itself included): the first point, then each one whose force is
// above the kept one's (or not below it, lastOfEqual); null when there is none. One pass: where
// the ticks rise the end is bisected and each stored run is searched for its highest force without
// a branch, the point of it looked up only when it beats the kept one.
inline const TestPoint_2* HighestForcePoint(const TestData& curve, const TestEndPoints& ends, bool lastOfEqual)
{
    const TestPointList& points = curve.GetPoints();
    auto it = points.begin();
    auto end = points.end();
    const bool bounded = ends.BreakPointSet;
    const uint32_t lastTick = ends.BreakPoint.Tick;
    if (it == end || (bounded && it->Tick > lastTick))
        return nullptr;
    const TestPoint_2* best = &*it;
    float highest = it->Force;
    if (!curve.TicksRise()) {
        for (++it; it != end; ++it) {
            if (bounded && it->Tick > lastTick)
                break;
            const float force = it->Force;
            if (lastOfEqual ? force >= highest : force > highest) {
                highest = force;
                best = &*it;
            }
        }
        return best;
    }
    if (bounded)
        end = std::upper_bound(it, end, lastTick, [](uint32_t t, const TestPoint_2& p) { return t < p.Tick; });
    ForEachStoredRun(it + 1, static_cast<std::size_t>(end - it - 1), [&](const TestPoint_2* p, std::size_t n) {
        // The run's highest force in eight maxima side by side, so that no comparison waits for
        // the one before it: the highest of them is the same whatever order they are taken in.
        constexpr std::size_t lanes = 8;
        float high8[lanes];
        std::fill(high8, high8 + lanes, highest);
        std::size_t at = 0;
        for (; at + lanes <= n; at += lanes)
            for (std::size_t k = 0; k < lanes; ++k)
                high8[k] = p[at + k].Force > high8[k] ? p[at + k].Force : high8[k];
        for (; at < n; ++at)
            high8[0] = p[at].Force > high8[0] ? p[at].Force : high8[0];
        float high = highest;
        for (const float h : high8)
            high = h > high ? h : high;
        // Of equal forces the first is above the kept one, and the last not below it.
        if (lastOfEqual) {
            for (std::size_t i = n; i-- > 0;)
                if (p[i].Force == high) {
                    highest = p[i].Force;
                    best = p + i;
                    return;
                }
        } else if (high > highest) {
            std::size_t i = 0;
            while (!(p[i].Force == high))
                ++i;
            highest = p[i].Force;
            best = p + i;
        }
    });
    return best;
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
