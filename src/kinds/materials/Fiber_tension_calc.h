#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Fiber_tension_result.h"

// Fibre tension (calculation kind 34): specific load, change of length and elongation at the
// maximum force and at break.
class FiberTensionCalc : public KindCalcStandIn<FiberTensionResult> {
public:
    // The change of length is the deformation, or without strain measurement the crosshead travel;
    // a deformation after the strain stop gives no value.
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate.
    void LoadResult(const FiberTensionResult& stored);
};
