#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Tension_gost_r53226_result.h"

// Calculation of tension of nonwovens.
class TensionGostR53226Calc : public KindCalcStandIn<TensionGostR53226Result> {};
