#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// Specimen described by its length, width and thickness (mm), each at least 0.001; its area is
// width × length and its L0 the thickness.
class LwhSpecimenStrParams {
public:
    LwhSpecimenStrParams() = default;
    void Reset();
    bool Parse();
    void Format();
    // 0, or the number of the first unreadable or too small slot: 1 length, 2 width, 3 thickness.
    int Validate() const;
    // width × length (mm²) when both are parsed and above 0.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }
    // L0: the thickness, whatever the other slots hold.
    bool GetInitialLength(long double& length) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam Length;
    ExtendedParam Width;
    ExtendedParam Thickness;
};
