#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "drive/procedures/Springs_gost16118_result.h"

// Calculation of compression springs.
class SpringsGost16118Calc : public KindCalcStandIn<SpringsGost16118Result> {};
