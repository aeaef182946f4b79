#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"
#include "results/Particle_boards_bending_gost10635_calc_str_params.h"

// Result of a particle board bending test: the bending strength and the modulus from the line
// fitted over a force range of the curve.
struct ParticleBoardsBendingGost10635Result {
    OptionalPoint MaxForcePoint;
    OptionalValue BendingStrength;  // MPa
    OptionalPoint4 ModulusPoint1;
    OptionalPoint4 ModulusPoint2;
    OptionalValue Modulus;  // MPa
    TangentLine ModulusLine;
    ParticleBoardsBendingGost10635CalcStrParams CalcStrParams;  // the settings the values were computed with

    void Reset() { *this = ParticleBoardsBendingGost10635Result(); }
    void ResetParams() { CalcStrParams.Reset(); }
    void FormatParams() { CalcStrParams.Format(); }
};
