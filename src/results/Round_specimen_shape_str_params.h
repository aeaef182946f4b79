#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Circular cross-section: the diameter (mm), at least 0.01. INI key "RoundShapeDiameter".
class RoundSpecimenShapeStrParams {
public:
    RoundSpecimenShapeStrParams() = default;
    void Reset() { Diameter.Reset(); }
    bool Parse() { return Diameter.Parse(); }
    void Format() { Diameter.Format(6, 3); }
    // 0, or 1 for a bad diameter; with emptyAllowed an empty text passes.
    int Validate(bool emptyAllowed) const { return Diameter.FailsBelow(kLimit001, emptyAllowed) ? 1 : 0; }
    // π × d × d × 0.25 (mm²) when the block validates with no empty field.
    bool GetArea(long double& area) const;
    // "Диаметр = <text> мм", or "Диаметр не задан"; always true.
    bool GetDescription(std::string& text) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Diameter;
};
