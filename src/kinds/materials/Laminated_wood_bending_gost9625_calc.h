#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Laminated_wood_bending_gost9625_result.h"

// Calculation of bending of laminated wood.
class LaminatedWoodBendingGost9625Calc : public KindCalcStandIn<LaminatedWoodBendingGost9625Result> {};
