/*
 * Computes the results of a tension test, and of the compression and sheet variants mapped to the
 * same calculation kind, from the recorded curve, the specimen sizes and the parameter copies held
 * in the result. AddPoint tracks the maximum while the test runs. Calculate rebuilds every value
 * from the kept inputs: it fits the elastic tangent, derives the strain zero, and fills the
 * maximum, yield, break and after-fracture values. It also hands the modulus, proof strength, work
 * and index values to TensionCurveEvaluation. LoadResult restores the inputs from a stored record
 * before rerunning Calculate.
 */
#include "kinds/metals/Tension_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/metals/Tension_curve_evaluation.h"
#include "kinds/metals/Tension_curve_inputs.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/curve/Calc_elongation.h"
#include "results/calc_params/Calc_params.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "results/curve/Walked_points.h"

namespace {

// The value of a slot when it parsed.
template <class T>
bool TakeSlot(const StrParamSlot<T>& slot, long double& out)
{
    // out is left untouched when the slot did not parse, so callers must go by the returned flag.
    if (!slot.Valid)
        return false;
    out = static_cast<long double>(slot.Value);
    return true;
}

}  // namespace

void TensionCalc::AddPoint(const TestPoint_2& point)
{
    // Because of >=, the last of equal maxima stays; the first point always sets the maximum.
    if (!result.MaxPointValid || point.Force >= result.MaxPoint.Force) {
        result.MaxPointValid = true;
        result.MaxPoint = point;
    }
}

void TensionCalc::PrepareParams()
{
    // Both resets run even without parameters, so a missing CalcParams leaves cleared blocks
    // rather than those of an earlier test.
    result.ResetCalcParams();
    result.ResetEndSpecimenParams();
    if (calcParams == nullptr)
        return;
    // All four blocks are taken; FindTangent later picks the one matching the
    // calculation-parameters kind.
    result.TensionParams = calcParams->TensionCalcParams;
    result.Gost11262CalcParams = calcParams->PlasticTensionGost11262CalcParams;
    result.Gost11701CalcParams = calcParams->MetalsTensionGost11701CalcParams;
    result.ComprCalcParams = calcParams->MetalsComprGost25_503CalcParams;
}

void TensionCalc::LoadResult(const TensionResult& stored)
{
    // With a curve at hand, the maximum is searched again rather than taken from the record.
    if (curve != nullptr) {
        RescanMaxPoint();
    } else {
        result.MaxPointValid = stored.MaxPointValid;
        result.MaxPoint = stored.MaxPoint;
    }
    TakeCalculationInputs(stored);
    result.PhysYieldPoint = stored.LowerYieldPoint;
    Calculate();
}

// These are the fields Calculate keeps across its Reset; everything else in the result is
// recomputed on each run.
void TensionCalc::TakeCalculationInputs(const TensionResult& from)
{
    result.Tangent = from.Tangent;
    result.PhysYieldPoint = from.PhysYieldPoint;
    result.UpperYieldPoint = from.UpperYieldPoint;
    result.LowerYieldPoint = from.LowerYieldPoint;
    result.TensionParams = from.TensionParams;
    result.Gost11262CalcParams = from.Gost11262CalcParams;
    result.Gost11701CalcParams = from.Gost11701CalcParams;
    result.ComprCalcParams = from.ComprCalcParams;
    result.EndSpecimenParams = from.EndSpecimenParams;
    result.Gost11701EndSpecimenParams = from.Gost11701EndSpecimenParams;
}

void TensionCalc::RescanMaxPoint()
{
    // Cleared first, so a missing curve, or no point found, leaves no maximum.
    result.MaxPointValid = false;
    result.MaxPoint = TestPoint_2();
    if (curve == nullptr)
        return;
    // The rule of AddPoint: the last of equal maxima.
    if (const TestPoint_2* p = HighestForcePoint(*curve, *this, true))
        AddPoint(*p);
}

int TensionCalc::TestTypeId() const
{
    return startConfig != nullptr ? startConfig->TestTypeId : -1;
}

int TensionCalc::GetSpecimenParamsKind() const
{
    const int type = TestTypeId();
    // Only test types that map to calculation kind 8 get a specimen-parameter kind; others get -1,
    // which every size switch below treats as no size.
    return TestTypeToCalcKind(type) == 8 ? TestTypeToSpecimenParamsKind(type) : -1;
}

int TensionCalc::GetCalcParamsKind() const
{
    const int type = TestTypeId();
    return TestTypeToCalcKind(type) == 8 ? TestTypeToCalcParamsKind(type) : -1;
}

bool TensionCalc::GetInitialArea(long double& area) const
{
    if (specimenParams == nullptr)
        return false;
    // Only kinds 0, 1 and 28 carry an area; e.g. a kind-14 specimen, which has only a working
    // length, yields none.
    switch (GetSpecimenParamsKind()) {
    case 0:
        return specimenParams->PlasticTensionParams.GetArea(area);
    case 1:
        return specimenParams->PlasticCompressionParams.GetArea(area);
    case 28:
        return specimenParams->LwhParams.GetArea(area);
    default:
        return false;
    }
}

bool TensionCalc::GetEndArea(long double& area) const
{
    return result.EndSpecimenParams.GetArea(area);
}

bool TensionCalc::GetInitialLength(long double& length) const
{
    if (specimenParams == nullptr)
        return false;
    switch (GetSpecimenParamsKind()) {
    case 0:
        return TakeSlot(specimenParams->PlasticTensionParams.L0, length);
    case 1:
        // For the compression specimen, the initial height serves as the initial length.
        return TakeSlot(specimenParams->PlasticCompressionParams.H0, length);
    case 14:
        return TakeSlot(specimenParams->WLenParams.WLen, length);
    case 28:
        return specimenParams->LwhParams.GetInitialLength(length);
    default:
        return false;
    }
}

bool TensionCalc::GetInitialWidth(long double& width) const
{
    if (specimenParams == nullptr)
        return false;
    switch (GetSpecimenParamsKind()) {
    case 0:
        return specimenParams->PlasticTensionParams.GetWidth(width);
    case 12:
        return TakeSlot(specimenParams->WidthParams.Width, width);
    case 15:
        return TakeSlot(specimenParams->SheetParams.Width, width);
    default:
        return false;
    }
}

bool TensionCalc::GetEndLength(long double& length) const
{
    return TakeSlot(result.EndSpecimenParams.L0, length);
}

int TensionCalc::GetElongDet() const
{
    const int type = TestTypeId();
    return TestTypeToCalcKind(type) == 8 ? result.GetElongDet(type) : -1;
}

TensionCurveInputs TensionCalc::TakeInputs() const
{
    TensionCurveInputs in;
    in.TestTypeId = TestTypeId();
    in.CalcParamsKind = GetCalcParamsKind();
    // startConfig is used without a check; Calculate returns before this point when it is null.
    in.StrainMeasured = IsStrainMeasured(startConfig->StrainMeasMode);
    in.Period = startConfig->DeviceCountPeriod;
    in.S0Valid = GetInitialArea(in.S0);
    in.SkValid = GetEndArea(in.Sk);
    in.L0Valid = GetInitialLength(in.L0);
    in.B0Valid = GetInitialWidth(in.B0);
    in.LkValid = GetEndLength(in.Lk);
    in.ElongDet = GetElongDet();
    return in;
}

void TensionCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const TensionCurveInputs in = TakeInputs();
    // Every value is computed afresh from what the record keeps as input: the maximum, the tangent's
    // window, the yield points, the parameter copies and the sizes after the test.
    const TensionResult kept = result;
    result.Reset();
    result.MaxPointValid = kept.MaxPointValid;
    result.MaxPoint = kept.MaxPoint;
    TakeCalculationInputs(kept);
    // The fit and the zero are dropped so that, if FindTangent fails, nothing from an earlier run
    // feeds the elongations.
    result.Tangent.Clear();
    zeroKnown_ = false;
    zero_ = 0;

    // Order matters: the modulus line and the zero come from the tangent, and FindZero must run
    // before the values that subtract zero_.
    FindTangent(in);
    TensionCurveEvaluation evaluation(in, curve, *this, result);
    evaluation.FindModulusLine();
    if (result.Tangent.Valid) {
        result.TangentSlope.Set(result.Tangent.K);
        // zero_ is the strain where the line crosses zero force; e.g. for force = K·strain + B
        // with K 2000 and B −100, it is 100 / 2000 = 0.05.
        zeroKnown_ = result.Tangent.GetX(zero_, 0);
    }
    FindZero(in);
    MaxForceValues(in);
    YieldValues(in);
    BreakValues(in);
    AfterFractureValues(in);
    evaluation.FindProofStrength();
    evaluation.FindModulus();
    evaluation.FindWork();
    evaluation.FindGost11701Indices();
}

void TensionCalc::FindTangent(const TensionCurveInputs& in)
{
    // Needs a maximum, a measured strain channel and a curve; otherwise no tangent is fitted.
    if (!result.MaxPointValid || !in.StrainMeasured || curve == nullptr)
        return;
    TangentLine& tangent = result.Tangent;
    if (tangent.Automatic) {
        tangent.Reset();
        MaxAngleMinSkoTangentCalc search;
        // The automatic search takes its modulus settings from the block of the
        // calculation-parameters kind; any kind other than 17, 18 and 20 uses the general tension
        // block.
        switch (in.CalcParamsKind) {
        case 17:
            result.Gost11262CalcParams.GetModulusCalcParams(search.Params);
            break;
        case 18:
            result.Gost11701CalcParams.GetModulusCalcParams(search.Params);
            break;
        case 20:
            result.ComprCalcParams.GetModulusCalcParams(search.Params);
            break;
        default:
            result.TensionParams.GetModulusCalcParams(search.Params);
            break;
        }
        if (!search.Params.IsComplete())
            return;
        // The search ends at the strain stop when it comes before the maximum, else at the
        // maximum.
        const TestPoint_2& end = StrainStopPointSet && StrainStopPoint.Tick < result.MaxPoint.Tick
                                     ? StrainStopPoint
                                     : result.MaxPoint;
        if (search.Calculate(curve, true, &end)) {
            tangent = search.Result;
            tangent.Automatic = true;
        }
        return;
    }
    // The operator's window, in order and not beyond the strain stop.
    int32_t i1 = std::min(tangent.FirstIndex, tangent.LastIndex);
    int32_t i2 = std::max(tangent.FirstIndex, tangent.LastIndex);
    if (StrainStopPointSet) {
        const int32_t s = curve->IndexByTick(StrainStopPoint.Tick, WalkedPoints::ViewPeriod(*curve));
        i1 = std::min(i1, s);
        i2 = std::min(i2, s);
    }
    // A window read from a damaged file may span more points than an int counts.
    const int64_t count = static_cast<int64_t>(i2) - i1 + 1;
    // A negative index leaves the tangent unfitted.
    if (i1 < 0 || i2 < 0 || count > INT32_MAX)
        return;
    MaxAngleTangentCalcParams params;
    params.NumOfPoints = static_cast<int32_t>(count);
    TangentLine fitted;
    if (!MaxAngleTangentCalc(params).FitWindow(curve, true, i1, fitted))
        return;
    tangent.Set(fitted.K, fitted.B);
    tangent.FirstIndex = i1;
    tangent.LastIndex = i2;
    tangent.Automatic = false;
}

void TensionCalc::FindZero(const TensionCurveInputs& in)
{
    // Only a positive zero is looked up on the curve, and only up to the strain end point when
    // there is one.
    if (!zeroKnown_ || !(zero_ > 0) || curve == nullptr)
        return;
    const TestPoint_2* end = GetStrainEndPoint();
    TestPoint_4 point;
    if (curve->InterpolateAtStrainInRange(zero_, point, in.Period, nullptr, end != nullptr ? &end->Tick : nullptr))
        result.ZeroPoint.Set(point);
}

void TensionCalc::ApplyElongationRule(const TensionCurveInputs& in, float d, float f, OptionalValue& fromZ,
                                      OptionalValue& plastic, OptionalValue& chosen) const
{
    // fromZ is d − zero_; e.g. d 12.4 and zero 0.4 give 12.0. The plastic value further subtracts
    // the elastic part the tangent gives for force f.
    if (zeroKnown_) {
        SetNonNegative(fromZ, static_cast<long double>(d) - zero_);
        float elastic = 0;
        if (fromZ.Valid && result.Tangent.GetXIncrement(elastic, f))
            SetNonNegative(plastic, static_cast<long double>(d) - zero_ - elastic);
    }
    // ElongDet picks the reported value: 0 the raw strain, 1 from the zero, 2 plastic; any other
    // leaves chosen as it was.
    switch (in.ElongDet) {
    case 0:
        if (std::isfinite(d))
            chosen.Set(d);
        break;
    case 1:
        chosen = fromZ;
        break;
    case 2:
        chosen = plastic;
        break;
    default:
        break;
    }
}

void TensionCalc::MaxForceValues(const TensionCurveInputs& in)
{
    if (!result.MaxPointValid)
        return;
    const TestPoint_2& max = result.MaxPoint;
    if (in.S0Valid)
        SetQuotient(result.StressAtMax, max.Force, in.S0);
    // Elongations come only from points the strain channel recorded before its stop.
    if (in.StrainMeasured && IsBeforeStrainStop(max))
        ApplyElongationRule(in, max.Strain, max.Force, result.ElongAtMaxFromZ, result.PlasticElongAtMax,
                            result.ElongAtMax);
    if (result.ElongAtMax.Valid && in.L0Valid)
        SetQuotient(result.RelElongAtMax, result.ElongAtMax.Value, in.L0, 100);
    if (in.HasB0())
        SetQuotient(result.ForcePerWidthAtMax, max.Force, in.B0);
}

void TensionCalc::YieldValues(const TensionCurveInputs& in)
{
    // Binds each yield marker to its three output slots so one loop serves all three yield points.
    struct Yield {
        const TensionResult::Marker& marker;
        OptionalValue& stress;
        OptionalValue& elong;
        OptionalValue& relElong;
    };
    const Yield yields[] = {
        {result.PhysYieldPoint, result.PhysYieldStress, result.ElongAtPhysYield, result.RelElongAtPhysYield},
        {result.UpperYieldPoint, result.UpperYieldStress, result.ElongAtUpperYield, result.RelElongAtUpperYield},
        {result.LowerYieldPoint, result.LowerYieldStress, result.ElongAtLowerYield, result.RelElongAtLowerYield},
    };
    // Stresses need no strain channel, so they are set even when the elongations below are
    // skipped.
    for (const Yield& y : yields)
        if (y.marker.Valid && in.S0Valid)
            SetQuotient(y.stress, y.marker.Point.Force, in.S0);
    for (const Yield& y : yields) {
        if (!y.marker.Valid || !in.StrainMeasured || !IsBeforeStrainStop(y.marker.Point))
            continue;
        float elong = 0;
        // The marker's elongation follows ElongDet, using the tangent and zero found earlier; a
        // point it cannot yield is skipped.
        if (!CalcElongation(elong, in.ElongDet, y.marker.Point, &result.Tangent, zeroKnown_, zero_))
            continue;
        y.elong.Set(elong);
        if (in.L0Valid)
            SetQuotient(y.relElong, elong, in.L0, 100);
    }
}

void TensionCalc::BreakValues(const TensionCurveInputs& in)
{
    if (!BreakPointSet)
        return;
    const TestPoint_2& brk = BreakPoint;
    if (in.S0Valid)
        SetQuotient(result.StressAtBreak, brk.Force, in.S0);
    // The true stress divides by the area measured after fracture rather than the initial one.
    if (in.SkValid)
        SetQuotient(result.TrueStressAtBreak, brk.Force, in.Sk);
    if (in.StrainMeasured && IsBeforeStrainStop(brk))
        ApplyElongationRule(in, brk.Strain, brk.Force, result.ElongAtBreakFromZ, result.PlasticElongAtBreak,
                            result.ElongAtBreak);
    if (result.ElongAtBreak.Valid && in.L0Valid)
        SetQuotient(result.RelElongAtBreak, result.ElongAtBreak.Value, in.L0, 100);
    if (in.HasB0())
        SetQuotient(result.ForcePerWidthAtBreak, brk.Force, in.B0);
}

void TensionCalc::AfterFractureValues(const TensionCurveInputs& in)
{
    // Only when the final area does not exceed the initial one; e.g. S0 20 and Sk 12 give (20 −
    // 12) / 20 · 100 = 40.
    if (in.S0Valid && in.SkValid && in.S0 > 0 && !(in.Sk > in.S0))
        SetQuotient(result.AreaReduction, in.S0 - in.Sk, in.S0, 100);
    // Only when the final length is at least the initial one; e.g. L0 50 and Lk 58 give 16.
    if (in.L0Valid && in.LkValid && in.L0 > 0 && !(in.L0 > in.Lk))
        SetQuotient(result.ElongAfterFracture, in.Lk - in.L0, in.L0, 100);
    const int type = in.TestTypeId;
    // For these test types, a valid elongation after fracture replaces the break elongation with
    // the measured Lk − L0, and the relative value with ElongAfterFracture.
    if ((type == 45 || type == 49 || type == 81 || type == 82) && result.ElongAfterFracture.Valid) {
        // Reset first, so a non-finite difference leaves the break elongation invalid instead of
        // holding the curve's value.
        result.ElongAtBreak = OptionalValue();
        result.ElongAtBreak.SetIfFinite(static_cast<double>(in.Lk - in.L0));  // the measured elongation, mm
        result.RelElongAtBreak = result.ElongAfterFracture;
    }
}
