#include "kinds/materials/Fiber_fixing_gost_r53226_stat_data.h"

#include "kinds/materials/Stat_value.h"
#include "results/records/Test_result_2.h"

bool FiberFixingGostR53226StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const FiberFixingGostR53226Result& r = test.Result.FiberFixingGostR53226;
    switch (valueIndex) {
    case 0:
        return TakeForce(r.MaxForcePoint, value);
    case 1:
        return TakeValue(r.BundleFixingStrength, value);
    case 2:
        return TakeValue(r.FiberFixingStrength, value);
    default:
        return false;
    }
}
