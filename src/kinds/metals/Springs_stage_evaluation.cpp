/*
 * Locates the control point of each spring loading stage on the recorded curve, starting from the
 * start of the loading, and fills that stage's force, deflection and height. SpringLoad selects
 * what controls a stage: a given force (0), a given deflection (1) or a given height (2). The
 * other two values are derived from the interpolated point. The free height and the SpringLength
 * sign turn strains into heights.
 */
#include "kinds/metals/Springs_stage_evaluation.h"

#include <cmath>

#include "drive/procedures/Springs_gost16118_result_base.h"
#include "drive/procedures/Springs_gost16118_test_params_base.h"
#include "drive/procedures/Springs_gost16118_test_str_params_base.h"
#include "foundation/Units_of_measurement.h"
#include "measure/Test_data.h"

namespace {

using Typed = SpringsGost16118TestStrParamsBase;
// Tables of the five per-stage settings, indexed by stage − 1; the loop reads only their Valid
// flags through them.
constexpr FloatParam Typed::*kForces[] = {&Typed::Force1, &Typed::Force2, &Typed::Force3, &Typed::Force4,
                                          &Typed::Force5};
constexpr FloatParam Typed::*kStrains[] = {&Typed::Strain1, &Typed::Strain2, &Typed::Strain3, &Typed::Strain4,
                                           &Typed::Strain5};
constexpr FloatParam Typed::*kHeights[] = {&Typed::Height1, &Typed::Height2, &Typed::Height3, &Typed::Height4,
                                           &Typed::Height5};

// A non-finite value leaves the slot as it was rather than storing NaN or infinity.
void SetFinite(OptionalValue& out, float value)
{
    if (std::isfinite(value))
        out.Set(value);
}

}  // namespace

void EvaluateSpringStages(SpringsGost16118ResultBase& result, const SpringsGost16118TestStrParamsBase& typed,
                          const SpringsGost16118TestParamsBase& plain, const TestData& curve, uint32_t viewPeriod,
                          bool heightValid, float height, SpringLength length)
{
    // Without the start of the loading there is no origin for the deflections, so no stage is
    // evaluated.
    if (!result.LoadStartPointValid)
        return;
    const TestPoint_2& start = result.LoadStartPoint;
    const float s0 = start.Strain;
    // −1 for a shortening spring, +1 for a growing one; e.g. free height 50 and strain 8 give a
    // height of 50 − 8 = 42 when it shortens.
    const float sign = static_cast<float>(length);
    for (int k = 1; k <= SpringsGost16118ResultBase::MaxStages; ++k) {
        // Stage 1 is always tried; later stages only while k is within NumOfStages.
        if (k > 1 && plain.NumOfStages < k)
            break;
        const std::size_t i = static_cast<std::size_t>(k - 1);
        TestPoint_4 point;
        bool found = false;
        float force = 0, deflection = 0, stageHeight = 0;
        switch (plain.SpringLoad) {
        case 0: {
            if (!(typed.*kForces[i]).Valid || !ForceUnitInRange(typed.ForceUnit))
                continue;
            force = plain.GetForce(k);
            found = curve.InterpolateAtForceInRange(force, point, viewPeriod, &start, nullptr);
            deflection = point.Strain - s0;
            stageHeight = height + sign * point.Strain;
            break;
        }
        case 1: {
            if (!(typed.*kStrains[i]).Valid)
                continue;
            deflection = plain.GetStrain(k);
            found = curve.InterpolateAtStrainInRange(deflection + s0, point, viewPeriod, &start, nullptr);
            force = point.Force;
            stageHeight = height + sign * point.Strain;
            break;
        }
        case 2: {
            if (!heightValid || !(typed.*kHeights[i]).Valid)
                continue;
            stageHeight = plain.GetHeight(k);
            // Inverts the height rule: free height 50, target 42 and shortening give (−1)(42 − 50)
            // = 8. A negative or NaN deflection means the target is on the wrong side of the free
            // height, and the stage is skipped.
            deflection = sign * (stageHeight - height);
            if (!(deflection >= 0))
                continue;
            found = curve.InterpolateAtStrainInRange(deflection, point, viewPeriod, &start, nullptr);
            force = point.Force;
            break;
        }
        default:
            // An unknown control mode ends the whole evaluation, not only this stage.
            return;
        }
        if (!found)
            continue;
        result.StagePoints[i].Set(point);
        SetFinite(result.StageForces[i], force);
        SetFinite(result.StageDeflections[i], deflection);
        // Heights are written only when a free height is known; otherwise they would be offsets
        // from zero.
        if (heightValid)
            SetFinite(result.StageHeights[i], stageHeight);
    }
}
