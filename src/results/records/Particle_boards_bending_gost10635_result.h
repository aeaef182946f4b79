#pragma once
#include "results/records/Bending_modulus_result.h"
#include "results/calc_params/Particle_boards_bending_gost10635_calc_str_params.h"

// Result of a particle board bending test: the bending strength and the modulus from the line
// fitted over a force range of the curve.
struct ParticleBoardsBendingGost10635Result : BendingModulusResult<ParticleBoardsBendingGost10635CalcStrParams> {
    void Reset() { *this = ParticleBoardsBendingGost10635Result(); }
};
