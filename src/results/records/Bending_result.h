#pragma once
#include "foundation/Optional_value.h"
#include "foundation/Test_point_2.h"

// Result of a bending test evaluated by the maximum force.
struct BendingResult {
    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    OptionalValue BendingStrength;  // MPa

    void Reset() { *this = BendingResult(); }
};
