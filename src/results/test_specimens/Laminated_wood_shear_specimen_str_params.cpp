/*
 * Builds the glued-laminated-wood shear block's field table and gives the shear-plane area Length
 * × Width. NumOfLayers is checked on input but never read by the area.
 */
#include "results/test_specimens/Laminated_wood_shear_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using L = LaminatedWoodShearSpecimenStrParams;
constexpr StrParamField<L> kFields[] = {
    {&L::Width, "Width", AtLeast(0.001L)},
    {&L::Length, "Length", AtLeast(0.001L)},
    {&L::NumOfLayers, "NumOfLayers", AtLeast(1).OrEmpty()},
};
constexpr StrParamTable<L> kTable(kFields);

}  // namespace

const StrParamTable<L>& LaminatedWoodShearSpecimenStrParams::Table() { return kTable; }

bool LaminatedWoodShearSpecimenStrParams::GetArea(long double& out) const
{
    return Width.Valid && Length.Valid && StorePositive(Length.Value * Width.Value, out);
}
