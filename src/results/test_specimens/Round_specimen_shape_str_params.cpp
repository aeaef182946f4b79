/*
 * A single-diameter field table for the circular section. The area needs a fully valid block,
 * while the description is always produced.
 */
#include "results/test_specimens/Round_specimen_shape_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using R = RoundSpecimenShapeStrParams;
constexpr StrParamField<R> kFields[] = {
    {&R::Diameter, "RoundShapeDiameter", AtLeast(0.01L).OrEmptyWhenAllowed(), 6, 3},
};
constexpr StrParamTable<R> kTable(kFields);

}  // namespace

const StrParamTable<R>& RoundSpecimenShapeStrParams::Table() { return kTable; }

bool RoundSpecimenShapeStrParams::GetArea(long double& area) const
{
    if (Validate(false) != 0)
        return false;
    const long double d = Diameter.Value;
    // d 10 gives π × 100 × 0.25 ≈ 78.54 mm².
    return StorePositive(kPi * d * d * 0.25L, area);
}

bool RoundSpecimenShapeStrParams::GetDescription(std::string& text) const
{
    // An invalid diameter still returns true, with the "not set" text.
    text = Diameter.Valid ? "Диаметр = " + Diameter.Text + " мм" : "Диаметр не задан";
    return true;
}
