/*
 * Binds the diameter to its stored key with a lower bound of 0.001 and computes the round
 * cross-section area from it.
 */
#include "results/test_specimens/Diameter_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using D = DiameterSpecimenStrParams;
constexpr StrParamField<D> kFields[] = {
    {&D::Diameter, "Diameter", AtLeast(0.001L)},
};
constexpr StrParamTable<D> kTable(kFields);

}  // namespace

const StrParamTable<D>& DiameterSpecimenStrParams::Table() { return kTable; }

bool DiameterSpecimenStrParams::GetArea(long double& area) const
{
    if (Validate() != 0)
        return false;
    const long double d = Diameter.Value;
    // d = 10 gives π × 100 × 0.25 ≈ 78.54 mm².
    return StorePositive(kPi * d * d * 0.25L, area);
}
