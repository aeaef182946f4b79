#pragma once
#include "kinds/materials/Adhesive_strength_calc.h"
#include "results/records/Adhesive_shear_result.h"

// The overlap area of a lap-shear specimen.
bool AdhesiveShearArea(const AllSpecimenParams& specimen, long double& area);

// Calculation of shear of adhesive joints (kind 3): the failure load and the shear strength over
// the overlap area.
class AdhesiveShearCalc : public AdhesiveStrengthCalc<AdhesiveShearResult, &AdhesiveShearArea> {};
