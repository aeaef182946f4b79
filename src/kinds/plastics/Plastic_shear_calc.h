#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_shear_result.h"

// Calculation of shear of plastics.
class PlasticShearCalc : public KindCalcStandIn<PlasticShearResult> {};
