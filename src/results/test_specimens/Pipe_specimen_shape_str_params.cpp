/*
 * Checks a pipe's outer diameter and wall, first slot by slot and then against each other, and
 * derives the ring area and a text description from them.
 */
#include "results/test_specimens/Pipe_specimen_shape_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using P = PipeSpecimenShapeStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::Diameter, "PipeShapeDiameter", AtLeast(0.01L).OrEmptyWhenAllowed(), 6, 3},
    {&P::Thickness, "PipeShapeThickness", AtLeast(0.01L).OrEmptyWhenAllowed(), 6, 3},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<P>& PipeSpecimenShapeStrParams::Table() { return kTable; }

int PipeSpecimenShapeStrParams::Validate(bool emptyAllowed) const
{
    if (const int code = Table().Validate(*this, emptyAllowed))
        return code;
    // This check runs only when both slots are valid. Diameter 10 with wall 5 fails (10 < 10 is
    // false) and returns 3; wall 4.9 passes.
    if (Diameter.Valid && Thickness.Valid && !(2 * Thickness.Value < Diameter.Value))
        return 3;
    return 0;
}

bool PipeSpecimenShapeStrParams::GetArea(long double& area) const
{
    // Passing false makes empty slots fail, so both Values are set before they are used.
    if (Validate(false) != 0)
        return false;
    const long double wall = Thickness.Value;
    // This equals π(D² − d²)/4 with inner diameter d = D − 2t. For example, D = 10 and t = 1 give
    // π × 9 ≈ 28.27.
    return StorePositive(kPi * wall * (Diameter.Value - wall), area);
}

bool PipeSpecimenShapeStrParams::GetDescription(std::string& text) const
{
    text = Diameter.Valid ? "Внешний диаметр = " + Diameter.Text + " мм" : "Внешний диаметр не задан";
    text += ", ";
    text += Thickness.Valid ? "Толщина стенки = " + Thickness.Text + " мм" : "Толщина стенки не задана";
    return true;
}
