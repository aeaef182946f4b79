#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Finat10_result.h"

// Calculation of FINAT 10 release force.
class Finat10Calc : public KindCalcStandIn<Finat10Result> {};
