#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Delamination_gost_r53226_result.h"

// Calculation of delamination.
class DelaminationGostR53226Calc : public KindCalcStandIn<DelaminationGostR53226Result> {};
