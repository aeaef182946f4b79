/*
 * Holds a pipe cross-section as outer diameter and wall thickness slots, each a typed text and a
 * parsed value, kept under two fixed INI keys. Load resets, reads the texts and then parses, so
 * the values follow the file. GetArea builds on a full validation with no empty field, while the
 * description is made from the typed texts.
 */
#include "results/Pipe_specimen_shape_str_params.h"

#include "results/Dimension_checks.h"

void PipeSpecimenShapeStrParams::Reset()
{
    Diameter.Reset();
    Thickness.Reset();
}

bool PipeSpecimenShapeStrParams::Parse()
{
    // Both slots are parsed before the results are combined, so a bad diameter does not leave the
    // thickness unparsed.
    const bool diameter = Diameter.Parse();
    const bool thickness = Thickness.Parse();
    return diameter && thickness;
}

void PipeSpecimenShapeStrParams::Format()
{
    Diameter.Format(6, 3);
    Thickness.Format(6, 3);
}

int PipeSpecimenShapeStrParams::Validate(bool emptyAllowed) const
{
    if (Diameter.FailsBelow(kLimit001, emptyAllowed))
        return 1;
    if (Thickness.FailsBelow(kLimit001, emptyAllowed))
        return 2;
    // Two walls must fit inside the diameter. This is checked only when both are parsed: D 10 with
    // t 5 gives 3.
    if (Diameter.Valid && Thickness.Valid && !(2 * Thickness.Value < Diameter.Value))
        return 3;
    return 0;
}

bool PipeSpecimenShapeStrParams::GetArea(long double& area) const
{
    if (Validate(false) != 0)
        return false;
    const long double wall = Thickness.Value;
    // π·t·(D−t) is the ring between the outer diameter D and the bore D−2t: D 10 with t 1 gives
    // π·9 ≈ 28.27 mm².
    return StorePositive(kPi * wall * (Diameter.Value - wall), area);
}

bool PipeSpecimenShapeStrParams::GetDescription(std::string& text) const
{
    text = Diameter.Valid ? "Внешний диаметр = " + Diameter.Text + " мм" : "Внешний диаметр не задан";
    text += ", ";
    text += Thickness.Valid ? "Толщина стенки = " + Thickness.Text + " мм" : "Толщина стенки не задана";
    return true;
}

void PipeSpecimenShapeStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Diameter.Load(ini, section, "PipeShapeDiameter");
    Thickness.Load(ini, section, "PipeShapeThickness");
    Parse();
}

void PipeSpecimenShapeStrParams::Save(IniFile& ini, const std::string& section) const
{
    Diameter.Save(ini, section, "PipeShapeDiameter");
    Thickness.Save(ini, section, "PipeShapeThickness");
}
