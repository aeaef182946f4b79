#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_cut_result.h"

// Calculation of cut of plastics and metals.
class PlasticCutCalc : public KindCalcStandIn<PlasticCutResult> {};
