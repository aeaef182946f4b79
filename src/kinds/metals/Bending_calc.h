#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Bending_result.h"

// Calculation of bending by the maximum force.
class BendingCalc : public KindCalcStandIn<BendingResult> {};
