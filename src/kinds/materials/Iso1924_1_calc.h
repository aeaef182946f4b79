#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Iso1924_1_result.h"

// Calculation of paper tension by ISO 1924-1.
class Iso1924_1Calc : public KindCalcStandIn<Iso1924_1Result> {};
