#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a plastics compression test: the values at the maximum force and the modulus between the points
// of 0.1 % and 0.3 % deformation.
struct PlasticCompressionResult {
    OptionalPoint MaxForcePoint;
    OptionalValue StrengthAtMax;   // MPa
    OptionalValue RelDeformAtMax;  // %
    OptionalPoint ModulusPoint1;
    OptionalPoint ModulusPoint2;
    OptionalValue Modulus;  // MPa

    void Reset() { *this = PlasticCompressionResult(); }
};
