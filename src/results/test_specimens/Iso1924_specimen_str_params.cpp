/*
 * Sets up the paper and board tension block's field table, then derives L0 from WLen and the
 * cross-section from width and thickness.
 */
#include "results/test_specimens/Iso1924_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using I = Iso1924SpecimenStrParams;
constexpr StrParamField<I> kFields[] = {
    {&I::Width, "Width", AtLeast(0.1L), 6, 4},
    {&I::Thickness, "Thickness", AtLeast(0.001L).OrBlank(), 6, 4},
    {&I::WLen, "WLen", AtLeast(1).OrBlank(), 6, 4},
    {&I::MassPerArea, "MassPerArea", AtLeast(1).OrBlank(), 6, 4},
};
constexpr StrParamTable<I> kTable(kFields);

}  // namespace

const StrParamTable<I>& Iso1924SpecimenStrParams::Table() { return kTable; }

bool Iso1924SpecimenStrParams::GetInitialLength(long double& out) const
{
    return WLen.Valid && StorePositive(WLen.Value, out);
}

bool Iso1924SpecimenStrParams::GetArea(long double& out) const
{
    // Thickness may be blank under its rule, so each factor goes through IsPositiveDimension
    // before its Value is multiplied. MassPerArea is read nowhere here.
    return IsPositiveDimension(Width) && IsPositiveDimension(Thickness)
           && StorePositive(Width.Value * Thickness.Value, out);
}
