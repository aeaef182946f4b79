#include "kinds/plastics/Plastic_method24pr_stat_data.h"

#include "foundation/Const.h"
#include "results/records/Test_result_2.h"

namespace {

bool Take(bool valid, float v, float& value)
{
    if (valid)
        value = v;
    return valid;
}

}  // namespace

bool PlasticMethod24prStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const PlasticMethod24prResult& r = test.Result.PlasticMethod24pr;
    const TestResult& result = test.Result;
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    const OptionalPoint& max = r.MaxForcePoint;
    const bool brk = result.BreakPointSet;
    switch (valueIndex) {
    case 0: return Take(max.Valid, max.Point.Force, value);
    case 1: return Take(max.Valid && measured && result.IsBeforeStrainStop(max.Point), max.Point.Strain, value);
    case 2: return Take(max.Valid, max.Point.Position, value);
    case 3: return Take(r.StrengthAtMax.Valid, r.StrengthAtMax.Value, value);
    case 4: return Take(brk, result.BreakPoint.Force, value);
    case 5:
        return Take(brk && measured && result.IsBeforeStrainStop(result.BreakPoint), result.BreakPoint.Strain, value);
    case 6: return Take(brk, result.BreakPoint.Position, value);
    case 7: return Take(r.StrengthAtBreak.Valid, r.StrengthAtBreak.Value, value);
    case 8: return Take(r.Modulus.Valid, r.Modulus.Value, value);
    default: return false;
    }
}
