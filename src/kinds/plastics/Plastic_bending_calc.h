#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_bending_result.h"

// Calculation of static bending of plastics.
class PlasticBendingCalc : public KindCalcStandIn<PlasticBendingResult> {};
