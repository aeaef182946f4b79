#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Specimen described by its width alone (mm); the width must be at least 0.01.
class WidthSpecimenStrParams {
public:
    WidthSpecimenStrParams() = default;
    void Reset() { Width.Reset(); }
    bool Parse() { return Width.Parse(); }
    void Format() { Width.Format(4, 4); }
    // 0, or 1 when the width is unreadable or below its limit.
    int Validate() const { return Width.FailsBelow(kLimit001) ? 1 : 0; }
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Width;
};
