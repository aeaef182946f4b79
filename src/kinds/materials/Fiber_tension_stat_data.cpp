#include "kinds/materials/Fiber_tension_stat_data.h"

#include "kinds/materials/Stat_value.h"
#include "results/records/Test_result_2.h"

bool FiberTensionStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const FiberTensionResult& r = test.Result.FiberTension;
    switch (valueIndex) {
    case 0:
        return TakeForce(r.MaxForcePoint, value);
    case 1:
        return TakeValue(r.SpecificLoadAtMax, value);
    case 2:
        return TakeValue(r.LengthChangeAtMax, value);
    case 3:
        return TakeValue(r.ElongAtMax, value);
    case 4:
        if (test.Result.BreakPointSet)
            value = test.Result.BreakPoint.Force;
        return test.Result.BreakPointSet;
    case 5:
        return TakeValue(r.SpecificLoadAtBreak, value);
    case 6:
        return TakeValue(r.LengthChangeAtBreak, value);
    case 7:
        return TakeValue(r.ElongAtBreak, value);
    default:
        return false;
    }
}
