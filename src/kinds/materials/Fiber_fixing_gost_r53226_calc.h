#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Fiber_fixing_gost_r53226_result.h"

// Calculation of fibre fixing.
class FiberFixingGostR53226Calc : public KindCalcStandIn<FiberFixingGostR53226Result> {};
