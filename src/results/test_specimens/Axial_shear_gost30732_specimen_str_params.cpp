/*
 * Gives the pipe axial shear record its two-field table, with no key name for either field; Table
 * is the record's only code.
 */
#include "results/test_specimens/Axial_shear_gost30732_specimen_str_params.h"

namespace {

using A = AxialShearGost30732SpecimenStrParams;
constexpr StrParamField<A> kFields[] = {
    {&A::Diameter, nullptr, AtLeast(0.1L)},
    {&A::Len, nullptr, AtLeast(1)},
};
constexpr StrParamTable<A> kTable(kFields);

}  // namespace

const StrParamTable<A>& AxialShearGost30732SpecimenStrParams::Table() { return kTable; }
