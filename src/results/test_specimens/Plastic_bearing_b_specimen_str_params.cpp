/*
 * Builds the plate-bearing block's field table and gives the bearing area, width × knife width. It
 * is computed only once Validate returns 0, then stored through StoreDisplayedArea instead of
 * StorePositive.
 */
#include "results/test_specimens/Plastic_bearing_b_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using P = PlasticBearingBSpecimenStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::Width, nullptr, AtLeast(0.1L)},
    {&P::KnifeWidth, nullptr, AtLeast(0.1L)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<P>& PlasticBearingBSpecimenStrParams::Table() { return kTable; }

bool PlasticBearingBSpecimenStrParams::GetArea(long double& out) const
{
    return Validate() == 0 && StoreDisplayedArea(Width.Value * KnifeWidth.Value, out);
}
