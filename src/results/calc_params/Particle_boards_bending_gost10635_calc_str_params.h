#pragma once

#include "foundation/Str_param_record.h"

// Calculation settings of particle boards bending by GOST 10635: discard count and the interval
// of the modulus line fit, between two percentages of the maximum force, with the number of
// evenly spaced points taken in it or every point.
class ParticleBoardsBendingGost10635CalcStrParams
    : public StoredStrParamRecord<ParticleBoardsBendingGost10635CalcStrParams> {
public:
    static const StrParamTable<ParticleBoardsBendingGost10635CalcStrParams>& Table();

    // 0, 1 discard count, 2 begin, 3 end, 4 begin not below end, 5 point count (only when not
    // every point is taken).
    int Validate() const;

    IntParam BrDiscPntsNum;    // 0..20 points discarded after a break
    FloatParam BeginForcePct;  // 0..100 % of the maximum force
    FloatParam EndForcePct;    // 0..100 % of the maximum force, above the begin
    IntParam Points;           // 2..100 evenly spaced points
    bool AllPoints = false;    // every point of the interval instead
};
