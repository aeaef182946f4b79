#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Cross-section given directly by its area (mm²), above 0.001. INI key "SectionShapeArea".
class SectionSpecimenShapeStrParams {
public:
    SectionSpecimenShapeStrParams() = default;
    void Reset() { Area.Reset(); }
    bool Parse() { return Area.Parse(); }
    // The area as a 32-bit float in the general value format (so the typed digits may change).
    void Format();
    // 0, or 1 when the area is unreadable or not above its limit; with emptyAllowed an empty text passes.
    int Validate(bool emptyAllowed) const;
    // The area itself when the block validates with no empty field.
    bool GetArea(long double& area) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Area;
};
