/*
 * Holds the fibre tension block's constant field table and returns its L0. The linear density is
 * checked with the other fields but is not read here.
 */
#include "results/test_specimens/Fiber_tension_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using F = FiberTensionSpecimenStrParams;
constexpr StrParamField<F> kFields[] = {
    {&F::LinDensity, "LinDensity", AtLeast(0.001L)},
    {&F::L0, "L0", AtLeast(0.1L)},
};
constexpr StrParamTable<F> kTable(kFields);

}  // namespace

const StrParamTable<F>& FiberTensionSpecimenStrParams::Table() { return kTable; }

bool FiberTensionSpecimenStrParams::GetInitialLength(long double& out) const
{
    return L0.Valid && StorePositive(L0.Value, out);
}
