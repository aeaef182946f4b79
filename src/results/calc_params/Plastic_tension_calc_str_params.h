#pragma once

#include "foundation/Str_param_slot.h"

// Calculation settings of plastics tension: the discard count only. No container of this build
// holds one, so the snapshot's block stays reset.
class PlasticTensionCalcStrParams {
public:
    void Reset() { BrDiscPntsNum.Reset(); }
    // 0, or 1 unless the count is an integer 0..20.
    int Validate() const { return BrDiscPntsNum.FailsOutside(0, 20) ? 1 : 0; }

    IntParam BrDiscPntsNum;
};
