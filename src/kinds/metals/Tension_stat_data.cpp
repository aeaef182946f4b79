/*
 * Reads one value of a tension test by its index for the series table and its statistics.
 * StoredStatValue is asked first: when kStored holds a member for the index, that OptionalValue is
 * taken together with its own valid flag. Otherwise the switch reads the value from the result's
 * points, the common break point or the start settings, each with the flag that decides whether it
 * counts.
 */
#include "kinds/metals/Tension_stat_data.h"

#include <array>

#include "foundation/Const.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

namespace {

// Result values that are stored with their own flag, by value index; null where the value is
// found another way.
using Member = OptionalValue TensionResult::*;
// The order is by value index and must stay in step with kQuantities in the statistics file, which
// gives the text form for the same indices.
constexpr std::array<Member, 41> kStored = {
    nullptr, nullptr, nullptr,                                                            // 0..2
    &TensionResult::StressAtMax, &TensionResult::ElongAtMax, &TensionResult::RelElongAtMax,  // 3..5
    &TensionResult::ForcePerWidthAtMax, &TensionResult::ElongAtMaxFromZ,                  // 6, 7
    &TensionResult::PlasticElongAtMax, nullptr, nullptr, nullptr,                         // 8..11
    &TensionResult::StressAtBreak, &TensionResult::TrueStressAtBreak, &TensionResult::ElongAtBreak,  // 12..14
    &TensionResult::RelElongAtBreak, &TensionResult::ForcePerWidthAtBreak, &TensionResult::AreaReduction,  // 15..17
    &TensionResult::ElongAfterFracture, &TensionResult::ElongAtBreakFromZ,                // 18, 19
    &TensionResult::PlasticElongAtBreak, nullptr, nullptr, nullptr,                       // 20..23
    &TensionResult::PhysYieldStress, &TensionResult::UpperYieldStress, &TensionResult::LowerYieldStress,  // 24..26
    nullptr, nullptr, &TensionResult::ProofStress,                                        // 27..29
    &TensionResult::ElongAtPhysYield, &TensionResult::RelElongAtPhysYield,                // 30, 31
    &TensionResult::ElongAtUpperYield, &TensionResult::RelElongAtUpperYield,              // 32, 33
    &TensionResult::ElongAtLowerYield, &TensionResult::RelElongAtLowerYield,              // 34, 35
    &TensionResult::TangentSlope, &TensionResult::Modulus, &TensionResult::AnisotropyR,   // 36..38
    &TensionResult::HardeningN, &TensionResult::PlasticNonUniformity,                     // 39, 40
};

}  // namespace

bool TensionStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const TensionResult& r = test.Result.Tension;
    const TestResult& result = test.Result;
    // Strain values count only when the start settings' mode measured deformation.
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    if (const OptionalValue* v = StoredStatValue(r, kStored, valueIndex))
        return TakeStatValue(*v, value);
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Force, value);
    case 1:
        // The strain at the maximum also requires the point to pass IsBeforeStrainStop; force and
        // position need only a valid maximum.
        return TakeStatValue(r.MaxPointValid && measured && result.IsBeforeStrainStop(r.MaxPoint),
                             r.MaxPoint.Strain, value);
    case 2:
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Position, value);
    case 9:
        // The break point is on the common TestResult, not on the tension record.
        return TakeStatValue(result.BreakPointSet, result.BreakPoint.Force, value);
    case 10:
        return TakeStatValue(result.BreakPointSet && measured && result.IsBeforeStrainStop(result.BreakPoint),
                    result.BreakPoint.Strain, value);
    case 11:
        return TakeStatValue(result.BreakPointSet, result.BreakPoint.Position, value);
    case 21:
        return TakeStatValue(r.PhysYieldPoint.Valid, r.PhysYieldPoint.Point.Force, value);
    case 22:
        return TakeStatValue(r.UpperYieldPoint.Valid, r.UpperYieldPoint.Point.Force, value);
    case 23:
        return TakeStatValue(r.LowerYieldPoint.Valid, r.LowerYieldPoint.Point.Force, value);
    case 27: {
        float offset = 0;
        // Index 27 is the plastic offset for the test's type, not a value read from the curve.
        const bool valid = r.GetYieldPlasticOffset(test.GetTestType(), offset);
        return TakeStatValue(valid, offset, value);
    }
    case 28:
        return TakeStatValue(r.ProofPoint.Valid, r.ProofPoint.Point.Force, value);
    case 42:
        // The series table shows this value as the test speed (mm/min).
        return TakeStatValue(true, static_cast<float>(test.StartConfig.WorkSpeed), value);
    // Every null entry of kStored has its own case above, so only indices outside 0..40, apart
    // from 42, end here.
    default:
        return false;
    }
}
