/*
 * Computes the area of a round specimen from its diameter, and loads and saves the diameter under
 * the key "Diameter" of an ini section.
 */
#include "results/Diameter_specimen_str_params.h"

#include "results/Dimension_checks.h"

bool DiameterSpecimenStrParams::GetArea(long double& area) const
{
    if (Validate() != 0)
        return false;
    const long double d = Diameter.Value;
    // Example: d = 10 gives π × 100 × 0.25 ≈ 78.54 mm².
    return StorePositive(kPi * d * d * 0.25L, area);
}

void DiameterSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    // Reset clears the slot before loading, and Parse afterwards turns the loaded text into its
    // value.
    Reset();
    Diameter.Load(ini, section, "Diameter");
    Parse();
}

void DiameterSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    Diameter.Save(ini, section, "Diameter");
}
