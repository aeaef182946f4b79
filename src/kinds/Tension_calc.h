#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/Tension_result.h"

// Calculation of tension of metals.
class TensionCalc : public KindCalcStandIn<TensionResult> {};
