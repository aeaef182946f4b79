/*
 * Builds the laminated-wood bending block's field table and derives two areas: the plain
 * cross-section b × h and the bending-equivalent area. NumOfLayers, NomThickness and K are checked
 * on input but not used here.
 */
#include "results/test_specimens/Laminated_wood_bending_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using L = LaminatedWoodBendingSpecimenStrParams;
constexpr StrParamField<L> kFields[] = {
    {&L::Width, "Width", AtLeast(0.001L)},
    {&L::Thickness, "Thickness", AtLeast(0.001L)},
    {&L::Distance, "Distance", AtLeast(1)},
    {&L::NumOfLayers, "NumOfLayers", AtLeast(1).OrEmpty()},
    {&L::NomThickness, "NomThickness", AtLeast(0.001L).OrEmpty()},
    {&L::K, "K", Within(0, 1).OrEmpty()},
};
constexpr StrParamTable<L> kTable(kFields);

}  // namespace

const StrParamTable<L>& LaminatedWoodBendingSpecimenStrParams::Table() { return kTable; }

bool LaminatedWoodBendingSpecimenStrParams::GetArea(long double& out) const
{
    return Width.Valid && Thickness.Valid && StorePositive(Width.Value * Thickness.Value, out);
}

bool LaminatedWoodBendingSpecimenStrParams::GetInitialArea(long double& out) const
{
    // Distance must be above 0 because it becomes the divisor.
    if (!Distance.Valid || !(Distance.Value > 0) || !Width.Valid || !Thickness.Valid)
        return false;
    const long double h = Thickness.Value;
    // With b = 10, h = 4 and l = 60, this gives 10 × 2 × 16 / 3 / 60 ≈ 1.778 mm². Writing 1.0L / 3
    // keeps the division in long double.
    return StorePositive(Width.Value * 2 * h * h * (1.0L / 3) / Distance.Value, out);
}
