#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "drive/procedures/Creep_tension_result.h"

// Calculation of creep under constant load.
class CreepTensionCalc : public KindCalcStandIn<CreepTensionResult> {};
