#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a plastics shear test: the maximum force and the shear strength.
struct PlasticShearResult {
    OptionalPoint MaxForcePoint;
    OptionalValue ShearStress;  // MPa

    void Reset() { *this = PlasticShearResult(); }
};
