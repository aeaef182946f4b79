#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Fiber_fixing_gost_r53226_result.h"

// Fixing strength of fibres in a nonwoven (calculation kind 17): the maximum force for the bundle
// and, divided by the number of fibres, for one fibre.
class FiberFixingGostR53226Calc : public KindCalcStandIn<FiberFixingGostR53226Result> {
public:
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate with the current number of fibres.
    void LoadResult(const FiberFixingGostR53226Result& stored);
};
