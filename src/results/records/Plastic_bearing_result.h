#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a plastics bearing test: the maximum force and the bearing strength.
struct PlasticBearingResult {
    OptionalPoint MaxForcePoint;
    OptionalValue BearingStress;  // MPa

    void Reset() { *this = PlasticBearingResult(); }
};
