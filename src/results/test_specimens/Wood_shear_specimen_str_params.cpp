/*
 * Lists Width and Len, both registered with no name and a lower bound of 0.01. The shear area is
 * their product.
 */
#include "results/test_specimens/Wood_shear_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using W = WoodShearSpecimenStrParams;
constexpr StrParamField<W> kFields[] = {
    {&W::Width, nullptr, AtLeast(0.01L)},
    {&W::Len, nullptr, AtLeast(0.01L)},
};
constexpr StrParamTable<W> kTable(kFields);

}  // namespace

const StrParamTable<W>& WoodShearSpecimenStrParams::Table() { return kTable; }

bool WoodShearSpecimenStrParams::GetArea(long double& out) const
{
    // Unlike the width-thickness records, this tests the Valid flags rather than
    // IsPositiveDimension before StorePositive gets the product.
    return Width.Valid && Len.Valid && StorePositive(Width.Value * Len.Value, out);
}
