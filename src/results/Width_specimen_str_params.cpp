/*
 * Loads and saves the width slot under the INI key Width; Load resets first and parses last.
 */
#include "results/Width_specimen_str_params.h"

void WidthSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Width.Load(ini, section, "Width");
    Parse();
}

void WidthSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    Width.Save(ini, section, "Width");
}
