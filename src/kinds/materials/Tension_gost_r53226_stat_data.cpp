#include "kinds/materials/Tension_gost_r53226_stat_data.h"

#include "foundation/Const.h"
#include "kinds/materials/Stat_value.h"
#include "results/records/Test_result_2.h"

namespace {

constexpr int kGroupSize = 6;
constexpr int kAlong = 1;
constexpr int kAcross = 2;

// Value k (0..5) of the group over every test.
bool GroupValue(const TestResult_2& test, float& value, int k)
{
    const TensionGostR53226Result& r = test.Result.TensionGostR53226;
    switch (k) {
    case 0:
        return TakeForce(r.MaxForcePoint, value);
    case 1:
        return TakeValue(r.BreakLoadPerWidth, value);
    case 2: {
        // The deformation is frozen after the strain stop.
        const TestResult& t = test.Result;
        const bool counts = t.BreakPointSet && IsStrainMeasured(test.StartConfig.StrainMeasMode) &&
                            t.IsBeforeStrainStop(t.BreakPoint);
        if (counts)
            value = t.BreakPoint.Strain;
        return counts;
    }
    case 3:
        return TakeValue(r.ElongAtBreak, value);
    case 4:
        return TakeValue(r.BreakWork, value);
    case 5:
        return TakeValue(r.SpecificBreakLoad, value);
    default:
        return false;
    }
}

}  // namespace

bool TensionGostR53226StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    if (valueIndex < 0 || valueIndex >= kValueCount)
        return false;
    const TensionGostR53226SpecimenStrParams& s = test.SpecimenParams.TensionGostR53226Params;
    if (valueIndex < 3 * kGroupSize) {
        const int group = valueIndex / kGroupSize;
        const int dir = test.SpecimenParams.Common.SpecimenDir;
        if ((group == 1 && dir != kAlong) || (group == 2 && dir != kAcross))
            return false;
        return GroupValue(test, value, valueIndex % kGroupSize);
    }
    if (valueIndex == 18 && s.DensityType == 1 && s.SurfDensity.Valid) {
        value = static_cast<float>(s.SurfDensity.Value);
        return true;
    }
    if (valueIndex == kNumOfFibersIndex && s.DensityType == 2 && s.NumOfFibers.Valid) {
        value = static_cast<float>(s.NumOfFibers.Value);
        return true;
    }
    if (valueIndex == 20 && s.DensityType == 2 && s.LinDensity.Valid) {
        value = static_cast<float>(s.LinDensity.Value);
        return true;
    }
    return false;
}

bool TensionGostR53226StatData::GetText(const TestResult_2& test, std::string& text, int index)
{
    const TensionGostR53226SpecimenStrParams& s = test.SpecimenParams.TensionGostR53226Params;
    if (index != kNumOfFibersIndex || s.DensityType != 2 || !s.NumOfFibers.Valid)
        return false;
    text = std::to_string(s.NumOfFibers.Value);
    return true;
}
