#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Rubber_tension_gost270_result.h"

// Calculation of tension of rubber by GOST 270: the conditional and true strengths and the
// elongations at the maximum force (the rupture) and at the break point, and the residual
// elongation from the length the operator measures on the broken specimen.
class RubberTensionGost270Calc : public KindCalcStandIn<RubberTensionGost270Result> {
public:
    // The gauge lengths at the maximum and at the break point from the curve's points; an entered
    // length after the break is dropped.
    void PrepareParams();
    void Calculate();
    // A recalculation from the maximum and the three lengths as the operator left them.
    void LoadResult(const RubberTensionGost270Result& stored);

private:
    bool GetL0(long double& l0) const;
    void LengthOf(const TestPoint_2& point, bool measured, long double l0, FloatParam& out) const;
};
