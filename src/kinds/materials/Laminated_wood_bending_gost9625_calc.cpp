/*
 * Computes the laminated wood bending results from the specimen sizes, the stored settings and,
 * when one is attached, the curve. PrepareParams copies the settings into the record. Calculate
 * then derives the strength and, from two interpolated curve points, the modulus. LoadResult
 * rebuilds the maximum, or takes the stored points, before calling Calculate.
 */
#include "kinds/materials/Laminated_wood_bending_gost9625_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/curve/Walked_points.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// A coefficient counts only when it is flagged valid and lies in 0..1, so k·Pmax stays between 0
// and Pmax.
bool IsFraction(const FloatParam& k)
{
    return k.Valid && k.Value >= 0 && k.Value <= 1;
}

}  // namespace

void LaminatedWoodBendingGost9625Calc::PrepareParams()
{
    result.ResetParams();
    if (calcParams != nullptr)
        result.CalcStrParams = calcParams->LaminatedWoodBendingGost9625CalcParams;
}

void LaminatedWoodBendingGost9625Calc::Calculate()
{
    // Without specimen sizes or a start configuration no value is touched, and the record keeps
    // what it had.
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const LaminatedWoodBendingSpecimenStrParams& s = specimenParams->LaminatedWoodBendingParams;
    // The span only has to be valid, while width and thickness must pass IsSize.
    const bool sizes = IsSize(s.Width.Valid, s.Width.Value) && IsSize(s.Thickness.Valid, s.Thickness.Value) &&
                       s.Distance.Valid;
    const long double b = s.Width.Value, h = s.Thickness.Value, l = s.Distance.Value;
    // An unset K leaves the formulas unscaled.
    const long double K = s.K.Valid ? s.K.Value : 1.0L;
    // The line is cleared on every pass, so it is only present when this pass sets the modulus
    // again.
    result.ModulusLine.Reset();

    // For example, Pmax 1000, l 100, K 1, b 50 and h 10 give 3·1000·100·0.5 / (50·100) = 30.
    if (result.MaxForcePoint.Valid && sizes)
        SetQuotient(result.BendingStrength, 3 * static_cast<long double>(result.MaxForcePoint.Point.Force) * l * K * 0.5L,
                    b * h * h);

    const LaminatedWoodBendingGost9625CalcStrParams& p = result.CalcStrParams;
    if (curve != nullptr) {
        // Both points are cleared before the search, so a failed interpolation leaves them invalid
        // rather than stale.
        result.ModulusPoint1 = OptionalPoint4();
        result.ModulusPoint2 = OptionalPoint4();
        if (result.MaxForcePoint.Valid && IsFraction(p.k1) && IsFraction(p.k2)) {
            const float pmax = result.MaxForcePoint.Point.Force;
            const float p1 = static_cast<float>(p.k1.Value * pmax);
            const float p2 = static_cast<float>(p.k2.Value * pmax);
            const TestPoint_2* end = GetStrainEndPoint();
            // The search stops at the strain end point when there is one, and otherwise covers the
            // whole curve.
            const uint32_t* endTick = end != nullptr ? &end->Tick : nullptr;
            const uint32_t view = WalkedPoints::ViewPeriod(*curve);
            result.ModulusPoint1.Valid =
                curve->InterpolateAtForceInRange(p1, result.ModulusPoint1.Point, view, nullptr, endTick);
            result.ModulusPoint2.Valid =
                curve->InterpolateAtForceInRange(p2, result.ModulusPoint2.Point, view, nullptr, endTick);
        }
    }

    const TestPoint_4& m1 = result.ModulusPoint1.Point;
    const TestPoint_4& m2 = result.ModulusPoint2.Point;
    // Equal strains would make the denominator zero, so the modulus is skipped in that case.
    if (!result.ModulusPoint1.Valid || !result.ModulusPoint2.Valid || !IsStrainMeasured(startConfig->StrainMeasMode) ||
        !sizes || m1.Strain == m2.Strain)
        return;
    // For example, l 100, P2 − P1 400, K 1, b 50, h 10 and a2 − a1 0.5 give 1e6·400·0.25 /
    // (50·1000·0.5) = 4000.
    SetQuotient(result.Modulus, l * l * l * (static_cast<long double>(m2.Force) - m1.Force) * K * 0.25L,
                b * h * h * h * (static_cast<long double>(m2.Strain) - m1.Strain));
    result.ModulusLine.SetThroughPoints(m1.Strain, m1.Force, m2.Strain, m2.Force);
}

void LaminatedWoodBendingGost9625Calc::LoadResult(const LaminatedWoodBendingGost9625Result& stored)
{
    if (curve != nullptr) {
        RescanMaxForcePoint(result, *curve, *this);
    } else {
        result.MaxForcePoint = stored.MaxForcePoint;
        result.ModulusPoint1 = stored.ModulusPoint1;
        result.ModulusPoint2 = stored.ModulusPoint2;
    }
    // The settings are restored before Calculate, which reads k1 and k2 from them.
    result.CalcStrParams = stored.CalcStrParams;
    Calculate();
}
