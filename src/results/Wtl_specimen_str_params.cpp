/*
 * Implements the width, thickness and length specimen. Reset, Parse, Format, Load and Save run
 * over the three slots in that order. Load reads the INI keys Width, Thickness and Length between
 * a reset and a parse.
 */
#include "results/Wtl_specimen_str_params.h"

#include "results/Dimension_checks.h"

void WtlSpecimenStrParams::Reset()
{
    Width.Reset();
    Thickness.Reset();
    Length.Reset();
}

bool WtlSpecimenStrParams::Parse()
{
    const bool width = Width.Parse();
    const bool thickness = Thickness.Parse();
    // All three slots are parsed before the results are combined, so one bad slot does not stop
    // the others from being parsed.
    const bool length = Length.Parse();
    return width && thickness && length;
}

void WtlSpecimenStrParams::Format()
{
    Width.Format(4, 4);
    Thickness.Format(4, 4);
    Length.Format(4, 4);
}

int WtlSpecimenStrParams::Validate() const
{
    if (Width.FailsBelow(kLimit0001))
        return 1;
    if (Thickness.FailsBelow(kLimit0001))
        return 2;
    if (Length.FailsBelow(kLimit0001))
        return 3;
    return 0;
}

bool WtlSpecimenStrParams::GetArea(long double& area) const
{
    // The length takes no part here: width 10 and thickness 2 give 20 mm² whatever the length
    // holds.
    return IsPositiveDimension(Width) && IsPositiveDimension(Thickness)
           && StorePositive(Width.Value * Thickness.Value, area);
}

bool WtlSpecimenStrParams::GetInitialLength(long double& length) const
{
    // Only Length's Valid flag and StorePositive decide; IsPositiveDimension is not asked.
    return Length.Valid && StorePositive(Length.Value, length);
}

void WtlSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Width.Load(ini, section, "Width");
    Thickness.Load(ini, section, "Thickness");
    Length.Load(ini, section, "Length");
    Parse();
}

void WtlSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    Width.Save(ini, section, "Width");
    Thickness.Save(ini, section, "Thickness");
    Length.Save(ini, section, "Length");
}
