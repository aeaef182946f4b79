/*
 * Calculates tension of plastics (kind 0) for every specimen kind that this calculation serves.
 * Points feed the maximum and a chord between strains of 0.1 % and 0.3 % of L0. Calculate derives
 * the strengths, the elongations in percent and the chord modulus from these points and from the
 * area and length of the test type's specimen block. AddPoint serves a running test, while
 * RescanCurve and LoadResult serve a recalculation from the attached curve. GetArea and
 * GetInitialLength supply the only divisors, and each rejects sizes that are not finite and above
 * 0.
 */
#include "kinds/plastics/Plastic_tension_calc.h"

#include <cmath>

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// A size the calculation may divide by.
bool UsableDivisor(bool valid, long double value)
{
    // value > 0 also rejects zero and negatives, and isfinite rejects NaN and infinities.
    return valid && std::isfinite(value) && value > 0;
}

template <class T>
bool TakeSlot(const StrParamSlot<T>& slot, long double& out)
{
    // Only the slot's flag is checked here; the size itself is checked later by UsableDivisor.
    if (!slot.Valid)
        return false;
    out = static_cast<long double>(slot.Value);
    return true;
}

}  // namespace

int PlasticTensionCalc::GetSpecimenParamsKind() const
{
    if (startConfig == nullptr)
        return -1;
    const int type = startConfig->TestTypeId;
    // The specimen kind is given only when the test type's calculation kind is 0; otherwise -1,
    // which leaves both the area and the length unset.
    return TestTypeToCalcKind(type) == 0 ? TestTypeToSpecimenParamsKind(type) : -1;
}

bool PlasticTensionCalc::GetArea(long double& S0) const
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return false;
    const AllSpecimenParams& s = *specimenParams;
    const int type = startConfig->TestTypeId;
    long double area = 0;
    bool valid = false;
    // Each case takes the area from the block of its own specimen kind; a kind not listed gives no
    // area.
    switch (GetSpecimenParamsKind()) {
    case 0: valid = s.PlasticTensionParams.GetArea(area); break;
    case 1: valid = s.PlasticCompressionParams.GetArea(area); break;
    case 2: valid = s.PlasticBendingParams.GetInitialArea(area, type); break;
    case 6: valid = s.PlasticCutParams.GetInitialArea(area, type); break;
    case 22: valid = s.WoodShearParams.GetInitialArea(area); break;
    case 23: valid = s.En205Params.GetInitialArea(area); break;
    case 25: valid = s.DiameterParams.GetInitialArea(area); break;
    case 26: valid = s.WidthLengthParams.GetInitialArea(area); break;
    case 28: valid = s.LwhParams.GetInitialArea(area); break;
    case 30: valid = s.LaminatedWoodShearParams.GetInitialArea(area); break;
    case 31: valid = s.WtParams.GetInitialArea(area); break;
    case 34: valid = s.AdhesionToBaseGost26589Params.GetInitialArea(area); break;
    case 35: valid = s.AdhesionAreaParams.GetInitialArea(area); break;
    case 37: valid = s.WtlParams.GetInitialArea(area); break;
    case 38: valid = s.LenParams.GetInitialArea(area); break;
    case 39: valid = s.AdhesivesShearIso10123Params.GetInitialArea(area); break;
    default: break;
    }
    // The area is written out only when it can be divided by; otherwise S0 is left unchanged.
    if (!UsableDivisor(valid, area))
        return false;
    S0 = area;
    return true;
}

bool PlasticTensionCalc::GetInitialLength(long double& L0) const
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return false;
    const AllSpecimenParams& s = *specimenParams;
    long double length = 0;
    bool valid = false;
    // Kinds 0 and 1 take L0 or H0 directly from their slots. A kind without a length gives no
    // elongation and no modulus.
    switch (GetSpecimenParamsKind()) {
    case 0: valid = TakeSlot(s.PlasticTensionParams.L0, length); break;
    case 1: valid = TakeSlot(s.PlasticCompressionParams.H0, length); break;
    case 28: valid = s.LwhParams.GetInitialLength(length); break;
    case 36: valid = s.WlParams.GetInitialLength(length); break;
    case 37: valid = s.WtlParams.GetInitialLength(length); break;
    case 38: valid = s.LenParams.GetInitialLength(length); break;
    default: break;
    }
    if (!UsableDivisor(valid, length))
        return false;
    L0 = length;
    return true;
}

bool PlasticTensionCalc::StrainUsable(long double& l0) const
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return false;
    // Chord points need both a measured strain channel and a usable L0.
    return IsStrainMeasured(startConfig->StrainMeasMode) && GetInitialLength(l0);
}

void PlasticTensionCalc::AddPoint(const TestPoint_2& point)
{
    long double l0 = 0;
    // This is evaluated for each point from the current settings.
    const bool usable = StrainUsable(l0);
    TrackPoint(point, usable, l0);
}

void PlasticTensionCalc::TrackPoint(const TestPoint_2& point, bool strainUsable, long double l0)
{
    TrackMaxForcePoint(result, point);
    // After the second chord point only the maximum moves.
    if (!strainUsable || result.ModulusPoint2.Valid)
        return;
    // The strain in percent of L0 as a 32-bit float, against the two chord thresholds.
    const double x = static_cast<float>(point.Strain / l0 * 100);
    if (!result.ModulusPoint1.Valid) {
        // The chord points are the first points at 0.1 % and then at 0.3 %. With L0 = 50 mm, 0.05
        // mm of strain gives 0.1 % and 0.15 mm gives 0.3 %. Because of the else branch, the point
        // that takes point 1 is never also point 2, even if it already lies past 0.3 %.
        if (x >= 0.1)
            result.ModulusPoint1.Set(point);
    } else if (!result.ModulusPoint2.Valid && x >= 0.3) {
        result.ModulusPoint2.Set(point);
    }
}

void PlasticTensionCalc::RescanCurve()
{
    // Only the maximum is cleared here; LoadResult resets the whole record before calling this.
    result.MaxForcePoint = OptionalPoint();
    if (curve == nullptr)
        return;
    long double l0 = 0;
    const bool usable = StrainUsable(l0);
    for (const TestPoint_2& p : curve->GetPoints()) {
        // Points after the break tick are not scanned; the loop stops at the first of them.
        if (BreakPointSet && p.Tick > BreakPoint.Tick)
            break;
        TrackPoint(p, usable, l0);
    }
}

void PlasticTensionCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const bool strainMeasured = IsStrainMeasured(startConfig->StrainMeasMode);
    long double s0 = 0;
    long double l0 = 0;
    const bool s0Valid = GetArea(s0);
    const bool l0Valid = GetInitialLength(l0);

    // The strength is F/S0, and the elongation is strain/L0 in percent (factor 100). For example,
    // 5 mm at L0 = 50 mm gives 10 %.
    if (result.MaxForcePoint.Valid) {
        const TestPoint_2& max = result.MaxForcePoint.Point;
        if (s0Valid)
            SetQuotient(result.StrengthAtMax, max.Force, s0);
        // Strain after the strain stop is not used for elongation.
        if (strainMeasured && l0Valid && IsBeforeStrainStop(max))
            SetQuotient(result.ElongAtMax, max.Strain, l0, 100);
    }
    if (BreakPointSet) {
        if (s0Valid)
            SetQuotient(result.StrengthAtBreak, BreakPoint.Force, s0);
        if (strainMeasured && l0Valid && IsBeforeStrainStop(BreakPoint))
            SetQuotient(result.ElongAtBreak, BreakPoint.Strain, l0, 100);
    }
    const OptionalPoint& p1 = result.ModulusPoint1;
    const OptionalPoint& p2 = result.ModulusPoint2;
    if (p1.Valid && p2.Valid && s0Valid && l0Valid) {
        // The differences are taken in long double so that two close float readings keep their
        // precision.
        const long double dF = static_cast<long double>(p2.Point.Force) - p1.Point.Force;
        const long double dL = static_cast<long double>(p2.Point.Strain) - p1.Point.Strain;
        // Example: points (100 N, 0.05 mm) and (250 N, 0.15 mm) with L0 = 50 and S0 = 40 give
        // 150·50/40/0.1 = 1875. A zero or negative difference leaves the modulus unset.
        if (dF > 0 && dL > 0)
            SetQuotient(result.Modulus, dF * l0 / s0, dL);
    }
}

void PlasticTensionCalc::LoadResult(const PlasticTensionResult& stored)
{
    // Reset clears the chord points too, so a rescan starts them afresh.
    result.Reset();
    if (curve != nullptr) {
        RescanCurve();
    } else {
        // Without a curve the stored maximum and chord points stand in, and Calculate recomputes
        // the values from the current sizes.
        result.MaxForcePoint = stored.MaxForcePoint;
        result.ModulusPoint1 = stored.ModulusPoint1;
        result.ModulusPoint2 = stored.ModulusPoint2;
    }
    // The end specimen parameters are always taken from the stored record, whether or not there is
    // a curve.
    result.EndSpecimenParams = stored.EndSpecimenParams;
    Calculate();
}
