#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "drive/procedures/Springs_tension_gost16118_result.h"

// Calculation of tension springs.
class SpringsTensionGost16118Calc : public KindCalcStandIn<SpringsTensionGost16118Result> {};
