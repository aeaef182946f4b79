#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"
#include "results/Laminated_wood_bending_gost9625_calc_str_params.h"

// Result of a laminated wood bending test: the bending strength and the modulus from the line
// through the points at two fractions of the maximum force.
struct LaminatedWoodBendingGost9625Result {
    OptionalPoint MaxForcePoint;
    OptionalValue BendingStrength;  // MPa
    OptionalPoint4 ModulusPoint1;
    OptionalPoint4 ModulusPoint2;
    OptionalValue Modulus;  // MPa
    TangentLine ModulusLine;
    LaminatedWoodBendingGost9625CalcStrParams CalcStrParams;  // the settings the values were computed with

    void Reset() { *this = LaminatedWoodBendingGost9625Result(); }
    void ResetParams() { CalcStrParams.Reset(); }
    void FormatParams() { CalcStrParams.Format(); }
};
