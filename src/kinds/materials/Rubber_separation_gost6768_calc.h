#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Rubber_separation_gost6768_result.h"

// Calculation of separation of rubber layers.
class RubberSeparationGost6768Calc : public KindCalcStandIn<RubberSeparationGost6768Result> {};
