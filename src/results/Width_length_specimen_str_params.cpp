/*
 * Implements the width-and-length specimen, whose area is its S0. Each method runs over both
 * slots. Load reads the INI keys Width and Length between a reset and a parse, so the values match
 * the stored texts.
 */
#include "results/Width_length_specimen_str_params.h"

#include "results/Dimension_checks.h"

void WidthLengthSpecimenStrParams::Reset()
{
    Width.Reset();
    Length.Reset();
}

bool WidthLengthSpecimenStrParams::Parse()
{
    const bool width = Width.Parse();
    // Both slots are parsed before the results are combined, so a bad width still leaves the
    // length parsed.
    const bool length = Length.Parse();
    return width && length;
}

void WidthLengthSpecimenStrParams::Format()
{
    Width.Format(4, 4);
    Length.Format(4, 4);
}

int WidthLengthSpecimenStrParams::Validate() const
{
    if (Width.FailsBelow(kLimit0001))
        return 1;
    if (Length.FailsBelow(kLimit0001))
        return 2;
    return 0;
}

bool WidthLengthSpecimenStrParams::GetArea(long double& area) const
{
    // For example, width 10 and length 2 store 20 mm²; a slot that fails IsPositiveDimension stops
    // the method before the product is taken.
    return IsPositiveDimension(Width) && IsPositiveDimension(Length) && StorePositive(Width.Value * Length.Value, area);
}

void WidthLengthSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Width.Load(ini, section, "Width");
    Length.Load(ini, section, "Length");
    Parse();
}

void WidthLengthSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    Width.Save(ini, section, "Width");
    Length.Save(ini, section, "Length");
}
