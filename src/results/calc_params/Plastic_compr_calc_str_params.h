#pragma once

#include "foundation/Str_param_record.h"

struct ModulusCalcParams;

// Calculation settings of plastics compression by GOST 4651: discard count, deformation method,
// yield-point offset, a set relative deformation, the optional modulus by GOST 9550 between e1
// and e2, and the four settings of the automatic elastic-region search. It has no INI keys.
// Validate never returns 3 (the codes after the method start at 4).
class PlasticComprCalcStrParams : public StoredStrParamRecord<PlasticComprCalcStrParams> {
public:
    static const StrParamTable<PlasticComprCalcStrParams>& Table();

    // 0, 1 discard count, 2 method, 4..11 the settings after it.
    int Validate() const;
    void GetModulusCalcParams(ModulusCalcParams& out) const;

    IntParam BrDiscPntsNum;         // 0..20 points discarded after a break
    int32_t ElongDet = 0;           // deformation method 0..2
    FloatParam YieldPlasticOffset;  // % of h0, at least 0; empty: no yield point
    FloatParam Ed;                  // % of h0, at least 0; empty: none
    bool ModuleGost9550 = false;    // modulus as the chord between e1 and e2
    FloatParam e1;                  // %, at least 0 (checked only for the chord)
    FloatParam e2;                  // %, at least 0 (checked only for the chord)
    FloatParam SkoToMax;            // 0..10 % of the maximum force
    FloatParam TangentDec;          // 0..100 %
    FloatParam IntervalWidth;       // 0..100 %
    IntParam IntervalNum;           // 10..1000
};
