#pragma once

#include "foundation/Str_param_record.h"

// Calculation settings of laminated wood bending by GOST 9625 (and wood-based panels by EN 310):
// discard count and the coefficients of the two forces P1 = k1 Pmax and P2 = k2 Pmax between
// which the modulus is taken.
class LaminatedWoodBendingGost9625CalcStrParams : public StoredStrParamRecord<LaminatedWoodBendingGost9625CalcStrParams> {
public:
    static const StrParamTable<LaminatedWoodBendingGost9625CalcStrParams>& Table();

    IntParam BrDiscPntsNum;  // 0..20 points discarded after a break
    FloatParam k1;           // 0..1
    FloatParam k2;           // 0..1
};
