#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Fiber_tension_result.h"

// Calculation of tension of fibres.
class FiberTensionCalc : public KindCalcStandIn<FiberTensionResult> {};
