#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a plastics compression test by GOST 23206: the values at the maximum force and at 10 %
// deformation, and the modulus.
struct PlasticComprGost23206Result {
    OptionalPoint MaxForcePoint;
    OptionalValue StrengthAtMax;   // MPa
    OptionalValue RelDeformAtMax;  // %
    OptionalPoint Point10;
    OptionalValue StressAt10;  // MPa
    OptionalPoint ModulusPoint1;
    OptionalPoint ModulusPoint2;
    OptionalValue Modulus;  // MPa

    void Reset() { *this = PlasticComprGost23206Result(); }
};
