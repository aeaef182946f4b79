/*
 * Gives the spring's table of height and wire diameter, and answers the free height as the initial
 * length.
 */
#include "results/test_specimens/Springs_gost16118_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using S = SpringsGost16118SpecimenStrParams;
constexpr StrParamField<S> kFields[] = {
    {&S::Height, "Height", AtLeast(0.001L)},
    {&S::WireDiameter, "WireDiameter", AtLeast(0.001L)},
};
constexpr StrParamTable<S> kTable(kFields);

}  // namespace

const StrParamTable<S>& SpringsGost16118SpecimenStrParams::Table() { return kTable; }

bool SpringsGost16118SpecimenStrParams::GetInitialLength(long double& out) const
{
    // The wire diameter plays no part, and the table's 0.001 minimum is not rechecked here.
    return Height.Valid && StorePositive(Height.Value, out);
}
