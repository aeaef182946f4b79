/*
 * Declares the lap-shear record's three-field table, each field with a lower limit of 0.1, and
 * derives the bonded area from the two overlap sizes.
 */
#include "results/test_specimens/Adhesive_shear_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using A = AdhesiveShearSpecimenStrParams;
constexpr StrParamField<A> kFields[] = {
    {&A::OverlapWidth, "OverlapWidth", AtLeast(0.1L)},
    {&A::OverlapLen, "OverlapLen", AtLeast(0.1L)},
    {&A::Thickness, "Thickness", AtLeast(0.1L)},
};
constexpr StrParamTable<A> kTable(kFields);

}  // namespace

const StrParamTable<A>& AdhesiveShearSpecimenStrParams::Table() { return kTable; }

bool AdhesiveShearSpecimenStrParams::GetArea(long double& out) const
{
    // Thickness plays no part in the area: an overlap of 25 by 12.5 gives 312.5 mm².
    return OverlapWidth.Valid && OverlapLen.Valid && StoreFinite(OverlapWidth.Value * OverlapLen.Value, out);
}
