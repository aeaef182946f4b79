/*
 * Gives a cross-section by its area alone, as one slot under one INI key. The text is formatted
 * through a 32-bit float, and the value is used as the area when it is above its limit.
 */
#include "results/Section_specimen_shape_str_params.h"

#include <algorithm>
#include <cfloat>

#include "link/Value_texts.h"
#include "results/Dimension_checks.h"

void SectionSpecimenShapeStrParams::Format()
{
    // An unparsed area clears the text instead of writing a stale value.
    if (!Area.Valid) {
        Area.Text.clear();
        return;
    }
    // Clamped first: narrowing a value beyond the float range is undefined.
    const long double limit = FLT_MAX;
    Area.Text = ValueToText(static_cast<float>(std::clamp(Area.Value, -limit, limit)));
}

int SectionSpecimenShapeStrParams::Validate(bool emptyAllowed) const
{
    if (emptyAllowed && Area.Text.empty())
        return 0;
    // The negated > also fails an area equal to the limit, or a NaN.
    return !Area.Valid || !(Area.Value > kLimit0001) ? 1 : 0;
}

bool SectionSpecimenShapeStrParams::GetArea(long double& area) const
{
    return Validate(false) == 0 && StorePositive(Area.Value, area);
}

void SectionSpecimenShapeStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Area.Load(ini, section, "SectionShapeArea");
    Parse();
}

void SectionSpecimenShapeStrParams::Save(IniFile& ini, const std::string& section) const
{
    Area.Save(ini, section, "SectionShapeArea");
}
