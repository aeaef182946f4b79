#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Rubber_tension_gost270_result.h"

// Calculation of tension of rubber.
class RubberTensionGost270Calc : public KindCalcStandIn<RubberTensionGost270Result> {};
