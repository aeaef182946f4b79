#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a fibre tension test.
struct FiberTensionResult {
    OptionalPoint MaxForcePoint;
    OptionalValue SpecificLoadAtMax;    // N/tex
    OptionalValue LengthChangeAtMax;    // mm
    OptionalValue ElongAtMax;           // %
    OptionalValue SpecificLoadAtBreak;  // N/tex
    OptionalValue LengthChangeAtBreak;  // mm
    OptionalValue ElongAtBreak;         // %

    void Reset() { *this = FiberTensionResult(); }
};
