#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of an adhesive joint shear test: the failure load and the shear strength over the bonded area.
struct AdhesiveShearResult {
    OptionalPoint MaxForcePoint;
    OptionalValue Strength;  // MPa

    void Reset() { *this = AdhesiveShearResult(); }
};
