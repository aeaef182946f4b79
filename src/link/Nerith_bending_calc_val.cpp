/*
 * Computes a bending test point's values in long double, each stage only after the one before has
 * succeeded: first the moment from arm times force, then, for a valid section whose depth exceeds
 * the crack length, the net-section stress and the edge-crack stress intensity factor.
 */
#include "link/Nerith_bending_calc_val.h"

#include <cmath>
#include <numbers>

#include "foundation/Units_of_measurement.h"

namespace {

bool ToDouble(long double value, double& out)
{
    const double d = static_cast<double>(value);
    if (!std::isfinite(d))
        return false;
    out = d;
    return true;
}

}  // namespace

void NerithBendingCalcVal::Calc(const TestPoint_2& point, const NerithBendingCalcValParams& params)
{
    *this = NerithBendingCalcVal();
    if (!params.MomentArmValid)
        return;

    long double moment = params.MomentArm * point.Force;
    if (params.AddMomentValid)
        moment += params.AddMoment;
    if (!ToDouble(moment, Moment))
        return;
    MomentValid = true;

    if (!params.CrackLengthValid || !params.DepthValid || !params.ThicknessValid)
        return;
    const long double a = params.CrackLength;
    const long double w = params.Depth;
    const long double b = params.Thickness;
    // The comparisons are negated so that NaN sizes also fail, and w must exceed a so that the net
    // section w − a is positive.
    if (!(w > a) || !(w > 0) || !(b > 0))
        return;

    // Example: moment 1000 N·mm, b 10, w 20, a 10 gives 1000 / (10·100/6) = 6 N/mm², which is MPa
    // before unit conversion.
    const long double net = moment / (b * (w - a) * (w - a) / 6);
    if (!ToDouble(StrengthFromMPa(net, params.StrengthUnit), NetStress))
        return;
    NetStressValid = true;

    const long double sigma = moment / (b * w * w / 6);
    const long double phi = std::numbers::pi_v<long double> * a / (2 * w);
    const long double k = sigma * std::sqrt(0.002L * w * std::tan(phi)) *
                          (0.923L + 0.199L * std::pow(1 - std::sin(phi), 4)) / std::cos(phi);
    if (ToDouble(k, StressIntensity))
        StressIntensityValid = true;
}
