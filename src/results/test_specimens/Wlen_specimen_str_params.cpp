/*
 * Gives the working-length record a one-field table: WLen, registered with no name and a lower
 * bound of 1. L0 is read from that field.
 */
#include "results/test_specimens/Wlen_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using W = WLenSpecimenStrParams;
constexpr StrParamField<W> kFields[] = {
    {&W::WLen, nullptr, AtLeast(1)},
};
constexpr StrParamTable<W> kTable(kFields);

}  // namespace

const StrParamTable<W>& WLenSpecimenStrParams::Table() { return kTable; }

bool WLenSpecimenStrParams::GetInitialLength(long double& length) const
{
    // False when WLen is not valid; otherwise the result is whatever StorePositive returns for the
    // value.
    return WLen.Valid && StorePositive(WLen.Value, length);
}
