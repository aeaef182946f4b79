/*
 * Registers Width, Thickness and Length, each with a lower bound of 0.001. The area comes from
 * width and thickness; L0 comes from length alone.
 */
#include "results/test_specimens/Wtl_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using W = WtlSpecimenStrParams;
constexpr StrParamField<W> kFields[] = {
    {&W::Width, "Width", AtLeast(0.001L)},
    {&W::Thickness, "Thickness", AtLeast(0.001L)},
    {&W::Length, "Length", AtLeast(0.001L)},
};
constexpr StrParamTable<W> kTable(kFields);

}  // namespace

const StrParamTable<W>& WtlSpecimenStrParams::Table() { return kTable; }

bool WtlSpecimenStrParams::GetArea(long double& area) const
{
    // Length plays no part in the area; for example, width 10 and thickness 2 give 20 whatever
    // length holds.
    return IsPositiveDimension(Width) && IsPositiveDimension(Thickness)
           && StorePositive(Width.Value * Thickness.Value, area);
}

bool WtlSpecimenStrParams::GetInitialLength(long double& length) const
{
    // Length needs only its Valid flag here, not the dimension check that the area applies.
    return Length.Valid && StorePositive(Length.Value, length);
}
