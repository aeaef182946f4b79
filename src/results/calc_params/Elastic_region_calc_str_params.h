#pragma once

#include "foundation/Str_param_record.h"

struct ModulusCalcParams;

// Calculation settings of the automatic elastic-region search. Its texts come only from the
// calculation-parameter dialog and from a recorded test: it has no INI keys.
class ElasticRegionCalcStrParams : public StrParamRecord<ElasticRegionCalcStrParams> {
public:
    static const StrParamTable<ElasticRegionCalcStrParams>& Table();

    // The four search settings with their valid flags.
    void GetModulusCalcParams(ModulusCalcParams& out) const;

    IntParam BrDiscPntsNum;    // 0..20 points discarded after a break
    FloatParam SkoToMax;       // 0..10 % of the maximum force
    FloatParam TangentDec;     // 0..100 %
    FloatParam IntervalWidth;  // 0..100 % of the points up to the maximum force
    IntParam IntervalNum;      // 10..1000 window positions
};
