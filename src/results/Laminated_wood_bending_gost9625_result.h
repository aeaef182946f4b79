#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"

// Result of a laminated wood bending test: the bending strength and the modulus from the line
// through the points at two fractions of the maximum force.
struct LaminatedWoodBendingGost9625Result {
    OptionalPoint MaxForcePoint;
    OptionalValue BendingStrength;  // MPa
    OptionalPoint4 ModulusPoint1;
    OptionalPoint4 ModulusPoint2;
    OptionalValue Modulus;  // MPa
    TangentLine ModulusLine;

    void Reset() { *this = LaminatedWoodBendingGost9625Result(); }
};
