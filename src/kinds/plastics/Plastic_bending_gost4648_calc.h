#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_bending_gost4648_result.h"

// Calculation of bending of plastics by GOST 4648.
class PlasticBendingGost4648Calc : public KindCalcStandIn<PlasticBendingGost4648Result> {};
