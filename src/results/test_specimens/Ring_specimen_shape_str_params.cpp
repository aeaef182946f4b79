/*
 * A field table for the ring section with one cross-field check that the inner diameter is the
 * smaller; from that it gives the annulus area and a description built from the typed texts.
 */
#include "results/test_specimens/Ring_specimen_shape_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using R = RingSpecimenShapeStrParams;
constexpr StrParamField<R> kFields[] = {
    {&R::DiameterOut, "RingShapeDiameterOut", AtLeast(0.01L).OrEmptyWhenAllowed(), 6, 3},
    {&R::DiameterIn, "RingShapeDiameterIn", AtLeast(0.01L).OrEmptyWhenAllowed(), 6, 3},
};
constexpr StrParamTable<R> kTable(kFields);

}  // namespace

const StrParamTable<R>& RingSpecimenShapeStrParams::Table() { return kTable; }

int RingSpecimenShapeStrParams::Validate(bool emptyAllowed) const
{
    // The slot limits come first, and any nonzero code returns before the comparison, so code 3
    // means both slots passed their own limits.
    if (const int code = Table().Validate(*this, emptyAllowed))
        return code;
    // The comparison runs only when both slots parsed, so with empty fields allowed one blank
    // diameter skips it. The test is strict, so equal diameters also give 3.
    if (DiameterOut.Valid && DiameterIn.Valid && !(DiameterIn.Value < DiameterOut.Value))
        return 3;
    return 0;
}

bool RingSpecimenShapeStrParams::GetArea(long double& area) const
{
    if (Validate(false) != 0)
        return false;
    const long double out = DiameterOut.Value;
    const long double in = DiameterIn.Value;
    // Outer 20 and inner 10 give (400 − 100) × π × 0.25 ≈ 235.6 mm².
    return StorePositive((out * out - in * in) * kPi * 0.25L, area);
}

bool RingSpecimenShapeStrParams::GetDescription(std::string& text) const
{
    text = DiameterOut.Valid ? "Внешний диаметр = " + DiameterOut.Text + " мм" : "Внешний диаметр не задан";
    text += ", ";
    text += DiameterIn.Valid ? "Внутренний диаметр = " + DiameterIn.Text + " мм" : "Внутренний диаметр не задан";
    return true;
}
