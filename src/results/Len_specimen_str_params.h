#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Specimen described by its length (mm), at least 0.001; the length is its L0. It has no area.
class LenSpecimenStrParams {
public:
    LenSpecimenStrParams() = default;
    void Reset() { Length.Reset(); }
    bool Parse() { return Length.Parse(); }
    void Format() { Length.Format(4, 4); }
    // 0, or 1 when the length is unreadable or below its limit.
    int Validate() const { return Length.FailsBelow(kLimit0001) ? 1 : 0; }
    // Always false: a length gives no cross-section.
    bool GetArea(long double& /*area*/) const { return false; }
    bool GetInitialArea(long double& area) const { return GetArea(area); }
    // L0: the length.
    bool GetInitialLength(long double& length) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Length;
};
