/*
 * Maps a value index to one number of a stored GOST 4648 bending test for the series table and
 * statistics. A false return means the test has no such value. The computed values are read as
 * stored in the result. Forces, deflections and positions are read from the maximum and break
 * points, under the same rules Calculate applies.
 */
#include "kinds/plastics/Plastic_bending_gost4648_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool PlasticBendingGost4648StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const PlasticBendingGost4648Result& r = test.Result.PlasticBendingGost4648;
    const TestResult& result = test.Result;
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    const OptionalPoint& max = r.MaxForcePoint;
    const bool brk = result.BreakPointSet;
    switch (valueIndex) {
    case 0: return TakeStatValue(max.Valid, max.Point.Force, value);
    case 1:
        // The deflection at the maximum is given only when strain was measured and the maximum
        // lies before the strain stop, just as Calculate requires for the strain there.
        return TakeStatValue(max.Valid && measured && result.IsBeforeStrainStop(max.Point),
                             max.Point.Strain, value);
    case 2: return TakeStatValue(max.Valid, max.Point.Position, value);
    case 3: return TakeStatValue(r.StressAtMax, value);
    case 4: return TakeStatValue(r.StressAtMaxH, value);
    case 5: return TakeStatValue(r.StrainAtMax, value);
    case 6: return TakeStatValue(brk, result.BreakPoint.Force, value);
    case 7:
        // The break deflection follows the same rule as the deflection at the maximum.
        return TakeStatValue(brk && measured && result.IsBeforeStrainStop(result.BreakPoint),
                             result.BreakPoint.Strain, value);
    case 8: return TakeStatValue(brk, result.BreakPoint.Position, value);
    case 9: return TakeStatValue(r.StressAtBreak, value);
    case 10: return TakeStatValue(r.StressAtBreakH, value);
    case 11: return TakeStatValue(r.StrainAtBreak, value);
    case 12: return TakeStatValue(r.SetDeflectionPoint.Valid, r.SetDeflectionPoint.Point.Force, value);
    case 13: return TakeStatValue(r.SetDeflection, value);
    case 14: return TakeStatValue(r.StrainAtSetDeflection, value);
    case 15: return TakeStatValue(r.StressAtSetDeflection, value);
    case 16: return TakeStatValue(r.StressAtSetDeflectionH, value);
    case 17: return TakeStatValue(r.SetStrainPoint.Valid, r.SetStrainPoint.Point.Force, value);
    case 18: return TakeStatValue(r.SetStrain, value);
    case 19: return TakeStatValue(r.DeflectionAtSetStrain, value);
    case 20: return TakeStatValue(r.StressAtSetStrain, value);
    case 21: return TakeStatValue(r.StressAtSetStrainH, value);
    case 22: return TakeStatValue(r.Modulus, value);
    // Any index outside 0..22 has no value.
    default: return false;
    }
}
