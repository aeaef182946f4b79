#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Compression10_result.h"

// Calculation of compression to 10 % deformation.
class Compression10Calc : public KindCalcStandIn<Compression10Result> {};
