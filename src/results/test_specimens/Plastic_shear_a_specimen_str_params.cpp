/*
 * A field table for the bending-shear specimen whose length and span are kept and shown but never
 * checked; the area is width times thickness.
 */
#include "results/test_specimens/Plastic_shear_a_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using P = PlasticShearASpecimenStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::Width, nullptr, AtLeast(0.1L)},
    {&P::Thickness, nullptr, AtLeast(0.1L)},
    {&P::Len, nullptr, NotChecked()},
    {&P::L0, nullptr, NotChecked()},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<P>& PlasticShearASpecimenStrParams::Table() { return kTable; }

bool PlasticShearASpecimenStrParams::GetArea(long double& out) const
{
    // StoreDisplayedArea is used instead of StorePositive, and only parsing is needed, so sizes
    // below the 0.1 limit still give an area.
    return Width.Valid && Thickness.Valid && StoreDisplayedArea(Width.Value * Thickness.Value, out);
}
