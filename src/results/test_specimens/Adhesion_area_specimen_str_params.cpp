/*
 * Describes the bonded-area specimen's two text parameters through a field table, each needing at
 * least 0.001. The area is their product, for example 2 × 3 = 6.
 */
#include "results/test_specimens/Adhesion_area_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using A = AdhesionAreaSpecimenStrParams;
constexpr StrParamField<A> kFields[] = {
    {&A::Width, "Width", AtLeast(0.001L)},
    {&A::Length, "Length", AtLeast(0.001L)},
};
constexpr StrParamTable<A> kTable(kFields);

}  // namespace

const StrParamTable<A>& AdhesionAreaSpecimenStrParams::Table() { return kTable; }

bool AdhesionAreaSpecimenStrParams::GetArea(long double& out) const
{
    // An unparsed dimension, or a product that is not above 0, answers false.
    return Width.Valid && Length.Valid && StorePositive(Width.Value * Length.Value, out);
}
