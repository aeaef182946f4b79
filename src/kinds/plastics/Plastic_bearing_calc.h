#pragma once
#include "kinds/plastics/Scheme_stress_calc.h"
#include "results/records/Plastic_bearing_result.h"

// Calculation of bearing of plastics (kind 7): the breaking bearing stress Fmax / (h d) for scheme
// 4 (roller) and Fmax / (b k) for scheme 5 (flat plate).
class PlasticBearingCalc : public SchemeStressCalc<PlasticBearingResult, &AllSpecimenParams::PlasticBearingParams,
                                                   &PlasticBearingResult::BearingStress, 4, 5, 1.0> {};
