#pragma once
#include "kinds/plastics/Scheme_stress_calc.h"
#include "results/records/Plastic_shear_result.h"

// Calculation of shear by layer of plastics (kind 5): the breaking shear stress 0.75 Fmax / (b h)
// for scheme 2 (shear by bending) and Fmax / (b a) for scheme 3 (notched specimen).
class PlasticShearCalc
    : public SchemeStressCalc<PlasticShearResult, &AllSpecimenParams::PlasticShearParams, &PlasticShearResult::ShearStress,
                              2, 3, 0.75> {};
