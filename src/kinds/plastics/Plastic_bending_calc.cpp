/*
 * Follows a static bending test of plastics point by point and turns the kept points into results
 * at the end. Init resets the result, borrows the specimen and start settings and fixes the set
 * deflection at 1.5 thicknesses. AddPoint then keeps the maximum before the set deflection, the
 * first point reaching it, the maximum from it on and the two modulus points. Calculate reads
 * those points for the stresses and deflections. Points count only when the start settings measure
 * strain. The modulus is computed inside AddPoint when the second modulus point is taken and is
 * never revised.
 */
#include "kinds/plastics/Plastic_bending_calc.h"

#include <cmath>

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// A size rounded to float, when valid, finite and above 0.
bool Size(const ExtendedParam& p, float& out)
{
    // The value is converted before it is checked, so a size too large for a float fails as
    // non-finite.
    out = static_cast<float>(p.Value);
    return p.Valid && std::isfinite(out) && out > 0;
}

// Only a strictly greater force replaces the kept point, so among equal forces the earliest point
// stays; an empty slot takes the first point offered.
void TrackMax(OptionalPoint& kept, const TestPoint_2& point)
{
    if (!kept.Valid || point.Force > kept.Point.Force)
        kept.Set(point);
}

}  // namespace

void PlasticBendingCalc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
    setDeflectionDefined = specimen != nullptr && specimen->PlasticBendingParams.Thickness.Valid;
    // Example: a thickness of 4 mm gives a set deflection of 6 mm.
    setDeflection = setDeflectionDefined ? static_cast<float>(1.5L * specimen->PlasticBendingParams.Thickness.Value) : 0;
}

void PlasticBendingCalc::AddPoint(const TestPoint_2& point)
{
    if (specimenParams == nullptr || startConfig == nullptr || !IsStrainMeasured(startConfig->StrainMeasMode))
        return;
    // A point exactly at the set deflection counts for all three.
    const float s = point.Strain;
    if (setDeflectionDefined) {
        if (s <= setDeflection)
            TrackMax(result.MaxBeforeSetPoint, point);
        // The Valid test keeps the first point at or past the set deflection. Later points only
        // feed the maximum after it.
        if (s >= setDeflection && !result.SetDeflectionPoint.Valid)
            result.SetDeflectionPoint.Set(point);
        if (s >= setDeflection)
            TrackMax(result.MaxAfterSetPoint, point);
    }
    TakeModulusPoint(point);
}

void PlasticBendingCalc::TakeModulusPoint(const TestPoint_2& point)
{
    if (result.ModulusPoint2.Valid)
        return;
    const PlasticBendingSpecimenStrParams& p = specimenParams->PlasticBendingParams;
    const int scheme = p.TestScheme;
    float h = 0, l = 0;
    // Only schemes 0 and 1 have a strain formula. Without a usable thickness and span, no modulus
    // point is ever taken.
    if ((scheme != 0 && scheme != 1) || !Size(p.Thickness, h) || !Size(p.Distance, l))
        return;
    const long double lf = l, hf = h, s = point.Strain;
    // Example for scheme 0 with h = 4 and L = 64: 6·s·4/4096·100 reaches 0.1 % at s ≈ 0.171 mm and
    // 0.3 % at s ≈ 0.512 mm.
    const float strain = scheme == 0 ? static_cast<float>(6 * s * hf / (lf * lf) * 100)
                                     : static_cast<float>(s * hf * 5.4054054054054054L / (lf * lf) * 100);
    if (!result.ModulusPoint1.Valid) {
        if (strain >= 0.1f)
            result.ModulusPoint1.Set(point);
        // Returning after point 1 makes point 2 always a later point, even when one point already
        // passes 0.3 %.
        return;
    }
    // Written negated so that a NaN strain is rejected as well.
    if (!(strain >= 0.3f))
        return;
    // Point 2 is fixed before the checks below. A modulus that cannot be computed, because force
    // or deflection did not rise or the width is missing, is therefore not retried on later
    // points.
    result.ModulusPoint2.Set(point);
    const TestPoint_2& p1 = result.ModulusPoint1.Point;
    float b = 0;
    if (!(point.Force > p1.Force) || !(point.Strain > p1.Strain) || !Size(p.Width, b))
        return;
    const long double df = static_cast<long double>(point.Force) - p1.Force;
    const long double ds = static_cast<long double>(point.Strain) - p1.Strain;
    const long double bh3 = static_cast<long double>(b) * hf * hf * hf;
    // Scheme 0 gives L³ ΔF / (4 b h³ Δs) and scheme 1 gives 0.185 L³ ΔF / (b h³ Δs).
    if (scheme == 0)
        SetQuotient(result.Modulus3Point, lf * lf * lf * df, 4 * bh3 * ds);
    else
        SetQuotient(result.Modulus4Point, 0.185L * lf * lf * lf * df, bh3 * ds);
}

void PlasticBendingCalc::SetStress(PlasticBendingResult::StressPair& out, const TestPoint_2& point) const
{
    const PlasticBendingSpecimenStrParams& p = specimenParams->PlasticBendingParams;
    float b = 0, h = 0, l = 0;
    if (p.TestScheme == 1 || !Size(p.Width, b) || !Size(p.Thickness, h) || !Size(p.Distance, l))
        return;
    const long double lf = l, s = point.Strain;
    // Example: F = 100 N, L = 64, b = 10, h = 4 give σ = 19200/320 = 60. At s = 6 the corrected
    // stress is 60 · (1 + 144/4096) ≈ 62.11.
    const long double sigma = 3 * static_cast<long double>(point.Force) * lf / (2 * static_cast<long double>(b) * h * h);
    const float plain = static_cast<float>(sigma);
    const float withH = static_cast<float>(sigma * (1 + 4 * s * s / (lf * lf)));
    // Nothing is written unless both values are finite, so the pair then stays as it was.
    if (!std::isfinite(plain) || !std::isfinite(withH))
        return;
    out.Valid = true;
    out.Stress = plain;
    out.StressH = withH;
}

void PlasticBendingCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    // The set deflection is recorded even when strain is not measured.
    if (setDeflectionDefined)
        result.SetDeflection.Set(setDeflection);
    if (!IsStrainMeasured(startConfig->StrainMeasMode))
        return;
    const OptionalPoint& p1 = result.MaxBeforeSetPoint;
    const OptionalPoint& p2 = result.SetDeflectionPoint;
    const OptionalPoint& p3 = result.MaxAfterSetPoint;
    // When the set deflection was never reached, the maximum before it gives the break values.
    if (p1.Valid && !p2.Valid) {
        SetStress(result.BreakStressBeforeSet, p1.Point);
        result.BreakDeflectionBeforeSet.Set(p1.Point.Strain);
    }
    if (p2.Valid)
        SetStress(result.SetDeflectionStress, p2.Point);
    // The maximum before the set deflection counts only when it is strictly above the force at the
    // set deflection.
    if (p1.Valid && p2.Valid && p1.Point.Force > p2.Point.Force)
        SetStress(result.MaxStressBeforeSet, p1.Point);
    // The set point itself also feeds the maximum after it, so that maximum must be strictly above
    // both other forces to count.
    if (p1.Valid && p2.Valid && p3.Valid && p3.Point.Force > p2.Point.Force && p3.Point.Force > p1.Point.Force) {
        SetStress(result.MaxStressAfterSet, p3.Point);
        result.MaxDeflectionAfterSet.Set(p3.Point.Strain);
    }
}
