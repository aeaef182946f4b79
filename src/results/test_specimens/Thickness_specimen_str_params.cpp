/*
 * Builds the one-field table that Table() returns for this record: Thickness, which must be at
 * least 0.01.
 */
#include "results/test_specimens/Thickness_specimen_str_params.h"

namespace {

using T = ThicknessSpecimenStrParams;
constexpr StrParamField<T> kFields[] = {
    {&T::Thickness, nullptr, AtLeast(0.01L)},
};
constexpr StrParamTable<T> kTable(kFields);

}  // namespace

const StrParamTable<T>& ThicknessSpecimenStrParams::Table() { return kTable; }
