#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "drive/procedures/Compr_gost17053_1_result.h"

// Calculation of compression of shock absorbers.
class ComprGost17053_1Calc : public KindCalcStandIn<ComprGost17053_1Result> {
public:
    // The procedure finds the points of this kind; the curve's points add nothing.
    void AddPoint(const TestPoint_2&) {}
};
