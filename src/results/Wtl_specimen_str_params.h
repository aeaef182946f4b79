#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Specimen described by its width, thickness and length (mm), each at least 0.001; its area is
// width × thickness and its L0 the length.
class WtlSpecimenStrParams {
public:
    WtlSpecimenStrParams() = default;
    void Reset();
    bool Parse();
    void Format();
    // 0, or the number of the first unreadable or too small slot: 1 width, 2 thickness, 3 length.
    int Validate() const;
    // width × thickness (mm²) when both are parsed and above 0.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }
    // L0: the length, whatever the other slots hold.
    bool GetInitialLength(long double& length) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam Length;
};
