/*
 * Gives each test's value for a GOST 4651 compression series by value index 0..33. Indexes whose
 * value lives in its own optional field of the result record are read through the kStored member
 * table. The rest are taken from the maximum, break, yield, offset-yield and specified-deformation
 * points or from the calculation settings, each behind its own validity flag. GetText answers only
 * index 34: the specimen's shape sizes followed by the height.
 */
#include "kinds/plastics/Plastic_compr_gost4651_stat_data.h"

#include <array>

#include "foundation/Const.h"
#include "kinds/Size_texts.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

namespace {

using R = PlasticComprGost4651Result;
using Member = OptionalValue R::*;
// Values stored with their own flag, by value index; null where the value is found another way.
constexpr std::array<Member, 34> kStored = {
    nullptr, nullptr, nullptr, &R::StrengthAtMax, &R::DeformAtMax, &R::RelDeformAtMax,              // 0..5
    &R::ForcePerWidthAtMax, nullptr, nullptr, nullptr, &R::StrengthAtBreak, &R::DeformAtBreak,      // 6..11
    &R::RelDeformAtBreak, &R::ForcePerWidthAtBreak, nullptr, nullptr, nullptr, &R::YieldStrength,   // 12..17
    &R::UpperYieldStrength, &R::LowerYieldStrength, nullptr, nullptr, &R::OffsetYieldStrength,      // 18..22
    &R::DeformAtYield, &R::RelDeformAtYield, &R::DeformAtUpperYield, &R::RelDeformAtUpperYield,     // 23..26
    &R::DeformAtLowerYield, &R::RelDeformAtLowerYield, nullptr, nullptr, &R::StressAtSpecifiedDeform,  // 27..31
    &R::TangentSlope, &R::Modulus,                                                                   // 32, 33
};

}  // namespace

bool PlasticComprGost4651StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const R& r = test.Result.PlasticComprGost4651;
    const TestResult& result = test.Result;
    // Strain values (indexes 1 and 8) count only when the strain channel is measured and the point
    // lies before the strain stop; otherwise they are reported as absent.
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    // The range check comes before the table lookup because kStored has exactly 34 entries. Index
    // 34, the sizes text, is served by GetText, not here.
    if (valueIndex < 0 || valueIndex >= static_cast<int>(kStored.size()))
        return false;
    // A field found through kStored is returned with its own flag. The switch below handles the
    // indexes that kStored leaves null.
    if (const OptionalValue* v = StoredStatValue(r, kStored, valueIndex))
        return TakeStatValue(*v, value);
    const OptionalPoint& max = r.MaxForcePoint;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(max.Valid, max.Point.Force, value);
    case 1:
        // For example, a valid maximum on a test without a measured strain channel still gives
        // index 0 (force) and index 2 (position), but not index 1.
        return TakeStatValue(max.Valid && measured && result.IsBeforeStrainStop(max.Point), max.Point.Strain, value);
    case 2:
        return TakeStatValue(max.Valid, max.Point.Position, value);
    case 7:
        return TakeStatValue(result.BreakPointSet, result.BreakPoint.Force, value);
    case 8:
        return TakeStatValue(result.BreakPointSet && measured && result.IsBeforeStrainStop(result.BreakPoint),
                    result.BreakPoint.Strain, value);
    case 9:
        return TakeStatValue(result.BreakPointSet, result.BreakPoint.Position, value);
    case 14:
        return TakeStatValue(r.YieldPoint.Valid, r.YieldPoint.Point.Force, value);
    case 15:
        return TakeStatValue(r.UpperYieldPoint.Valid, r.UpperYieldPoint.Point.Force, value);
    case 16:
        return TakeStatValue(r.LowerYieldPoint.Valid, r.LowerYieldPoint.Point.Force, value);
    case 20:
        // Index 20 is the offset setting the calculation used, not a measured value; index 29
        // below is likewise the Ed setting.
        return TakeStatValue(r.CalcStrParams.YieldPlasticOffset.Valid, r.CalcStrParams.YieldPlasticOffset.Value, value);
    case 21:
        return TakeStatValue(r.OffsetYieldPoint.Valid, r.OffsetYieldPoint.Point.Force, value);
    case 29:
        return TakeStatValue(r.CalcStrParams.Ed.Valid, r.CalcStrParams.Ed.Value, value);
    case 30:
        return TakeStatValue(r.SpecifiedDeformPoint.Valid, r.SpecifiedDeformPoint.Point.Force, value);
    // Indexes with a kStored member never reach the switch, so only a null slot with no case of
    // its own ends here as absent.
    default:
        return false;
    }
}

bool PlasticComprGost4651StatData::GetText(const TestResult_2& test, std::string& out, int index)
{
    // Only index 34 has a text; for any other index out is left untouched.
    if (index != 34)
        return false;
    const PlasticCompressionSpecimenStrParams& s = test.SpecimenParams.PlasticCompressionParams;
    std::string text;
    AddShapeSizesText(text, s);
    AddSizeText(text, "Высота = ", s.H0, " мм");
    // out is assigned only after the whole text has been built.
    out = text;
    return true;
}
