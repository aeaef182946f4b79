#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a fibre fixing test: the fixing strength of the bundle and of one fibre.
struct FiberFixingGostR53226Result {
    OptionalPoint MaxForcePoint;
    OptionalValue BundleFixingStrength;  // N
    OptionalValue FiberFixingStrength;   // N

    void Reset() { *this = FiberFixingGostR53226Result(); }
};
