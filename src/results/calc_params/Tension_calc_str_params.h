#pragma once

#include "foundation/Str_param_record.h"

struct ModulusCalcParams;

// Calculation settings of metals tension (and, as a block of its own, of metals compression by
// GOST 25.503): discard count, elongation and work methods, proof-strength offset and the four
// settings of the automatic elastic-region search.
class TensionCalcStrParams : public StoredStrParamRecord<TensionCalcStrParams> {
public:
    static const StrParamTable<TensionCalcStrParams>& Table();

    void GetModulusCalcParams(ModulusCalcParams& out) const;

    IntParam BrDiscPntsNum;          // 0..20 points discarded after a break
    int32_t ElongDet = -1;           // elongation method 0..2, -1 none chosen
    int32_t BreakWorkDet = -1;       // work up to 0 the maximum force, 1 the break; -1 none chosen
    FloatParam YieldPlasticOffset;   // % of L0, at least 0; empty: no proof strength
    FloatParam SkoToMax;             // 0..10 % of the maximum force
    FloatParam TangentDec;           // 0..100 %
    FloatParam IntervalWidth;        // 0..100 %
    IntParam IntervalNum;            // 10..1000
};
