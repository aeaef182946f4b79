#pragma once
#include "kinds/materials/Adhesive_strength_calc.h"
#include "results/records/Adhesive_tension_result.h"

// The circular area of a butt-joint specimen.
bool AdhesiveTensionArea(const AllSpecimenParams& specimen, long double& area);

// Calculation of tension of adhesive joints (kind 4): the failure load and the pull-off strength
// over the specimen's circular area.
class AdhesiveTensionCalc : public AdhesiveStrengthCalc<AdhesiveTensionResult, &AdhesiveTensionArea> {};
