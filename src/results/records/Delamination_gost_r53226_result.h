#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a delamination test: the maximum force and the mean force over the test.
struct DelaminationGostR53226Result {
    OptionalPoint MaxForcePoint;
    OptionalValue MaxForcePerWidth;   // never set valid
    OptionalValue MeanForce;          // N
    OptionalValue MeanForcePerWidth;  // N/mm

    void Reset() { *this = DelaminationGostR53226Result(); }
};
