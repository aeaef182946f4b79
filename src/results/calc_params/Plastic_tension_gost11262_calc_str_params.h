#pragma once

#include "foundation/Str_param_record.h"

struct ModulusCalcParams;

// Calculation settings of plastics tension by GOST 11262: discard count, elongation method,
// proof-strength offset, the optional modulus by GOST 9550 between the strains e1 and e2, and the
// four settings of the automatic elastic-region search.
class PlasticTensionGost11262CalcStrParams : public StoredStrParamRecord<PlasticTensionGost11262CalcStrParams> {
public:
    static const StrParamTable<PlasticTensionGost11262CalcStrParams>& Table();

    void GetModulusCalcParams(ModulusCalcParams& out) const;

    IntParam BrDiscPntsNum;         // 0..20 points discarded after a break
    int32_t ElongDet = -1;          // elongation method 0..2, -1 none chosen
    FloatParam YieldPlasticOffset;  // %, at least 0; empty: no proof stress
    bool ModuleGost9550 = false;    // modulus as the chord between e1 and e2
    FloatParam e1;                  // % of L0, at least 0 (checked only for the chord)
    FloatParam e2;                  // % of L0, at least 0 (checked only for the chord)
    FloatParam SkoToMax;            // 0..10 % of the maximum force
    FloatParam TangentDec;          // 0..100 %
    FloatParam IntervalWidth;       // 0..100 %
    IntParam IntervalNum;           // 10..1000
};
