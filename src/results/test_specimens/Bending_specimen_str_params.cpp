/*
 * Gives the three-point bending record its table and two area figures: the plain cross-section,
 * and the section term that turns force into bending stress.
 */
#include "results/test_specimens/Bending_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using B = BendingSpecimenStrParams;
constexpr StrParamField<B> kFields[] = {
    {&B::Width, "Width", AtLeast(0.1L)},
    {&B::Thickness, "Thickness", AtLeast(0.1L)},
    {&B::Distance, "Distance", AtLeast(1)},
};
constexpr StrParamTable<B> kTable(kFields);

}  // namespace

const StrParamTable<B>& BendingSpecimenStrParams::Table() { return kTable; }

bool BendingSpecimenStrParams::GetArea(long double& out) const
{
    return Width.Valid && Thickness.Valid && StorePositive(Width.Value * Thickness.Value, out);
}

bool BendingSpecimenStrParams::GetInitialArea(long double& out) const
{
    // L is tested before the division, so a span of zero returns false instead of dividing by
    // zero. For example, b = 10, h = 4, L = 64 gives 320 / 192 ≈ 1.67 mm².
    if (!Distance.Valid || !(Distance.Value > 0) || !Width.Valid || !Thickness.Valid)
        return false;
    const long double h = Thickness.Value;
    return StorePositive(2 * Width.Value * h * h / (3 * Distance.Value), out);
}
