/*
 * Registers Width and Thickness, each with a lower bound of 0.001, as the record's table. The area
 * is their product once both pass the dimension check.
 */
#include "results/test_specimens/Wt_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using W = WtSpecimenStrParams;
constexpr StrParamField<W> kFields[] = {
    {&W::Width, "Width", AtLeast(0.001L)},
    {&W::Thickness, "Thickness", AtLeast(0.001L)},
};
constexpr StrParamTable<W> kTable(kFields);

}  // namespace

const StrParamTable<W>& WtSpecimenStrParams::Table() { return kTable; }

bool WtSpecimenStrParams::GetArea(long double& area) const
{
    // The product is formed only after both checks pass, and StorePositive decides whether it is
    // written to area.
    return IsPositiveDimension(Width) && IsPositiveDimension(Thickness)
           && StorePositive(Width.Value * Thickness.Value, area);
}
