/*
 * Reads a fibre tension test's values from its record by index. The force at break (index 4) comes
 * from the test's break point rather than from the kind's record, so it exists only when a break
 * point was set.
 */
#include "kinds/materials/Fiber_tension_stat_data.h"

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool FiberTensionStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const FiberTensionResult& r = test.Result.FiberTension;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.SpecificLoadAtMax, value);
    case 2:
        return TakeStatValue(r.LengthChangeAtMax, value);
    case 3:
        return TakeStatValue(r.ElongAtMax, value);
    case 4:
        return TakeStatValue(test.Result.BreakPointSet, test.Result.BreakPoint.Force, value);
    case 5:
        return TakeStatValue(r.SpecificLoadAtBreak, value);
    case 6:
        return TakeStatValue(r.LengthChangeAtBreak, value);
    case 7:
        return TakeStatValue(r.ElongAtBreak, value);
    // Indexes outside 0..7 give false.
    default:
        return false;
    }
}
