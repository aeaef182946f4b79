#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_compr_gost23206_result.h"

// Calculation of compression of plastics by GOST 23206.
class PlasticComprGost23206Calc : public KindCalcStandIn<PlasticComprGost23206Result> {};
