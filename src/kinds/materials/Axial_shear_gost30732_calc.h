#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Axial_shear_gost30732_result.h"

// Calculation of axial shear of insulated pipes.
class AxialShearGost30732Calc : public KindCalcStandIn<AxialShearGost30732Result> {};
