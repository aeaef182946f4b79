/*
 * Evaluates a recorded tension curve against straight lines and writes each finding into the
 * borrowed TensionResult. The constructor reads the strain end point's tick once, and EndTick
 * hands it to every interpolation and intersection as the upper bound of the walk. FindModulus
 * reads the ModulusLine that FindModulusLine sets, so the latter must run first; FindProofStrength
 * and FindWork read the tangent and zero point already stored in the record. Each step returns
 * early when an input is missing, without writing its targets.
 */
#include "kinds/metals/Tension_curve_evaluation.h"

#include <cmath>

#include "foundation/Test_end_points.h"
#include "measure/Test_data.h"
#include "results/curve/Break_work_calc.h"
#include "results/records/Tension_result.h"
#include "results/curve/Walked_points.h"

TensionCurveEvaluation::TensionCurveEvaluation(const TensionCurveInputs& inputs, const TestData* curve,
                                               const TestEndPoints& ends, TensionResult& result)
    : in_(inputs), curve_(curve), ends_(ends), r_(result)
{
    // Without a strain end point hasEnd_ stays false, and EndTick then passes null in place of an
    // end tick.
    if (const TestPoint_2* end = ends_.GetStrainEndPoint()) {
        hasEnd_ = true;
        endTick_ = end->Tick;
    }
}

float TensionCurveEvaluation::DeformationOf(long double l0, float percent)
{
    // Example: L0 = 50 mm and 0.2 % give 50 × 0.2 × 0.01 = 0.1 mm.
    return static_cast<float>(l0 * percent * 0.01L);
}

float TensionCurveEvaluation::GaugeLengthOf(long double l0, float percent)
{
    // Example: L0 = 50 mm and 10 % give (0.1 + 1) × 50 = 55 mm, the gauge length stretched by that
    // per cent.
    return static_cast<float>((0.01L * percent + 1) * l0);
}

const uint32_t* TensionCurveEvaluation::EndTick() const
{
    // Points at the member, so the pointer stays usable as long as the evaluation lives.
    return hasEnd_ ? &endTick_ : nullptr;
}

bool TensionCurveEvaluation::PointAtDeformation(float deformation, TestPoint_4& out) const
{
    // A non-finite deformation is refused before the curve is searched.
    return std::isfinite(deformation) &&
           curve_->InterpolateAtStrainInRange(deformation, out, in_.Period, nullptr, EndTick());
}

namespace {

// The value when it is a finite 32-bit float; otherwise the value stays invalid.
void SetIfFinite(OptionalValue& out, long double value)
{
    out.SetIfFinite(static_cast<double>(value));
}

}  // namespace

void TensionCurveEvaluation::FindModulusLine()
{
    const PlasticTensionGost11262CalcStrParams& g = r_.Gost11262CalcParams;
    // For any kind other than 17, or with the secant switched off, the modulus uses the tangent as
    // it is.
    if (in_.CalcParamsKind != 17 || !g.ModuleGost9550) {
        r_.ModulusLine = r_.Tangent;
        return;
    }
    // With the secant chosen but an input missing, ModulusLine is not written here.
    if (curve_ == nullptr || !in_.StrainMeasured || !in_.HasL0() || !g.e1.Valid || !g.e2.Valid)
        return;
    // e1 and e2 are per cent of L0: L0 = 50, e1 = 0.1 and e2 = 0.3 give x1 = 0.05 mm and x2 = 0.15
    // mm.
    const float x1 = DeformationOf(in_.L0, g.e1.Value);
    const float x2 = DeformationOf(in_.L0, g.e2.Value);
    TestPoint_4 p1, p2;
    // Each point is stored on its own, so the record can hold one secant point even when no line
    // can be drawn.
    if (PointAtDeformation(x1, p1))
        r_.Gost9550Point1.Set(p1);
    if (PointAtDeformation(x2, p2))
        r_.Gost9550Point2.Set(p2);
    if (r_.Gost9550Point1.Valid && r_.Gost9550Point2.Valid)
        r_.ModulusLine.SetThroughPoints(x1, p1.Force, x2, p2.Force);
}

void TensionCurveEvaluation::FindProofStrength()
{
    float offset = 0;
    // A tangent that does not rise has no elastic part to offset.
    if (curve_ == nullptr || !r_.Tangent.Valid || !(r_.Tangent.K > 0) || !in_.HasL0() ||
        !r_.GetYieldPlasticOffset(in_.TestTypeId, offset))
        return;
    const float dx = DeformationOf(in_.L0, offset);
    // Lowering B by dx·K moves the line right by dx: K = 1000, L0 = 50 and a 0.2 % offset give dx
    // = 0.1 mm and B lowered by 100.
    const float dF = dx * r_.Tangent.K;
    const TangentLine shifted(r_.Tangent.K, r_.Tangent.B - dF);
    if (!std::isfinite(dx) || !std::isfinite(shifted.B))
        return;
    // The offset line lies below the elastic part, so the search starts there (at the tangent's
    // window, else at the zero point) and ends where the strain stops being valid: the first
    // crossing is the proof point; the fracture drop beyond the end is never taken for it.
    TestPoint_2 start;
    bool hasStart = false;
    // FirstIndex is a decimated index at the view period, so it is read back through that same
    // period.
    if (r_.Tangent.FirstIndex >= 0) {
        start = curve_->GetDecimatedPoint(r_.Tangent.FirstIndex, WalkedPoints::ViewPeriod(*curve_));
        hasStart = true;
    } else if (r_.ZeroPoint.Valid) {
        // A negative zero tick is clamped to 0 before it is converted to the unsigned tick.
        start.Tick = static_cast<uint32_t>(r_.ZeroPoint.Point.Tick > 0 ? r_.ZeroPoint.Point.Tick : 0);
        hasStart = true;
    }
    TestPoint_4 proof;
    // When there is no crossing inside the range, ProofPoint and ProofStress are left unset.
    if (!curve_->IntersectLineInRange(shifted, proof, in_.Period, hasStart ? &start : nullptr, EndTick()))
        return;
    r_.ProofPoint.Set(proof);
    // The stress needs a nonzero S0; the proof point is stored even without it.
    if (in_.S0Valid && in_.S0 != 0)
        SetIfFinite(r_.ProofStress, proof.Force / in_.S0);
}

void TensionCurveEvaluation::FindModulus()
{
    const TangentLine& line = r_.ModulusLine;
    // L0·K/S0 turns force per mm of deformation into stress per unit strain: K = 2000, L0 = 50 and
    // S0 = 20 give 5000. A zero slope is accepted and gives 0.
    if (line.Valid && in_.HasS0() && in_.HasL0() && line.K >= 0)
        SetIfFinite(r_.Modulus, in_.L0 * line.K / in_.S0);
}

int TensionCurveEvaluation::BreakWorkDet() const
{
    // The method of the copy that is stored with the test, so that a recalculation from the file
    // chooses the same work: GOST 25.503 compression has its own, the GOST 11262 and GOST 11701
    // settings have none.
    switch (in_.CalcParamsKind) {
    case 17:
    case 18:
        return -1;
    case 20:
        return r_.ComprCalcParams.BreakWorkDet;
    default:
        return r_.TensionParams.BreakWorkDet;
    }
}

void TensionCurveEvaluation::FindWork()
{
    if (curve_ == nullptr)
        return;
    // Work is counted from the zero point's tick, else from tick 0.
    const double startTick = r_.ZeroPoint.Valid ? r_.ZeroPoint.Point.Tick : 0;
    BreakWorkCalc work;
    // Each optional input goes in as null when it is not valid.
    work.Calculate(curve_, in_.ElongDet, BreakWorkDet(), true, r_.MaxPointValid ? &r_.MaxPoint : nullptr,
                   ends_.BreakPointSet ? &ends_.BreakPoint : nullptr, &startTick,
                   r_.Tangent.Valid ? &r_.Tangent : nullptr);
    // All four values are copied whatever the calculator reached, so earlier values in the record
    // are always replaced.
    r_.WorkToMax = work.WorkToMax;
    r_.WorkMaxToBreak = work.WorkMaxToBreak;
    r_.WorkToBreak = work.Total;
    r_.Work = work.Result;
}

void TensionCurveEvaluation::FindGost11701Indices()
{
    // Only kind 18 has these indices; for every other kind the three values are not written.
    if (in_.CalcParamsKind != 18)
        return;
    FindAnisotropy();
    FindHardening();
    FindNonUniformity();
}

void TensionCurveEvaluation::FindAnisotropy()
{
    const FloatParam& d2 = r_.Gost11701CalcParams.e2;
    const ExtendedParam& b2 = r_.Gost11701EndSpecimenParams.b2;
    if (!in_.HasL0() || !in_.HasB0() || !d2.Valid || !b2.Valid || !(b2.Value > 0))
        return;
    const long double l2 = GaugeLengthOf(in_.L0, d2.Value);
    // Example: B0 = 20, b2 = 18, L0 = 80 and e2 = 20 % give l2 = 96, lg(20/18) = 0.0458 and
    // lg(18·96/1600) = lg 1.08 = 0.0334, so R ≈ 1.37.
    SetIfFinite(r_.AnisotropyR, std::log10(in_.B0 / b2.Value) / std::log10(b2.Value * l2 / (in_.B0 * in_.L0)));
}

void TensionCurveEvaluation::FindHardening()
{
    const FloatParam& d1 = r_.Gost11701CalcParams.e1;
    const FloatParam& d2 = r_.Gost11701CalcParams.e2;
    if (curve_ == nullptr || !in_.StrainMeasured || !in_.HasL0() || !d1.Valid || !d2.Valid)
        return;
    TestPoint_4 p1, p2;
    if (PointAtDeformation(DeformationOf(in_.L0, d1.Value), p1))
        r_.Gost11701Point1.Set(p1);
    if (PointAtDeformation(DeformationOf(in_.L0, d2.Value), p2))
        r_.Gost11701Point2.Set(p2);
    if (!r_.Gost11701Point1.Valid || !r_.Gost11701Point2.Valid)
        return;
    const long double l0 = in_.L0;
    const long double l1 = GaugeLengthOf(l0, d1.Value);
    const long double l2 = GaugeLengthOf(l0, d2.Value);
    const long double f1 = p1.Force;
    const long double f2 = p2.Force;
    // Example: L0 = 50, e1 = 10 %, e2 = 20 % (l1 = 55, l2 = 60), f1 = 1000 and f2 = 1100 give
    // numerator −0.0414 − 0.0378 = −0.0792 and denominator lg 0.0414 − lg 0.0792 = −0.2817, so n ≈
    // 0.281. Equal or zero deformations give a non-finite result, which is not stored.
    SetIfFinite(r_.HardeningN, (std::log10(f1) - std::log10(f2) - std::log10(l2 / l1)) /
                                 (std::log10(std::log10(l1 / l0)) - std::log10(std::log10(l2 / l0))));
}

void TensionCurveEvaluation::FindNonUniformity()
{
    const MetalsTensionGost11701EndSpecimenStrParams& e = r_.Gost11701EndSpecimenParams;
    if (!in_.B0Valid || !e.b1.Valid || !e.bmin.Valid || !e.bmax.Valid)
        return;
    // Example: bmax = 19.2, bmin = 18.8, B0 = 20 and b1 = 18 give 0.4 / 2 × 100 = 20 %. A b1 equal
    // to B0 gives a non-finite result, which is not stored.
    SetIfFinite(r_.PlasticNonUniformity, (e.bmax.Value - e.bmin.Value) / (in_.B0 - e.b1.Value) * 100);
}
