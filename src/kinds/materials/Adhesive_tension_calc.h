#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Adhesive_tension_result.h"

// Calculation of tension of adhesive joints.
class AdhesiveTensionCalc : public KindCalcStandIn<AdhesiveTensionResult> {};
