/*
 * Reads one value of a bending test by index for the series statistics; a false result leaves the
 * value unset.
 */
#include "kinds/metals/Bending_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool BendingStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const BendingResult& r = test.Result.Bending;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Force, value);
    case 1:
        return TakeStatValue(r.BendingStrength, value);
    case 2:
        // The strain at the maximum counts only with measured strain and only before the strain
        // stop, after which the deformation is frozen.
        return TakeStatValue(r.MaxPointValid && IsStrainMeasured(test.StartConfig.StrainMeasMode) &&
                                 test.Result.IsBeforeStrainStop(r.MaxPoint),
                             r.MaxPoint.Strain, value);
    case 3:
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Position, value);
    default:
        return false;
    }
}
