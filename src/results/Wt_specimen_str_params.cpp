/*
 * Implements the width-and-thickness specimen, whose area is width × thickness. Each method runs
 * over both slots, and Load reads the INI keys Width and Thickness between a reset and a parse.
 */
#include "results/Wt_specimen_str_params.h"

#include "results/Dimension_checks.h"

void WtSpecimenStrParams::Reset()
{
    Width.Reset();
    Thickness.Reset();
}

bool WtSpecimenStrParams::Parse()
{
    const bool width = Width.Parse();
    // Both slots are parsed before combining, so a bad width still leaves the thickness parsed.
    const bool thickness = Thickness.Parse();
    return width && thickness;
}

void WtSpecimenStrParams::Format()
{
    Width.Format(4, 4);
    Thickness.Format(4, 4);
}

int WtSpecimenStrParams::Validate() const
{
    if (Width.FailsBelow(kLimit0001))
        return 1;
    if (Thickness.FailsBelow(kLimit0001))
        return 2;
    return 0;
}

bool WtSpecimenStrParams::GetArea(long double& area) const
{
    // For example, width 10 and thickness 2 give 20 mm² when both slots pass IsPositiveDimension.
    return IsPositiveDimension(Width) && IsPositiveDimension(Thickness)
           && StorePositive(Width.Value * Thickness.Value, area);
}

void WtSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Width.Load(ini, section, "Width");
    Thickness.Load(ini, section, "Thickness");
    Parse();
}

void WtSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    Width.Save(ini, section, "Width");
    Thickness.Save(ini, section, "Thickness");
}
