/*
 * Derives per-point values from one recorded point: stress from force and area, then, when
 * elongation is wanted, relative elongation and the tangent-corrected elongation with its relative
 * and signed-root forms. Each result's flag is set only after the value converts to a finite
 * float, and a failed step ends the calculation, so every later value stays invalid.
 */
#include "link/Test_point_calc_val.h"

#include <cmath>

namespace {

constexpr int PlasticBendingGost4648Kind = 28;

// The value as a 32-bit float; false when it does not fit (the computation failed).
bool ToFloat(long double value, float& out)
{
    const float f = static_cast<float>(value);
    if (!std::isfinite(f))
        return false;
    out = f;
    return true;
}

bool HasLength(bool valid, long double value) { return valid && value > 0; }

}  // namespace

void TestPointCalcVal::Calc(const TestPoint_2& point, const TestPointCalcValParams& params)
{
    *this = TestPointCalcVal();
    const long double force = point.Force;
    const long double dl = point.Strain;
    const bool hasL0 = HasLength(params.L0Valid, params.L0);

    if (HasLength(params.AValid, params.A)) {
        // Example: force 1000 N over A 20 mm² gives 50 N/mm². A failed conversion here also skips
        // every elongation value.
        if (!ToFloat(force / params.A, Stress))
            return;
        StressValid = true;
    }
    if (!params.ElongationWanted)
        return;

    // For this kind the raw strain is taken as the corrected elongation with no tangent
    // correction, and neither RelElong nor the square root is produced.
    if (params.CalcKind == PlasticBendingGost4648Kind) {
        CorrElong = point.Strain;
        CorrElongValid = true;
        if (hasL0 && ToFloat(dl / params.L0 * 100, CorrRelElong))
            CorrRelElongValid = true;
        return;
    }

    if (hasL0) {
        // Example: dl 0.5 mm over L0 50 mm gives 1 %.
        if (!ToFloat(dl / params.L0 * 100, RelElong))
            return;
        RelElongValid = true;
    }

    float x0 = 0;
    float xe = 0;
    bool hasX0 = false;
    bool hasXe = false;
    // A tangent marked invalid leaves both flags false, so modes 1 and 2 then yield no corrected
    // elongation.
    if (params.Tangent.Valid) {
        hasX0 = params.Tangent.GetX(x0, 0);
        hasXe = params.Tangent.GetXIncrement(xe, point.Force);
    }

    long double corrected = 0;
    // Example with dl 2.0, x0 0.3 and xe 0.5: mode 0 gives 2.0, mode 1 gives 1.7, mode 2 gives
    // 1.2. Any other mode leaves the corrected values invalid.
    switch (params.ElongationMode) {
    case 0:
        corrected = dl;
        break;
    case 1:
        if (!hasX0)
            return;
        corrected = dl - x0;
        break;
    case 2:
        if (!hasX0 || !hasXe)
            return;
        corrected = dl - x0 - xe;
        break;
    default:
        return;
    }
    if (!ToFloat(corrected, CorrElong))
        return;
    CorrElongValid = true;

    if (!hasL0)
        return;
    // Computed from the float CorrElong, not from the long double value.
    if (!ToFloat(CorrElong / params.L0 * 100, CorrRelElong))
        return;
    CorrRelElongValid = true;
    float r = 0;
    if (!ToFloat(CorrElong / params.L0, r))
        return;
    // The sign is kept for negative elongation: r = -0.04 gives -0.2.
    SqrtCorrRelElong = r >= 0 ? std::sqrt(r) : -std::sqrt(-r);
    SqrtCorrRelElongValid = true;
}

void TestPointCalcVal::CalcFrom4(const TestPoint_4& point, const TestPointCalcValParams& params)
{
    // Only the three values take part; the fractional tick does not.
    TestPoint_2 p;
    p.Force = point.Force;
    p.Position = point.Position;
    p.Strain = point.Strain;
    Calc(p, params);
}
