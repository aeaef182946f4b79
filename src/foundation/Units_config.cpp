/*
 * Reads and writes the operator's force and stress unit indices in the INI section "Units",
 * checking each loaded index against its unit list.
 */
#include "foundation/Units_config.h"

#include "foundation/Ini_file.h"
#include "foundation/Units_of_measurement.h"

namespace {
const char* const Section = "Units";
}

void UnitsConfig::Reset() { *this = UnitsConfig(); }

void UnitsConfig::Load(const IniFile* ini)
{
    if (!ini)
        return;
    // Reset makes the defaults serve both as fallbacks for missing keys and as the values kept
    // when a stored index is rejected; for example, a stored ForceUnit 9 leaves 0.
    Reset();
    const int force = ini->ReadInteger(Section, "ForceUnit", ForceUnit);
    const int strength = ini->ReadInteger(Section, "StrengthUnit", StrengthUnit);
    if (IsForceUnitValid(force))
        ForceUnit = force;
    if (IsStrengthUnitValid(strength))
        StrengthUnit = strength;
}

void UnitsConfig::Save(IniFile* ini) const
{
    if (!ini)
        return;
    ini->WriteInteger(Section, "ForceUnit", ForceUnit);
    ini->WriteInteger(Section, "StrengthUnit", StrengthUnit);
}
