/*
 * Supplies only the field table for the four post-test sheet widths, with no key names. Each rule
 * allows an empty slot, so nothing measured still passes.
 */
#include "results/test_specimens/Metals_tension_gost11701_end_specimen_str_params.h"

namespace {

using M = MetalsTensionGost11701EndSpecimenStrParams;
constexpr StrParamField<M> kFields[] = {
    {&M::b1, nullptr, AtLeast(0.001L).OrEmpty()},
    {&M::b2, nullptr, AtLeast(0.001L).OrEmpty()},
    {&M::bmin, nullptr, AtLeast(0.001L).OrEmpty()},
    {&M::bmax, nullptr, AtLeast(0.001L).OrEmpty()},
};
constexpr StrParamTable<M> kTable(kFields);

}  // namespace

const StrParamTable<M>& MetalsTensionGost11701EndSpecimenStrParams::Table() { return kTable; }
