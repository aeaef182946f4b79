#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Round specimen described by its diameter (mm), at least 0.001.
class DiameterSpecimenStrParams {
public:
    DiameterSpecimenStrParams() = default;
    void Reset() { Diameter.Reset(); }
    bool Parse() { return Diameter.Parse(); }
    void Format() { Diameter.Format(4, 4); }
    // 0, or 1 when the diameter is unreadable or below its limit.
    int Validate() const { return Diameter.FailsBelow(kLimit0001) ? 1 : 0; }
    // π × d × d × 0.25 (mm²) when the record validates.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Diameter;
};
