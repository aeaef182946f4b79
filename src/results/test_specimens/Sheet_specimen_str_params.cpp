/*
 * Builds the sheet specimen's two-field table and answers its working length.
 */
#include "results/test_specimens/Sheet_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using S = SheetSpecimenStrParams;
constexpr StrParamField<S> kFields[] = {
    {&S::Width, nullptr, AtLeast(0.1L), 6, 4},
    {&S::WLen, nullptr, AtLeast(1), 6, 4},
};
constexpr StrParamTable<S> kTable(kFields);

}  // namespace

const StrParamTable<S>& SheetSpecimenStrParams::Table() { return kTable; }

bool SheetSpecimenStrParams::GetInitialLength(long double& length) const
{
    // The table's minimum of 1 is not rechecked; the answer depends only on the parse flag and
    // StorePositive.
    return WLen.Valid && StorePositive(WLen.Value, length);
}
