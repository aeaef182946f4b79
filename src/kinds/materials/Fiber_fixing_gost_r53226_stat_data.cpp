/*
 * Reads a fibre fixing test's maximum force (index 0), bundle strength (index 1) or per-fibre
 * strength (index 2). The maximum counts only when its point is valid, and any other index gives
 * false.
 */
#include "kinds/materials/Fiber_fixing_gost_r53226_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool FiberFixingGostR53226StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const FiberFixingGostR53226Result& r = test.Result.FiberFixingGostR53226;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.BundleFixingStrength, value);
    case 2:
        return TakeStatValue(r.FiberFixingStrength, value);
    default:
        return false;
    }
}
