#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a nail or screw withdrawal test; only the value of the fastener in use is set.
struct NailWithdrawalGost10637Result {
    OptionalPoint MaxForcePoint;
    OptionalValue NailResistance;   // N/mm²
    OptionalValue ScrewResistance;  // N/mm

    void Reset() { *this = NailWithdrawalGost10637Result(); }
};
