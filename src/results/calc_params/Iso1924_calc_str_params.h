#pragma once

#include "foundation/Str_param_record.h"

// Calculation settings of ISO 1924-2 and -3 paper tension: the discard count and the window of
// the steepest-slope search. It has no INI keys, and no container of this build holds one.
class Iso1924CalcStrParams : public StrParamRecord<Iso1924CalcStrParams> {
public:
    static const StrParamTable<Iso1924CalcStrParams>& Table();

    // The smallest window of the slope search.
    static constexpr int MinModulusCalcNumOfPoints() { return 5; }

    IntParam BrDiscPntsNum;           // 0..20 points discarded after a break
    IntParam ModulusCalcNumOfPoints;  // at least MinModulusCalcNumOfPoints points
};
