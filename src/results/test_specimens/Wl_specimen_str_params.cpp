/*
 * Lists Width and Length, each with a lower bound of 0.001, and takes L0 from Length alone.
 */
#include "results/test_specimens/Wl_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using W = WlSpecimenStrParams;
constexpr StrParamField<W> kFields[] = {
    {&W::Width, "Width", AtLeast(0.001L)},
    {&W::Length, "Length", AtLeast(0.001L)},
};
constexpr StrParamTable<W> kTable(kFields);

}  // namespace

const StrParamTable<W>& WlSpecimenStrParams::Table() { return kTable; }

bool WlSpecimenStrParams::GetInitialLength(long double& length) const
{
    // Only Length's Valid flag is tested, not the dimension check the area records use; the result
    // is otherwise StorePositive's.
    return Length.Valid && StorePositive(Length.Value, length);
}
