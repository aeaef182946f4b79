/*
 * Gives a length specimen's L0 and loads and saves its length under the key "Length" of an ini
 * section.
 */
#include "results/Len_specimen_str_params.h"

#include "results/Dimension_checks.h"

bool LenSpecimenStrParams::GetInitialLength(long double& length) const
{
    // False when the length is unparsed or when StorePositive rejects it. The output is written
    // only through StorePositive.
    return Length.Valid && StorePositive(Length.Value, length);
}

void LenSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Length.Load(ini, section, "Length");
    Parse();
}

void LenSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    Length.Save(ini, section, "Length");
}
