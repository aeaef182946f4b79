#pragma once

#include "foundation/Tangent_line.h"
#include "foundation/Test_point_2.h"

// What the point list hands to the window that owns the test: the highlighted point and the
// operator's choices, each stored in the test's result and recalculated at once.
class ITestChartPointsOwner {
public:
    // Null: no point is highlighted.
    virtual void SetSelectedPoint(const TestPoint_2* point) = 0;
    virtual void SetManualElasticRegion(const TangentLine& region) = 0;
    virtual void SetManualYieldPoints(bool upSet, const TestPoint_2& up, bool upAuto, bool lowSet,
                                      const TestPoint_2& low, bool lowAuto) = 0;
    virtual void SetBreakPoint(bool set, const TestPoint_2& point) = 0;

protected:
    ~ITestChartPointsOwner() = default;
};
