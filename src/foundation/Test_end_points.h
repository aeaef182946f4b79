#pragma once
#include "foundation/Test_point_2.h"

// The two optional points that end the meaningful part of a test curve: the break point (where
// the test is taken to have ended) and the strain-stop point (after which deformation values are
// no longer valid). An unset point is zeroed.
struct TestEndPoints {
    bool BreakPointSet = false;
    TestPoint_2 BreakPoint;
    bool StrainStopPointSet = false;
    TestPoint_2 StrainStopPoint;

    // A point sets the flag and is copied; null clears the flag and zeroes the point.
    void SetBreakPoint(const TestPoint_2* point);
    void SetStrainStopPoint(const TestPoint_2* point);

    // True without a strain-stop point, or when the point's tick is not after it (the stop itself counts as before).
    bool IsBeforeStrainStop(const TestPoint_2& point) const;
    // The same for a fractional tick of an interpolated point.
    bool IsBeforeStrainStopIndex(const double& index) const;
    bool IsAfterStrainStop(const TestPoint_2& point) const { return !IsBeforeStrainStop(point); }
    bool IsAfterStrainStopIndex(const double& index) const { return !IsBeforeStrainStopIndex(index); }
    // The last point up to which strain values are valid: the strain-stop point when it comes
    // strictly before the break point (or there is no break point), else the break point; null
    // when neither is set.
    const TestPoint_2* GetStrainEndPoint() const;
};
