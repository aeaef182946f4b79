#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Adhesive_shear_result.h"

// Calculation of shear of adhesive joints.
class AdhesiveShearCalc : public KindCalcStandIn<AdhesiveShearResult> {};
