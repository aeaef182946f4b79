#pragma once
#include "results/records/Bending_modulus_result.h"
#include "results/calc_params/Laminated_wood_bending_gost9625_calc_str_params.h"

// Result of a laminated wood bending test: the bending strength and the modulus from the line
// through the points at two fractions of the maximum force.
struct LaminatedWoodBendingGost9625Result : BendingModulusResult<LaminatedWoodBendingGost9625CalcStrParams> {
    void Reset() { *this = LaminatedWoodBendingGost9625Result(); }
};
