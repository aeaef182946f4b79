#pragma once

#include "foundation/Str_param_slot.h"

// Specimen described by its thickness (mm), at least 0.01. Not remembered in the INI file.
class ThicknessSpecimenStrParams {
public:
    ThicknessSpecimenStrParams() = default;
    void Reset() { Thickness.Reset(); }
    bool Parse() { return Thickness.Parse(); }
    void Format() { Thickness.Format(4, 4); }
    // 0, or 1 when the thickness is unreadable or below its limit.
    int Validate() const { return Thickness.FailsBelow(kLimit001) ? 1 : 0; }

    ExtendedParam Thickness;
};
