#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Iso1924_2_result.h"

// Calculation of paper tension by ISO 1924-2.
class Iso1924_2Calc : public KindCalcStandIn<Iso1924_2Result> {};
