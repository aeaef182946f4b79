#pragma once
#include "foundation/Test_end_points.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"

// The maximum-force point searched again over a recorded curve: cleared, then every point in
// recording order up to the break point's tick (the break point itself included) through the
// rule that keeps the first of equal maxima.
template <class R>
void RescanMaxForcePoint(R& record, const TestData& curve, const TestEndPoints& ends)
{
    MaxForcePointValid(record) = false;
    MaxForcePoint(record) = TestPoint_2();
    for (const TestPoint_2& p : curve.GetPoints()) {
        if (ends.BreakPointSet && p.Tick > ends.BreakPoint.Tick)
            break;
        TrackMaxForcePoint(record, p);
    }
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
