/*
 * Binds the two width fields to their INI keys and a shared lower bound of 0.001 through one
 * constant table that Table hands out.
 */
#include "results/test_specimens/Shear_resistance_gost32316_1_specimen_str_params.h"

namespace {

using S = ShearResistanceGost32316_1SpecimenStrParams;
constexpr StrParamField<S> kFields[] = {
    {&S::Width, "Width", AtLeast(0.001L)},
    {&S::GlueWidth, "GlueWidth", AtLeast(0.001L)},
};
constexpr StrParamTable<S> kTable(kFields);

}  // namespace

const StrParamTable<S>& ShearResistanceGost32316_1SpecimenStrParams::Table() { return kTable; }
