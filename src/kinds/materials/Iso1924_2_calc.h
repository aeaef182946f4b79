#pragma once
#include "foundation/Chart_area.h"
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Iso1924_2_result.h"

// Paper and board tension by ISO 1924-2 (calculation kind 23): the ISO 1924-1 values at the maximum
// force, the work from the zero point of the steepest line and the energy absorption, and the
// modulus.
class Iso1924_2Calc : public KindCalcStandIn<Iso1924_2Result> {
public:
    // Also forgets the parameters and the curve and empties the work.
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // One Calculate per Init: the work is counted into the accumulator Init emptied. Each value
    // only when its own inputs are valid and its result is finite; the elongation only at a maximum
    // up to the strain stop.
    void Calculate();
    // The stored maximum (the curve is never scanned again), then Calculate.
    void LoadResult(const Iso1924_2Result& stored);

private:
    // The work from the zero point up to the maximum, a step back of the deformation taken off.
    ChartArea work{ChartArea::Rule::Signed};
};
