#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_bearing_result.h"

// Calculation of bearing of plastics.
class PlasticBearingCalc : public KindCalcStandIn<PlasticBearingResult> {};
