/*
 * Implements the width-and-length specimen whose length is its L0. Each method runs over both
 * slots, and Load reads the INI keys Width and Length between a reset and a parse.
 */
#include "results/Wl_specimen_str_params.h"

#include "results/Dimension_checks.h"

void WlSpecimenStrParams::Reset()
{
    Width.Reset();
    Length.Reset();
}

bool WlSpecimenStrParams::Parse()
{
    const bool width = Width.Parse();
    // Both slots are parsed before combining, so a bad width still leaves the length parsed.
    const bool length = Length.Parse();
    return width && length;
}

void WlSpecimenStrParams::Format()
{
    Width.Format(4, 4);
    Length.Format(4, 4);
}

int WlSpecimenStrParams::Validate() const
{
    if (Width.FailsBelow(kLimit0001))
        return 1;
    if (Length.FailsBelow(kLimit0001))
        return 2;
    return 0;
}

bool WlSpecimenStrParams::GetInitialLength(long double& length) const
{
    // Only Length's Valid flag and StorePositive decide here; IsPositiveDimension is not asked and
    // the width is not looked at.
    return Length.Valid && StorePositive(Length.Value, length);
}

void WlSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Width.Load(ini, section, "Width");
    Length.Load(ini, section, "Length");
    Parse();
}

void WlSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    Width.Save(ini, section, "Width");
    Length.Save(ini, section, "Length");
}
