#include "kinds/plastics/Plastic_bending_gost4648_stat_data.h"

#include "foundation/Const.h"
#include "results/records/Test_result_2.h"

namespace {

bool Take(bool valid, float v, float& value)
{
    if (valid)
        value = v;
    return valid;
}

bool Take(const OptionalValue& v, float& value)
{
    return Take(v.Valid, v.Value, value);
}

}  // namespace

bool PlasticBendingGost4648StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const PlasticBendingGost4648Result& r = test.Result.PlasticBendingGost4648;
    const TestResult& result = test.Result;
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    const OptionalPoint& max = r.MaxForcePoint;
    const bool brk = result.BreakPointSet;
    switch (valueIndex) {
    case 0: return Take(max.Valid, max.Point.Force, value);
    case 1: return Take(max.Valid && measured && result.IsBeforeStrainStop(max.Point), max.Point.Strain, value);
    case 2: return Take(max.Valid, max.Point.Position, value);
    case 3: return Take(r.StressAtMax, value);
    case 4: return Take(r.StressAtMaxH, value);
    case 5: return Take(r.StrainAtMax, value);
    case 6: return Take(brk, result.BreakPoint.Force, value);
    case 7:
        return Take(brk && measured && result.IsBeforeStrainStop(result.BreakPoint), result.BreakPoint.Strain, value);
    case 8: return Take(brk, result.BreakPoint.Position, value);
    case 9: return Take(r.StressAtBreak, value);
    case 10: return Take(r.StressAtBreakH, value);
    case 11: return Take(r.StrainAtBreak, value);
    case 12: return Take(r.SetDeflectionPoint.Valid, r.SetDeflectionPoint.Point.Force, value);
    case 13: return Take(r.SetDeflection, value);
    case 14: return Take(r.StrainAtSetDeflection, value);
    case 15: return Take(r.StressAtSetDeflection, value);
    case 16: return Take(r.StressAtSetDeflectionH, value);
    case 17: return Take(r.SetStrainPoint.Valid, r.SetStrainPoint.Point.Force, value);
    case 18: return Take(r.SetStrain, value);
    case 19: return Take(r.DeflectionAtSetStrain, value);
    case 20: return Take(r.StressAtSetStrain, value);
    case 21: return Take(r.StressAtSetStrainH, value);
    case 22: return Take(r.Modulus, value);
    default: return false;
    }
}
