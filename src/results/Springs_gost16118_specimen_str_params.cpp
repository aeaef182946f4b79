/*
 * Lists the spring specimen's height and wire diameter with their INI keys and lower limits, and
 * uses the height as the initial length.
 */
#include "results/Springs_gost16118_specimen_str_params.h"

#include "results/Dimension_checks.h"

namespace {

using S = SpringsGost16118SpecimenStrParams;
constexpr StrParamField<S> kFields[] = {
    {&S::Height, "Height", AtLeast(0.001)},
    {&S::WireDiameter, "WireDiameter", AtLeast(0.001)},
};
constexpr StrParamTable<S> kTable(kFields);

}  // namespace

const StrParamTable<S>& SpringsGost16118SpecimenStrParams::Table() { return kTable; }

bool SpringsGost16118SpecimenStrParams::GetInitialLength(long double& out) const
{
    return Height.Valid && StorePositive(Height.Value, out);
}
