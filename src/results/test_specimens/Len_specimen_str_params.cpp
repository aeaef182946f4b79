/*
 * Builds the single-field table of the length-only block and returns that length as L0, reading
 * Value only after Valid holds.
 */
#include "results/test_specimens/Len_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using L = LenSpecimenStrParams;
constexpr StrParamField<L> kFields[] = {
    {&L::Length, "Length", AtLeast(0.001L)},
};
constexpr StrParamTable<L> kTable(kFields);

}  // namespace

const StrParamTable<L>& LenSpecimenStrParams::Table() { return kTable; }

bool LenSpecimenStrParams::GetInitialLength(long double& length) const
{
    return Length.Valid && StorePositive(Length.Value, length);
}
