/*
 * Records the optional break and strain-stop points and compares ticks against them.
 * GetStrainEndPoint picks the earlier set point, and a tie goes to the break point: stop 500 with
 * break 800 gives the stop, both at 800 gives the break.
 */
#include "foundation/Test_end_points.h"

namespace {

void SetOptional(bool& set, TestPoint_2& stored, const TestPoint_2* point)
{
    set = point != nullptr;
    if (point)
        stored = *point;
    else
        stored.Clear();
}

}  // namespace

void TestEndPoints::SetBreakPoint(const TestPoint_2* point)
{
    SetOptional(BreakPointSet, BreakPoint, point);
}

void TestEndPoints::SetStrainStopPoint(const TestPoint_2* point)
{
    SetOptional(StrainStopPointSet, StrainStopPoint, point);
}

bool TestEndPoints::IsBeforeStrainStop(const TestPoint_2& point) const
{
    return !StrainStopPointSet || point.Tick <= StrainStopPoint.Tick;
}

bool TestEndPoints::IsBeforeStrainStopIndex(const double& index) const
{
    // A fractional index of 500.5 counts as after a stop at tick 500.
    return !StrainStopPointSet || static_cast<double>(StrainStopPoint.Tick) >= index;
}

const TestPoint_2* TestEndPoints::GetStrainEndPoint() const
{
    if (StrainStopPointSet && (!BreakPointSet || StrainStopPoint.Tick < BreakPoint.Tick))
        return &StrainStopPoint;
    return BreakPointSet ? &BreakPoint : nullptr;
}
