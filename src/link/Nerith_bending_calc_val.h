#pragma once
#include "link/Nerith_bending_calc_val_params.h"
#include "foundation/Test_point_2.h"

// Per-point values of a cracked-beam bending test: bending moment, net-section bending stress and
// the stress intensity factor of an edge crack under pure bending. A value not computed is invalid and 0.
class NerithBendingCalcVal {
public:
    void Calc(const TestPoint_2& point, const NerithBendingCalcValParams& params);

    bool MomentValid = false;
    double Moment = 0;  // N·mm
    bool NetStressValid = false;
    double NetStress = 0;  // in the strength unit of the parameters
    bool StressIntensityValid = false;
    double StressIntensity = 0;  // MPa·√m
};
