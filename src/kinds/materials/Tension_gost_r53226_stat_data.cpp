/*
 * Supplies the nonwovens tension values for a series. Six result values repeat in three groups
 * (every test, then only specimens cut along, then only those cut across), followed by three
 * density values read from the specimen. A test outside a group, a value whose flag is off, or a
 * density of the other density type gives false, so it adds nothing to that value.
 */
#include "kinds/materials/Tension_gost_r53226_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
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
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.BreakLoadPerWidth, value);
    case 2: {
        // The deformation is frozen after the strain stop.
        const TestResult& t = test.Result;
        // Raw strain at the break point, taken only when strain is measured and the point is not
        // past the strain stop.
        return TakeStatValue(t.BreakPointSet && IsStrainMeasured(test.StartConfig.StrainMeasMode) &&
                                 t.IsBeforeStrainStop(t.BreakPoint),
                             t.BreakPoint.Strain, value);
    }
    case 3:
        return TakeStatValue(r.ElongAtBreak, value);
    case 4:
        return TakeStatValue(r.BreakWork, value);
    case 5:
        return TakeStatValue(r.SpecificBreakLoad, value);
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
        // The group comes from the index: 13 is group 2, value 1, which is the breaking load per
        // width of specimens cut across.
        const int group = valueIndex / kGroupSize;
        const int dir = test.SpecimenParams.Common.SpecimenDir;
        // Group 0 takes every direction; groups 1 and 2 skip tests cut the other way.
        if ((group == 1 && dir != kAlong) || (group == 2 && dir != kAcross))
            return false;
        return GroupValue(test, value, valueIndex % kGroupSize);
    }
    switch (valueIndex) {
    case 18:
        return TakeStatValue(s.DensityType == 1 && s.SurfDensity.Valid, static_cast<float>(s.SurfDensity.Value), value);
    case kNumOfFibersIndex:
        return TakeStatValue(s.DensityType == 2 && s.NumOfFibers.Valid, static_cast<float>(s.NumOfFibers.Value),
                             value);
    case 20:
        return TakeStatValue(s.DensityType == 2 && s.LinDensity.Valid, static_cast<float>(s.LinDensity.Value), value);
    default:
        return false;
    }
}

bool TensionGostR53226StatData::GetCount(const TestResult_2& test, int& out, int index)
{
    const TensionGostR53226SpecimenStrParams& s = test.SpecimenParams.TensionGostR53226Params;
    // Only index 19, and only for density type 2, where the thread count applies.
    if (index != kNumOfFibersIndex || s.DensityType != 2 || !s.NumOfFibers.Valid)
        return false;
    out = s.NumOfFibers.Value;
    return true;
}

bool TensionGostR53226StatData::GetText(const TestResult_2& test, std::string& text, int index)
{
    int count = 0;
    if (!GetCount(test, count, index))
        return false;
    // Written as a plain integer, with no unit or number format.
    text = std::to_string(count);
    return true;
}
