/*
 * A field table for the notched shear specimen; only the width and the width between the notches
 * carry limits, and the area is their product.
 */
#include "results/test_specimens/Plastic_shear_b_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using P = PlasticShearBSpecimenStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::Width, nullptr, AtLeast(0.1L)},
    {&P::Thickness, nullptr, NotChecked()},
    {&P::WidthBetweenNotches, nullptr, AtLeast(0.1L)},
    {&P::Len, nullptr, NotChecked()},
    {&P::GrooveDepth, nullptr, NotChecked()},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<P>& PlasticShearBSpecimenStrParams::Table() { return kTable; }

bool PlasticShearBSpecimenStrParams::GetArea(long double& out) const
{
    // Thickness takes no part in the area: b 10 and a 5 give 50 mm². Only parsing is needed, not
    // the limits.
    return Width.Valid && WidthBetweenNotches.Valid
           && StoreDisplayedArea(Width.Value * WidthBetweenNotches.Value, out);
}
