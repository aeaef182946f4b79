#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Nerith_bending_result.h"

// Calculation of cracked-beam bending.
class NerithBendingCalc : public KindCalcStandIn<NerithBendingResult> {};
