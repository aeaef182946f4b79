#pragma once
#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

// The series values that bending of laminated wood and of particle boards record alike, by value
// index: 0 Pmax, 1 the bending strength, 2 amax, 3 P1, 4 P2, 5 a1, 6 a2 (false for any other
// index). The deflections count only when measured and not after the strain stop.
template <class Result>
bool TakeBoardBendingStatValue(const TestResult_2& test, const Result& r, float& value, int valueIndex)
{
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.BendingStrength, value);
    case 2:
        return TakeStatValue(r.MaxForcePoint.Valid && measured && test.Result.IsBeforeStrainStop(r.MaxForcePoint.Point),
                             r.MaxForcePoint.Point.Strain, value);
    case 3:
        return TakeStatValue(r.ModulusPoint1.Valid, r.ModulusPoint1.Point.Force, value);
    case 4:
        return TakeStatValue(r.ModulusPoint2.Valid, r.ModulusPoint2.Point.Force, value);
    case 5:
        return TakeStatValue(r.ModulusPoint1.Valid && measured &&
                                 test.Result.IsBeforeStrainStopIndex(r.ModulusPoint1.Point.Tick),
                             r.ModulusPoint1.Point.Strain, value);
    case 6:
        return TakeStatValue(r.ModulusPoint2.Valid && measured &&
                                 test.Result.IsBeforeStrainStopIndex(r.ModulusPoint2.Point.Tick),
                             r.ModulusPoint2.Point.Strain, value);
    default:
        return false;
    }
}
