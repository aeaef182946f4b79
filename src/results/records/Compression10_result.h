#pragma once
#include "foundation/Optional_value.h"
#include "foundation/Test_point_2.h"

// Result of a compression test to 10 % deformation: the first point there and the strength at it.
// It has no maximum-force point.
struct Compression10Result {
    bool PointFound = false;
    TestPoint_2 Point10;
    OptionalValue Strength10;  // MPa

    void Reset() { *this = Compression10Result(); }
};
