/*
 * Reads a stored belt test at 10 % strength by index: 0 is the force at the kept point, 1 the
 * stored relative elongation, 2 the raw strain there.
 */
#include "kinds/materials/Force10_pct_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Force10PctStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Force10PctResult& r = test.Result.Force10Pct;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.ForcePoint.Valid, r.ForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.ElongAtForce, value);
    case 2:
        // The raw strain is checked again against the test's own strain mode and strain stop,
        // because it is not a value Calculate already filtered.
        return TakeStatValue(r.ForcePoint.Valid && IsStrainMeasured(test.StartConfig.StrainMeasMode) &&
                                 test.Result.IsBeforeStrainStop(r.ForcePoint.Point),
                             r.ForcePoint.Point.Strain, value);
    default:
        return false;
    }
}
