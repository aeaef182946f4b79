/*
 * Reads one stored ISO 1924-1 test by value index. Indexes 0 and 1 come from the maximum force
 * point itself, 2 to 6 from the calculated values, and any other index returns false.
 */
#include "kinds/materials/Iso1924_1_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool Iso1924_1StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const Iso1924_1Result& r = test.Result.Iso1924_1;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        // The raw strain counts only when strain is measured and the point comes before the test's
        // strain stop, because the deformation is frozen after it.
        return TakeStatValue(r.MaxForcePoint.Valid && IsStrainMeasured(test.StartConfig.StrainMeasMode) &&
                                 test.Result.IsBeforeStrainStop(r.MaxForcePoint.Point),
                             r.MaxForcePoint.Point.Strain, value);
    case 2:
        return TakeStatValue(r.Stretch, value);
    case 3:
        return TakeStatValue(r.TensileStrength, value);
    case 4:
        return TakeStatValue(r.TensileStress, value);
    case 5:
        return TakeStatValue(r.BreakingLength, value);
    case 6:
        return TakeStatValue(r.TensileIndex, value);
    default:
        return false;
    }
}
