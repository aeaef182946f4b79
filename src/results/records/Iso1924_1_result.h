#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a paper tension test by ISO 1924-1.
struct Iso1924_1Result {
    OptionalPoint MaxForcePoint;
    OptionalValue TensileStrength;  // N/mm
    OptionalValue TensileStress;    // MPa
    OptionalValue BreakingLength;   // km
    OptionalValue TensileIndex;     // N·m/g
    OptionalValue Stretch;          // %

    void Reset() { *this = Iso1924_1Result(); }
};
