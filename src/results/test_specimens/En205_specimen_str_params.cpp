/*
 * Builds the EN 205 lap-joint field table and computes the overlap area. Valid is tested before
 * any Value is read, and Thickness is checked on input but takes no part in the area.
 */
#include "results/test_specimens/En205_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using E = En205SpecimenStrParams;
constexpr StrParamField<E> kFields[] = {
    {&E::Width, "Width", AtLeast(0.01L)},
    {&E::Len, "Len", AtLeast(0.01L)},
    {&E::Thickness, "Thickness", AtLeast(0).OrEmpty()},
};
constexpr StrParamTable<E> kTable(kFields);

}  // namespace

const StrParamTable<E>& En205SpecimenStrParams::Table() { return kTable; }

bool En205SpecimenStrParams::GetArea(long double& out) const
{
    return Width.Valid && Len.Valid && StorePositive(Width.Value * Len.Value, out);
}
