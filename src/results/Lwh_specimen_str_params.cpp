/*
 * Methods of the length-width-thickness specimen. They reset, parse and format its three slots,
 * validate them in a fixed order, derive the area and L0, and load and save them under the keys
 * Length, Width and Thickness.
 */
#include "results/Lwh_specimen_str_params.h"

#include "results/Dimension_checks.h"

void LwhSpecimenStrParams::Reset()
{
    Length.Reset();
    Width.Reset();
    Thickness.Reset();
}

bool LwhSpecimenStrParams::Parse()
{
    // All three slots are parsed before combining the results, so a failure in one does not leave
    // the others unparsed.
    const bool length = Length.Parse();
    const bool width = Width.Parse();
    const bool thickness = Thickness.Parse();
    return length && width && thickness;
}

void LwhSpecimenStrParams::Format()
{
    Length.Format(4, 4);
    Width.Format(4, 4);
    Thickness.Format(4, 4);
}

int LwhSpecimenStrParams::Validate() const
{
    // The first failing slot in length, width, thickness order decides the code. A bad length and
    // width give 1.
    if (Length.FailsBelow(kLimit0001))
        return 1;
    if (Width.FailsBelow(kLimit0001))
        return 2;
    if (Thickness.FailsBelow(kLimit0001))
        return 3;
    return 0;
}

bool LwhSpecimenStrParams::GetArea(long double& area) const
{
    // Thickness takes no part in the area. Example: width 10 and length 100 give 1000 mm².
    return IsPositiveDimension(Width) && IsPositiveDimension(Length) && StorePositive(Width.Value * Length.Value, area);
}

bool LwhSpecimenStrParams::GetInitialLength(long double& length) const
{
    // L0 needs only the thickness, so it can succeed while the area fails.
    return Thickness.Valid && StorePositive(Thickness.Value, length);
}

void LwhSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Length.Load(ini, section, "Length");
    Width.Load(ini, section, "Width");
    Thickness.Load(ini, section, "Thickness");
    // Parsing after all three loads gives every slot its value from the loaded text.
    Parse();
}

void LwhSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    Length.Save(ini, section, "Length");
    Width.Save(ini, section, "Width");
    Thickness.Save(ini, section, "Thickness");
}
