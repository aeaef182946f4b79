#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a belt test at 10 % of the nominal strength: the first point at the target force and the
// elongation there. It has no maximum-force point.
struct Force10PctResult {
    OptionalPoint ForcePoint;
    OptionalValue ElongAtForce;  // %

    void Reset() { *this = Force10PctResult(); }
};
