#pragma once
#include "foundation/Test_end_points.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"

// The maximum-force point of a record searched again over the recorded points, stopping before
// the first point after the break point when one is set.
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
