#pragma once

#include "foundation/Str_param_record.h"

// Calculation settings of peel resistance: the evaluation zone by crosshead travel and the points
// taken in it.
class PeelResistanceGost32315_1CalcStrParams : public StoredStrParamRecord<PeelResistanceGost32315_1CalcStrParams> {
public:
    static const StrParamTable<PeelResistanceGost32315_1CalcStrParams>& Table();

    // 0, 1 discard count, 2 begin, 3 end, 4 begin + end reach 100 %, 5 point count (only when not
    // all points are taken).
    int Validate() const;

    IntParam BrDiscPntsNum;   // 0..20 points discarded after a break
    FloatParam BeginDiscard;  // 0..100 % of the travel left out at the start
    FloatParam EndDiscard;    // 0..100 % of the travel left out at the end
    IntParam Points;          // 2..100 evenly spaced points
    bool AllPoints = false;   // every point of the zone instead
};
