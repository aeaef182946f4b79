#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Peel_resistance_gost32315_1_result.h"

// Calculation of peel of roofing.
class PeelResistanceGost32315_1Calc : public KindCalcStandIn<PeelResistanceGost32315_1Result> {};
