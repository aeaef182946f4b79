#pragma once

#include "foundation/Str_param_record.h"

struct ModulusCalcParams;

// Calculation settings of plastics bending by GOST 4648: discard count, the set deflection (1.5
// thicknesses, or one of the operator's), an optional set strain of the outer fibres, the
// optional modulus by GOST 9550 between e1 and e2, and the four settings of the automatic
// elastic-region search.
class PlasticBendingGost4648CalcStrParams : public StoredStrParamRecord<PlasticBendingGost4648CalcStrParams> {
public:
    static const StrParamTable<PlasticBendingGost4648CalcStrParams>& Table();

    void GetModulusCalcParams(ModulusCalcParams& out) const;

    IntParam BrDiscPntsNum;       // 0..20 points discarded after a break
    bool zdGost4648 = true;       // the set deflection is 1.5 specimen thicknesses
    FloatParam zd;                // mm, at least 0 (checked only without zdGost4648)
    FloatParam ed;                // %, at least 0; empty: none
    bool ModuleGost9550 = false;  // modulus as the chord between e1 and e2
    FloatParam e1;                // %, at least 0 (checked only for the chord)
    FloatParam e2;                // %, at least 0 (checked only for the chord)
    FloatParam SkoToMax;          // 0..10 % of the maximum force
    FloatParam TangentDec;        // 0..100 %
    FloatParam IntervalWidth;     // 0..100 %
    IntParam IntervalNum;         // 10..1000
};
