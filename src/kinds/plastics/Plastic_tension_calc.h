#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_tension_result.h"

// Calculation of tension of plastics and the simple tension evaluation.
class PlasticTensionCalc : public KindCalcStandIn<PlasticTensionResult> {};
