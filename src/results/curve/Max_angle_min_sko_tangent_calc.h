#pragma once
#include <cstdint>
#include <vector>

#include "foundation/Test_point_2.h"
#include "results/curve/Max_angle_min_sko_tangent_calc_point.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "foundation/Tangent_line.h"
#include "results/curve/Running_fit_sums.h"

class TestData;
class WalkedPoints;

// Automatic search of the elastic region: windows sliding over the curve up to its maximum force,
// their size found by bisection over ten trials, each window rated by its slope and by the scatter
// of its points around the fitted line.
class MaxAngleMinSkoTangentCalc {
public:
    MaxAngleMinSkoTangentCalc() { Reset(); }

    // Forgets the last window size and the line; the params and the candidates stay.
    void Reset();
    // Needs complete params (the caller checks IsComplete). True with a valid Result when a line
    // was found. One pass over the points finds the maximum and takes running sums; every window is
    // then fitted and rated from them in a time that does not grow with its size, except a window
    // straight to within a few single-precision steps of its forces, which is rated point by point.
    bool Calculate(const TestData* curve, bool useStrain, const TestPoint_2* end);
    // The windows rated in the last window size evaluated.
    const std::vector<MaxAngleMinSkoTangentCalcPoint>& GetCandidates() const { return candidates_; }

    ModulusCalcParams Params;
    TangentLine Result;

private:
    // A window's residual sum of squares with its rounding bound.
    struct Rating {
        long double Ssr;
        long double Error;
    };
    bool Trial(const WalkedPoints& points, bool useStrain, int n, float maxForce, TangentLine& line);

    bool lastWindowSet_ = false;
    int32_t lastWindowSize_ = 0;
    std::vector<MaxAngleMinSkoTangentCalcPoint> candidates_;
    RunningFitSums sums_;
    std::vector<Rating> ratings_;  // of the candidates, in their order
    std::vector<RunningFitSums::Sums> starts_;  // before each window position
};
