/*
 * Builds the length, width and thickness table. The area comes from width and length, while L0
 * comes from the thickness alone.
 */
#include "results/test_specimens/Lwh_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using L = LwhSpecimenStrParams;
constexpr StrParamField<L> kFields[] = {
    {&L::Length, "Length", AtLeast(0.001L)},
    {&L::Width, "Width", AtLeast(0.001L)},
    {&L::Thickness, "Thickness", AtLeast(0.001L)},
};
constexpr StrParamTable<L> kTable(kFields);

}  // namespace

const StrParamTable<L>& LwhSpecimenStrParams::Table() { return kTable; }

bool LwhSpecimenStrParams::GetArea(long double& area) const
{
    return IsPositiveDimension(Width) && IsPositiveDimension(Length) && StorePositive(Width.Value * Length.Value, area);
}

bool LwhSpecimenStrParams::GetInitialLength(long double& length) const
{
    // Only Thickness.Valid is tested, so L0 exists even when width or length fail.
    return Thickness.Valid && StorePositive(Thickness.Value, length);
}
