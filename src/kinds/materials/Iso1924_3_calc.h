#pragma once
#include "foundation/Chart_area.h"
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Iso1924_3_result.h"

// Paper and board tension by ISO 1924-3 (calculation kind 24): as ISO 1924-2, with the tensile
// stiffness and its index besides the modulus.
class Iso1924_3Calc : public KindCalcStandIn<Iso1924_3Result> {
public:
    // Also forgets the parameters and the curve and empties the work.
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // One Calculate per Init: the work is counted into the accumulator Init emptied. Each value
    // only when its own inputs are valid and its result is finite; the elongation only at a maximum
    // up to the strain stop.
    void Calculate();
    // The stored maximum (the curve is never scanned again), then Calculate.
    void LoadResult(const Iso1924_3Result& stored);

private:
    // The work from the zero point up to the maximum, a step back of the deformation taken off.
    ChartArea work{ChartArea::Rule::Signed};
};
