#pragma once
#include <cstdint>
#include <vector>

#include "foundation/Tangent_line.h"
#include "measure/Test_data.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "results/curve/Max_angle_min_sko_tangent_calc_point.h"

// The automatic elastic-region search done the direct way, the reference of the fast one: every
// window fitted afresh by least squares over its points, its scatter summed point by point in
// single precision, the same window sizes, positions, rise rule and choice of window.
struct ReferenceSearchOutcome {
    bool Found = false;
    TangentLine Result;
    std::vector<MaxAngleMinSkoTangentCalcPoint> Candidates;  // of the last window size evaluated
};

// The walked points up to endTick (all when null); x the strain or the crosshead position.
ReferenceSearchOutcome ReferenceModulusSearch(const TestData& curve, const ModulusCalcParams& params, bool useStrain,
                                              const uint32_t* endTick = nullptr);
