/*
 * Registers Width and Length, each with a lower bound of 0.001, as the record's parameter table.
 * It gives the area as their product once both pass the dimension check.
 */
#include "results/test_specimens/Width_length_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using W = WidthLengthSpecimenStrParams;
constexpr StrParamField<W> kFields[] = {
    {&W::Width, "Width", AtLeast(0.001L)},
    {&W::Length, "Length", AtLeast(0.001L)},
};
constexpr StrParamTable<W> kTable(kFields);

}  // namespace

const StrParamTable<W>& WidthLengthSpecimenStrParams::Table() { return kTable; }

bool WidthLengthSpecimenStrParams::GetArea(long double& area) const
{
    // Because of the && order, the product is formed and handed to StorePositive only after both
    // dimension checks pass.
    return IsPositiveDimension(Width) && IsPositiveDimension(Length) && StorePositive(Width.Value * Length.Value, area);
}
