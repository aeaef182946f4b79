/*
 * Computes the GOST 270 rubber tension results in two steps. PrepareParams derives gauge lengths
 * at the maximum and at the break point from their curve points. Calculate turns those lengths,
 * together with the length after break, into elongations and strengths. LoadResult restores the
 * maximum and the three lengths and goes straight to Calculate, so the kept lengths are not
 * derived again. Both steps do nothing without the start settings and the specimen parameters.
 */
#include "kinds/materials/Rubber_tension_gost270_calc.h"

#include <cmath>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "kinds/Calc_values.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

bool RubberTensionGost270Calc::GetL0(long double& l0) const
{
    return specimenParams != nullptr && TakeSize(specimenParams->PlasticTensionParams.L0, l0);
}

// Precondition: specimenParams is set, because the working length is read without a check;
// PrepareParams makes sure of it before calling.
void RubberTensionGost270Calc::LengthOf(const TestPoint_2& point, bool measured, long double l0,
                                        FloatParam& out) const
{
    long double wlen = 0;
    float length = 0;
    if (measured) {
        // With measured strain, the point's strain is the growth of the gauge length, so it is
        // added to L0.
        length = static_cast<float>(l0 + point.Strain);
    } else if (TakeSize(specimenParams->PlasticTensionParams.WLen, wlen)) {
        // Without measured strain, the crosshead travel is scaled from the working length to the
        // gauge length: l0 = 25, wlen = 50 and position 100 give 25·100/50 + 25 = 75 before
        // rounding.
        const float raw = static_cast<float>(l0 * point.Position / wlen + l0);
        length = static_cast<float>(RoundByNumFormat(raw, NumFormat{3, 7, 3}));
    } else {
        // With no usable working length, out keeps whatever it held.
        return;
    }
    if (!std::isfinite(length))
        return;
    out.Valid = true;
    out.Value = length;
}

void RubberTensionGost270Calc::PrepareParams()
{
    result.ResetEnteredLengths();
    if (startConfig == nullptr || specimenParams == nullptr)
        return;
    long double l0 = 0;
    // Without a usable L0, neither length is derived.
    if (GetL0(l0)) {
        const bool measured = IsStrainMeasured(startConfig->StrainMeasMode);
        if (result.MaxForcePoint.Valid)
            LengthOf(result.MaxForcePoint.Point, measured, l0, result.LengthAtMax);
        if (BreakPointSet)
            LengthOf(BreakPoint, measured, l0, result.LengthAtBreakPoint);
    }
    result.FormatEnteredLengths();
}

void RubberTensionGost270Calc::LoadResult(const RubberTensionGost270Result& stored)
{
    result.MaxForcePoint = stored.MaxForcePoint;
    result.LengthAtMax = stored.LengthAtMax;
    result.LengthAtBreakPoint = stored.LengthAtBreakPoint;
    result.LengthAfterBreak = stored.LengthAfterBreak;
    Calculate();
}

void RubberTensionGost270Calc::Calculate()
{
    if (startConfig == nullptr || specimenParams == nullptr)
        return;
    RubberTensionGost270Result& r = result;
    long double s0 = 0;
    const bool areaOk = specimenParams->PlasticTensionParams.GetArea(s0) && IsSize(true, s0);
    long double l0 = 0;
    const bool hasL0 = GetL0(l0);

    // An elongation and its share of L0 from a gauge length.
    const auto elongation = [&](const FloatParam& length, OptionalValue& mm, OptionalValue& percent) {
        // No elongation is set without the gauge length or L0. The percent is set only after a
        // finite absolute value: length 75 and L0 25 give 50 and then 200 %.
        if (!length.Valid || !hasL0)
            return;
        mm.SetIfFinite(static_cast<double>(length.Value - l0));
        if (mm.Valid)
            SetQuotient(percent, mm.Value, l0, 100);
    };
    // The strength and the true strength, from the stored single-precision values.
    const auto strengths = [&](float force, const OptionalValue& relElong, OptionalValue& strength,
                               OptionalValue& trueStrength) {
        if (areaOk)
            SetQuotient(strength, force, s0);
        if (strength.Valid && relElong.Valid)
            trueStrength.SetIfFinite((0.01L * relElong.Value + 1) * strength.Value);
    };
    elongation(r.LengthAtMax, r.Elongation, r.RelElongation);
    if (r.MaxForcePoint.Valid)
        strengths(r.MaxForcePoint.Point.Force, r.RelElongation, r.ConditionalStrength, r.TrueStrength);
    elongation(r.LengthAtBreakPoint, r.BreakPointElongation, r.BreakPointRelElongation);
    if (BreakPointSet)
        strengths(BreakPoint.Force, r.BreakPointRelElongation, r.BreakPointStrength, r.BreakPointTrueStrength);
    // The residual elongation has no force, so no strength follows it.
    elongation(r.LengthAfterBreak, r.ResidualElongation, r.RelResidualElongation);
}
