#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Iso1924_1_result.h"

// Paper and board tension by ISO 1924-1 (calculation kind 22): strength, stress, breaking length,
// tensile index and stretch at the maximum force.
class Iso1924_1Calc : public KindCalcStandIn<Iso1924_1Result> {
public:
    // The factor of the breaking length: 1 / g with g = 9.8 m/s².
    static constexpr long double BreakingLengthFactor = 0.1020408163265306L;

    // Each value only when its own dimensions are valid, finite and above 0 and its result is finite.
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate with the current sizes.
    void LoadResult(const Iso1924_1Result& stored);
};
