#include "kinds/materials/Iso1924_1_stat_data.h"

#include "foundation/Const.h"
#include "kinds/materials/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Iso1924_1StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Iso1924_1Result& r = test.Result.Iso1924_1;
    switch (valueIndex) {
    case 0:
        return TakeForce(r.MaxForcePoint, value);
    case 1: {
        const bool counts = r.MaxForcePoint.Valid && IsStrainMeasured(test.StartConfig.StrainMeasMode) &&
                            test.Result.IsBeforeStrainStop(r.MaxForcePoint.Point);
        if (counts)
            value = r.MaxForcePoint.Point.Strain;
        return counts;
    }
    case 2:
        return TakeValue(r.Stretch, value);
    case 3:
        return TakeValue(r.TensileStrength, value);
    case 4:
        return TakeValue(r.TensileStress, value);
    case 5:
        return TakeValue(r.BreakingLength, value);
    case 6:
        return TakeValue(r.TensileIndex, value);
    default:
        return false;
    }
}
