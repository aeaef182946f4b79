#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Iso1924_3_result.h"

// Calculation of paper tension by ISO 1924-3.
class Iso1924_3Calc : public KindCalcStandIn<Iso1924_3Result> {};
