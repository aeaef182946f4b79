#pragma once

#include "foundation/Str_param_slot.h"

// Sheet specimen: width (at least 0.1 mm) and working length WLen (at least 1 mm).
// Not remembered in the INI file.
class SheetSpecimenStrParams {
public:
    SheetSpecimenStrParams() = default;
    void Reset();
    bool Parse();
    void Format();
    // 0, or the number of the first unreadable or too small slot: 1 width, 2 WLen.
    int Validate() const;
    // L0: the working length, whatever the width holds.
    bool GetInitialLength(long double& length) const;

    ExtendedParam Width;
    ExtendedParam WLen;
};
