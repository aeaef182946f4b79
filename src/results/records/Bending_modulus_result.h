#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"

// What the laminated wood and the particle board bending results share: the bending strength, the
// modulus from the line over a range of the curve, and the settings in force of the kind.
template <class CalcParams>
struct BendingModulusResult {
    OptionalPoint MaxForcePoint;
    OptionalValue BendingStrength;  // MPa
    OptionalPoint4 ModulusPoint1;   // the lower end of the modulus range
    OptionalPoint4 ModulusPoint2;   // the upper end
    OptionalValue Modulus;          // MPa
    TangentLine ModulusLine;
    CalcParams CalcStrParams;  // the settings the values were computed with

    void ResetParams() { CalcStrParams.Reset(); }
    void FormatParams() { CalcStrParams.Format(); }
};
