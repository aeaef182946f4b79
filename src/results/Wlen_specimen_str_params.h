#pragma once

#include "foundation/Str_param_slot.h"

// Specimen described by its working length WLen (mm), at least 1. Not remembered in the INI file.
class WLenSpecimenStrParams {
public:
    WLenSpecimenStrParams() = default;
    void Reset() { WLen.Reset(); }
    bool Parse() { return WLen.Parse(); }
    void Format() { WLen.Format(4, 4); }
    // 0, or 1 when the length is unreadable or below its limit.
    int Validate() const { return WLen.FailsBelow(kLimit1) ? 1 : 0; }
    // L0: the working length.
    bool GetInitialLength(long double& length) const;

    ExtendedParam WLen;
};
