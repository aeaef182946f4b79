#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a nonwovens tension test.
struct TensionGostR53226Result {
    OptionalPoint MaxForcePoint;
    OptionalValue BreakLoadPerWidth;  // N/mm
    OptionalValue ElongAtMax;         // %
    OptionalValue ElongAtBreak;       // %
    OptionalValue BreakWork;          // N·mm
    OptionalValue SpecificBreakLoad;  // N·m/g

    void Reset() { *this = TensionGostR53226Result(); }
};
