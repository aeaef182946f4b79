#pragma once
#include "foundation/Optional_value.h"
#include "foundation/Test_point_2.h"

// Result of a compression test: the maximum force with the strength and the relative deformation there.
struct CompressionResult {
    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    OptionalValue Strength;        // MPa
    OptionalValue RelDeformation;  // %

    void Reset() { *this = CompressionResult(); }
};
