/*
 * Computes the area and description of a circular cross-section, and loads and saves its diameter
 * under one INI key, parsing after each load.
 */
#include "results/Round_specimen_shape_str_params.h"

#include "results/Dimension_checks.h"

bool RoundSpecimenShapeStrParams::GetArea(long double& area) const
{
    if (Validate(false) != 0)
        return false;
    const long double d = Diameter.Value;
    // d 2 gives π·4·0.25 ≈ 3.14 mm².
    return StorePositive(kPi * d * d * 0.25L, area);
}

bool RoundSpecimenShapeStrParams::GetDescription(std::string& text) const
{
    text = Diameter.Valid ? "Диаметр = " + Diameter.Text + " мм" : "Диаметр не задан";
    return true;
}

void RoundSpecimenShapeStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Diameter.Load(ini, section, "RoundShapeDiameter");
    Parse();
}

void RoundSpecimenShapeStrParams::Save(IniFile& ini, const std::string& section) const
{
    Diameter.Save(ini, section, "RoundShapeDiameter");
}
