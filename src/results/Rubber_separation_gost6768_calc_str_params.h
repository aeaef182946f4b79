#pragma once

#include "foundation/Str_param_slot.h"

// Calculation settings of rubber separation: the peak search and the trimmed evaluation zone.
class RubberSeparationGost6768CalcStrParams {
public:
    void Reset() { *this = RubberSeparationGost6768CalcStrParams(); }
    // Parses every slot; true when all parsed.
    bool Parse();
    // Rewrites the texts from the values a file kept (the shortest text of each stored value).
    void Format();
    // 0, or the number 1..5 of the first bad slot.
    int Validate() const;

    IntParam BrDiscPntsNum;         // 0..20 points discarded after a break
    FloatParam FirstPeakFall;       // 0..100 % of the maximum force after the first peak
    FloatParam BetweenPeakFall;     // 0..100 % of the maximum force between later peaks and valleys
    IntParam FragmentMinPeakCount;  // at least 2 peaks before the zone is trimmed
    FloatParam Fragment;            // 0..100 % of the span kept as the evaluation zone
};
