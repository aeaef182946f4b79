#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Specimen described by its width and length (mm), each at least 0.001; its area is width × length.
class WidthLengthSpecimenStrParams {
public:
    WidthLengthSpecimenStrParams() = default;
    void Reset();
    bool Parse();
    void Format();
    // 0, or the number of the first unreadable or too small slot: 1 width, 2 length.
    int Validate() const;
    // width × length (mm²) when both are parsed and above 0.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Width;
    ExtendedParam Length;
};
