#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_method24pr_result.h"

// Calculation of bending of plastics by the method 24pr.
class PlasticMethod24prCalc : public KindCalcStandIn<PlasticMethod24prResult> {};
