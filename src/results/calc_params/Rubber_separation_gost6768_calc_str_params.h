#pragma once

#include "foundation/Str_param_record.h"

// Calculation settings of rubber separation: the peak search and the trimmed evaluation zone.
class RubberSeparationGost6768CalcStrParams : public StoredStrParamRecord<RubberSeparationGost6768CalcStrParams> {
public:
    static const StrParamTable<RubberSeparationGost6768CalcStrParams>& Table();

    IntParam BrDiscPntsNum;         // 0..20 points discarded after a break
    FloatParam FirstPeakFall;       // 0..100 % of the maximum force after the first peak
    FloatParam BetweenPeakFall;     // 0..100 % of the maximum force between later peaks and valleys
    IntParam FragmentMinPeakCount;  // at least 2 peaks before the zone is trimmed
    FloatParam Fragment;            // 0..100 % of the span kept as the evaluation zone
};
