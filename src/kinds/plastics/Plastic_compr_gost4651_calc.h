#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_compr_gost4651_result.h"

// Calculation of compression of plastics by GOST 4651.
class PlasticComprGost4651Calc : public KindCalcStandIn<PlasticComprGost4651Result> {};
