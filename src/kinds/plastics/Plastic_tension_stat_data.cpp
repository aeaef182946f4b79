/*
 * Serves one plastics tension value of a test to the series table and its statistics rows.
 * GetValue splits the index into a direction group and one of nine slots, then reads the stored
 * PlasticTension record or the test's break point. It returns false whenever the source value is
 * not valid, so such a test adds nothing for that index. GetText gives only the sizes text.
 */
#include "kinds/plastics/Plastic_tension_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "kinds/metals/Tension_texts.h"
#include "results/records/Test_result_2.h"

bool PlasticTensionStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    if (valueIndex < 0 || valueIndex >= kValueCount)
        return false;
    // 9..17 only for specimens cut along (direction 1), 18..26 only across (direction 2).
    const int direction = valueIndex / 9;
    if (direction != 0 && test.SpecimenParams.Common.SpecimenDir != direction)
        return false;
    const PlasticTensionResult& r = test.Result.PlasticTension;
    const TestResult& result = test.Result;
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    const TestPoint_2& max = r.MaxForcePoint.Point;
    const TestPoint_2& brk = result.BreakPoint;
    switch (valueIndex % 9) {
    case 0: return TakeStatValue(r.MaxForcePoint.Valid, max.Force, value);
    case 1: return TakeStatValue(r.StrengthAtMax.Valid, r.StrengthAtMax.Value, value);
    case 2:
        // The deformation at the maximum counts only when strain was measured and the maximum lies
        // before the strain stop.
        return TakeStatValue(r.MaxForcePoint.Valid && measured && result.IsBeforeStrainStop(max),
                             max.Strain, value);
    case 3: return TakeStatValue(r.ElongAtMax.Valid, r.ElongAtMax.Value, value);
    case 4: return TakeStatValue(result.BreakPointSet, brk.Force, value);
    case 5: return TakeStatValue(r.StrengthAtBreak.Valid, r.StrengthAtBreak.Value, value);
    case 6: return TakeStatValue(result.BreakPointSet && measured && result.IsBeforeStrainStop(brk), brk.Strain, value);
    case 7: return TakeStatValue(r.ElongAtBreak.Valid, r.ElongAtBreak.Value, value);
    default: return TakeStatValue(r.Modulus.Valid, r.Modulus.Value, value);
    }
}

bool PlasticTensionStatData::GetText(const TestResult_2& test, std::string& text, int index)
{
    return index == kSizesIndex && FormatTensionInitialSizes(test, text);
}
