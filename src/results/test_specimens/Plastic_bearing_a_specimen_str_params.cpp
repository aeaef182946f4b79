/*
 * Builds the roller-bearing block's field table and gives the bearing area, thickness × roller
 * diameter. The product is read only after Validate returns 0, and it is stored through
 * StoreDisplayedArea rather than StorePositive.
 */
#include "results/test_specimens/Plastic_bearing_a_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using P = PlasticBearingASpecimenStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::Thickness, nullptr, AtLeast(0.1L)},
    {&P::RollerDiameter, nullptr, AtLeast(0.1L)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<P>& PlasticBearingASpecimenStrParams::Table() { return kTable; }

bool PlasticBearingASpecimenStrParams::GetArea(long double& out) const
{
    return Validate() == 0 && StoreDisplayedArea(Thickness.Value * RollerDiameter.Value, out);
}
