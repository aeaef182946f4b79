/*
 * Computes, for the Nerith bending kind, a tangent to the curve and the point where it crosses
 * zero, the fracture moment, stress and stress-intensity factor at the break point, and the works
 * along the curve. PrepareParams resets the result and copies the tension calculation parameters.
 * LoadResult takes the maximum from a rescanned curve or the record, plus the stored tangent and
 * parameters, then calls Calculate. Calculate runs in this order: tangent, zero point, fracture
 * values, works. The works come last because they use the tangent and the zero point.
 */
#include "kinds/metals/Nerith_bending_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/curve/Break_work_calc.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// The abscissa of every line and area of this kind is the crosshead position, not the strain.
constexpr bool kOverStrain = false;

}  // namespace

void NerithBendingCalc::PrepareParams()
{
    result.ResetCalcParams();
    result.ResetEndSpecimenParams();
    // Without calculation parameters the tension parameters stay as reset.
    if (calcParams != nullptr)
        result.TensionParams = calcParams->TensionCalcParams;
}

// Needs a non-null curve; LoadResult checks this before calling.
void NerithBendingCalc::RescanMaxPoint()
{
    RescanMaxForcePoint(result, *curve, *this);
}

void NerithBendingCalc::LoadResult(const NerithBendingResult& stored)
{
    if (curve != nullptr) {
        RescanMaxPoint();
    } else {
        result.MaxPointValid = stored.MaxPointValid;
        result.MaxPoint = stored.MaxPoint;
    }
    result.Tangent = stored.Tangent;
    result.TensionParams = stored.TensionParams;
    result.EndSpecimenParams = stored.EndSpecimenParams;
    Calculate();
}

void NerithBendingCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    result.Tangent.Clear();
    if (result.MaxPointValid) {
        FindTangent();
        if (result.Tangent.Valid) {
            result.TangentSlope.SetIfFinite(result.Tangent.K);
            float x0 = 0;
            // The zero point is interpolated on the curve at the tangent's zero crossing, and only
            // when that crossing lies at a positive position.
            if (result.Tangent.GetX(x0, 0) && x0 > 0 && curve != nullptr) {
                TestPoint_4 zero;
                if (curve->InterpolateAtPosition(x0, zero, startConfig->DeviceCountPeriod))
                    result.ZeroPoint.Set(zero);
            }
        }
    }
    FractureValues();
    FindWork();
}

void NerithBendingCalc::FindTangent()
{
    if (curve == nullptr)
        return;
    TangentLine& tangent = result.Tangent;
    // The automatic search runs only with complete modulus parameters. A failed search leaves the
    // cleared tangent as it is, and a success marks the result automatic again.
    if (tangent.Automatic) {
        MaxAngleMinSkoTangentCalc search;
        result.TensionParams.GetModulusCalcParams(search.Params);
        if (search.Params.IsComplete() && search.Calculate(curve, kOverStrain, &result.MaxPoint)) {
            tangent = search.Result;
            tangent.Automatic = true;
        }
        return;
    }
    // The manual window may be given in either order; for example, first 40 and last 10 give i1 =
    // 10, i2 = 40 and 31 points.
    const int32_t i1 = std::min(tangent.FirstIndex, tangent.LastIndex);
    const int32_t i2 = std::max(tangent.FirstIndex, tangent.LastIndex);
    // A window read from a damaged file may span more points than an int counts.
    const int64_t count = static_cast<int64_t>(i2) - i1 + 1;
    // A negative start or an oversized window leaves the tangent unfitted.
    if (i1 < 0 || count > INT32_MAX)
        return;
    MaxAngleTangentCalcParams params;
    params.NumOfPoints = static_cast<int32_t>(count);
    TangentLine fitted;
    if (!MaxAngleTangentCalc(params).FitWindow(curve, kOverStrain, i1, fitted))
        return;
    // The window is stored back in ascending order.
    tangent.Set(fitted.K, fitted.B);
    tangent.FirstIndex = i1;
    tangent.LastIndex = i2;
    tangent.Automatic = false;
}

void NerithBendingCalc::FractureValues()
{
    const NerithBendingSpecimenStrParams& s = specimenParams->NerithBendingParams;
    if (!BreakPointSet || !s.Lever.Valid)
        return;
    // Example: lever 0.1 and a break force of 500 give 50, and a valid lever moment of 2 raises it
    // to 52.
    long double moment = s.Lever.Value * BreakPoint.Force;
    if (s.LeverMoment.Valid)
        moment += s.LeverMoment.Value;
    result.FractureMoment.SetIfFinite(static_cast<double>(moment));
    long double a = 0;
    if (!result.FractureMoment.Valid || !result.GetEndCrackLength(a) || !s.Height.Valid || !s.Width.Valid)
        return;
    const float h = static_cast<float>(s.Height.Value);
    const float b = static_cast<float>(s.Width.Value);
    // The crack must be shorter than the height. NaN sizes fail these comparisons and stop here.
    if (!(a < h) || !(h > 0) || !(b > 0))
        return;
    const long double mf = result.FractureMoment.Value;
    const long double ligament = h - a;
    // Stress = M / (b·(h−a)²/6); for example, h = 10, a = 4, b = 6 give a divisor of 36, so M = 72
    // gives 2.
    SetQuotient(result.FractureStress, mf, ligament * b * ligament / 6);
    // Single edge crack under pure bending: the geometry function over the ligament's share.
    const long double w = static_cast<long double>(b) * h * h / 6;
    // θ = π·a/(2h); for example, a crack of half the height gives π/4.
    const float theta = static_cast<float>(std::numbers::pi_v<long double> * a * 0.5L / h);
    const long double s1 = 1 - std::sin(static_cast<long double>(theta));
    const long double s4 = s1 * s1 * s1 * s1;
    const long double root = std::sqrt(std::tan(static_cast<long double>(theta)) * 0.002L * h);
    // K = √(tan θ·0.002·h)·(M/W)·(0.199·(1−sin θ)⁴ + 0.923) / cos θ, where W = b·h²/6.
    SetQuotient(result.StressIntensityFactor, root * (mf / w) * (0.199L * s4 + 0.923L),
                std::cos(static_cast<long double>(theta)));
}

void NerithBendingCalc::FindWork()
{
    if (curve == nullptr)
        return;
    // Work is counted from the zero point's tick when one was found, else from tick 0.
    const double startTick = result.ZeroPoint.Valid ? result.ZeroPoint.Point.Tick : 0;
    BreakWorkCalc work;
    // The maximum, the break point and the tangent are each passed only when valid, and null
    // otherwise.
    work.Calculate(curve, result.TensionParams.ElongDet, result.TensionParams.BreakWorkDet, kOverStrain,
                   result.MaxPointValid ? &result.MaxPoint : nullptr, BreakPointSet ? &BreakPoint : nullptr,
                   &startTick, result.Tangent.Valid ? &result.Tangent : nullptr);
    result.WorkToMax = work.WorkToMax;
    result.WorkMaxToBreak = work.WorkMaxToBreak;
    result.WorkToBreak = work.Total;
    result.Work = work.Result;
}
