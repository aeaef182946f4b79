/*
 * Gives the values of a method 24pr bending series by index: 0..3 at the maximum (force, strain,
 * position, strength), 4..7 at the break in the same order, and 8 the modulus. Each value depends
 * on its own validity flag.
 */
#include "kinds/plastics/Plastic_method24pr_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool PlasticMethod24prStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const PlasticMethod24prResult& r = test.Result.PlasticMethod24pr;
    const TestResult& result = test.Result;
    // Strain (indexes 1 and 5) counts only with a measured channel and a point before the strain
    // stop. Force and position need only the point.
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    const OptionalPoint& max = r.MaxForcePoint;
    const bool brk = result.BreakPointSet;
    switch (valueIndex) {
    case 0: return TakeStatValue(max.Valid, max.Point.Force, value);
    case 1:
        return TakeStatValue(max.Valid && measured && result.IsBeforeStrainStop(max.Point),
                             max.Point.Strain, value);
    case 2: return TakeStatValue(max.Valid, max.Point.Position, value);
    case 3: return TakeStatValue(r.StrengthAtMax.Valid, r.StrengthAtMax.Value, value);
    case 4: return TakeStatValue(brk, result.BreakPoint.Force, value);
    case 5:
        return TakeStatValue(brk && measured && result.IsBeforeStrainStop(result.BreakPoint),
                             result.BreakPoint.Strain, value);
    case 6: return TakeStatValue(brk, result.BreakPoint.Position, value);
    case 7: return TakeStatValue(r.StrengthAtBreak.Valid, r.StrengthAtBreak.Value, value);
    case 8: return TakeStatValue(r.Modulus.Valid, r.Modulus.Value, value);
    // Any index beyond 8 reports no value.
    default: return false;
    }
}
