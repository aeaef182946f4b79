#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "drive/procedures/Creep_compr_gost17053_1_result.h"

// Calculation of load holding of shock absorbers.
class CreepComprGost17053_1Calc : public KindCalcStandIn<CreepComprGost17053_1Result> {
public:
    // The procedure finds the points of this kind; the curve's points add nothing.
    void AddPoint(const TestPoint_2&) {}
};
