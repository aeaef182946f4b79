/*
 * Maps a value index to one number of a GOST 270 rubber tension test for the series statistics. It
 * returns false and leaves the output untouched when the value is not set.
 */
#include "kinds/materials/Rubber_tension_gost270_stat_data.h"

#include "results/records/Test_result_2.h"

namespace {

// Writes value only when the flag is valid, so a failed read never overwrites the caller's
// variable.
bool Take(bool valid, long double v, float& value)
{
    if (valid)
        value = static_cast<float>(v);
    return valid;
}

bool Take(const OptionalValue& v, float& value)
{
    return Take(v.Valid, v.Value, value);
}

}  // namespace

bool RubberTensionGost270StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const RubberTensionGost270Result& r = test.Result.RubberTensionGost270;
    const PlasticTensionSpecimenStrParams& s = test.SpecimenParams.PlasticTensionParams;
    // Width and thickness are read only for shape 0; for any other shape, indices 11 and 12 yield
    // nothing.
    const bool rect = s.SpecimenShape == 0;
    switch (valueIndex) {
    case 0: return Take(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1: return Take(r.ConditionalStrength, value);
    case 2: return Take(r.TrueStrength, value);
    case 3: return Take(r.Elongation, value);
    case 4: return Take(r.RelElongation, value);
    // The break point is kept in the common test result, not in the kind's own record.
    case 5: return Take(test.Result.BreakPointSet, test.Result.BreakPoint.Force, value);
    case 6: return Take(r.BreakPointStrength, value);
    case 7: return Take(r.BreakPointTrueStrength, value);
    case 8: return Take(r.BreakPointElongation, value);
    case 9: return Take(r.BreakPointRelElongation, value);
    case 10: return Take(r.RelResidualElongation, value);
    case 11: return Take(rect && s.RectShape.Width.Valid, s.RectShape.Width.Value, value);
    case 12: return Take(rect && s.RectShape.Thickness.Valid, s.RectShape.Thickness.Value, value);
    default: return false;
    }
}
