#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Force10_pct_result.h"

// Calculation of belts at 10 % of the nominal strength.
class Force10PctCalc : public KindCalcStandIn<Force10PctResult> {
public:
    // The force at which the point is taken; the main window adds it to the test's end conditions.
    bool TargetForceDefined = false;
    float TargetForce = 0;  // N
};
