#pragma once
#include "results/records/Bending_modulus_result.h"
#include "results/calc_params/Particle_boards_bending_gost10635_calc_str_params.h"
#include "results/curve/Particle_boards_bending_gost10635_calc2.h"

// Result of a particle board bending test: the bending strength and the modulus from the line
// fitted over a force range of the curve.
struct ParticleBoardsBendingGost10635Result : BendingModulusResult<ParticleBoardsBendingGost10635CalcStrParams> {
    // The line fit of the last calculation with its points, for the chart; not stored in the file.
    ParticleBoardsBendingGost10635Calc2 ModulusFit;

    void Reset() { *this = ParticleBoardsBendingGost10635Result(); }
    void ResetParams()
    {
        CalcStrParams.Reset();
        ModulusFit.Reset();
    }
};
