/*
 * Precomputes from the specimen geometry and crack length a ligament section modulus and a KQ
 * factor per unit moment, so each point's stress or KQ is one division or multiplication of its
 * moment. Compute must run before the getters, and it clears both validity flags first.
 */
#include "measure/Chart_kq_params.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

bool ToFloat(double value, float& out)
{
    // Fails when the value is not finite or overflows float, so a result like 1e300 never reaches
    // the caller as infinity.
    const float f = static_cast<float>(value);
    if (!std::isfinite(value) || !std::isfinite(f))
        return false;
    out = f;
    return true;
}

}  // namespace

void ChartKqParams::Compute(const ExtendedParam& height, const ExtendedParam& width, const ExtendedParam& lever,
                            const ExtendedParam& leverMoment, bool endCrackLengthEntered, long double endCrackLength)
{
    NetStressValid = false;
    KqValid = false;
    // Without a lever the lever fields keep their earlier values.
    if (!lever.Valid)
        return;
    Lever = static_cast<float>(lever.Value);
    LeverMomentValid = leverMoment.Valid;
    LeverMoment = static_cast<float>(leverMoment.Value);
    if (!endCrackLengthEntered || !height.Valid || !width.Valid)
        return;
    const long double a = endCrackLength;
    // Checked in long double and again after narrowing to float, since a crack just below the
    // height can reach it once rounded.
    if (!(height.Value > a) || !(height.Value > 0) || !(width.Value > 0))
        return;

    const float h = static_cast<float>(height.Value);
    const float b = static_cast<float>(width.Value);
    // The crack stays inside the height the formulas use.
    if (!(h > a) || !(h > 0) || !(b > 0))
        return;
    // A modulus that narrows to zero (or below) has no stress to show.
    float zn = 0;
    // (h - a)² b / 6; for example, h 10, a 4 and b 5 give 36 × 5 / 6 = 30 mm³.
    if (!ToFloat(static_cast<double>((h - a) * b * (h - a) * (1.0L / 6)), zn) || !(zn > 0))
        return;
    W = zn;
    NetStressValid = true;

    const float w0 = b * h * h * (1.0f / 6);
    const float theta = static_cast<float>(kPi * static_cast<double>(a) * 0.5 / h);
    const float s = 1 - std::sin(theta);
    const float s4 = s * s * s * s;
    const double factor = std::sqrt(std::tan(static_cast<double>(theta)) * 0.002 * h) / w0
                          * (0.923 + 0.199 * s4) / std::cos(static_cast<double>(theta));
    if (std::isfinite(factor)) {
        KqFactor = factor;
        KqValid = true;
    }
}

double ChartKqParams::Moment(const TestPoint_4& point) const
{
    double m = static_cast<double>(point.Force) * Lever;
    if (LeverMomentValid)
        m += LeverMoment;
    return m;
}

bool ChartKqParams::GetNetStress(const TestPoint_4& point, float& out) const
{
    return NetStressValid && ToFloat(Moment(point) / W, out);
}

bool ChartKqParams::GetKq(const TestPoint_4& point, float& out) const
{
    return KqValid && ToFloat(Moment(point) * KqFactor, out);
}
