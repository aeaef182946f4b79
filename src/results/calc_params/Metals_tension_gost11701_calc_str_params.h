#pragma once

#include "foundation/Str_param_record.h"

struct ModulusCalcParams;

// Calculation settings of thin sheet and strip tension by GOST 11701: as the tension settings
// without the work method, with the relative deformations e1 and e2 at which R and n are found.
class MetalsTensionGost11701CalcStrParams : public StoredStrParamRecord<MetalsTensionGost11701CalcStrParams> {
public:
    static const StrParamTable<MetalsTensionGost11701CalcStrParams>& Table();

    void GetModulusCalcParams(ModulusCalcParams& out) const;

    IntParam BrDiscPntsNum;         // 0..20 points discarded after a break
    int32_t ElongDet = -1;          // elongation method 0..2, -1 none chosen
    FloatParam YieldPlasticOffset;  // % of L0, at least 0; empty: no proof strength
    FloatParam e1;                  // %, above 0; empty: none
    FloatParam e2;                  // %, above 0; empty: none
    FloatParam SkoToMax;            // 0..10 % of the maximum force
    FloatParam TangentDec;          // 0..100 %
    FloatParam IntervalWidth;       // 0..100 %
    IntParam IntervalNum;           // 10..1000
};
