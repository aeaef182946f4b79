#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of an adhesive joint tension test: the failure load and the tensile strength over the bonded area.
struct AdhesiveTensionResult {
    OptionalPoint MaxForcePoint;
    OptionalValue Strength;  // MPa

    void Reset() { *this = AdhesiveTensionResult(); }
};
