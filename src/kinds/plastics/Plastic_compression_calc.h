#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_compression_result.h"

// Calculation of compression of plastics.
class PlasticCompressionCalc : public KindCalcStandIn<PlasticCompressionResult> {};
