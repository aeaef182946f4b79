#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Specimen described by its width and length (mm), each at least 0.001; the length is its L0.
class WlSpecimenStrParams {
public:
    WlSpecimenStrParams() = default;
    void Reset();
    bool Parse();
    void Format();
    // 0, or the number of the first unreadable or too small slot: 1 width, 2 length.
    int Validate() const;
    // L0: the length, whatever the width holds.
    bool GetInitialLength(long double& length) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Width;
    ExtendedParam Length;
};
