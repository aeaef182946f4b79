#pragma once
#include <cstdint>
#include <vector>

#include "foundation/Test_point_2.h"
#include "results/curve/Max_angle_min_sko_tangent_calc_point.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "foundation/Tangent_line.h"

class TestData;
class WalkedPoints;
struct FitSums;

// Automatic search of the elastic region: windows sliding over the curve up to its maximum force,
// their size found by bisection over ten trials, each window rated by its slope and by the scatter
// of its points around the fitted line.
class MaxAngleMinSkoTangentCalc {
public:
    MaxAngleMinSkoTangentCalc() { Reset(); }

    // Forgets the last window size and the line; the params and the candidates stay.
    void Reset();
    // Needs complete params (the caller checks IsComplete). True with a valid Result when a line
    // was found. The windows start at the same points in every trial, so a window's fit sums go on
    // from those of the last shorter size; the scatter is summed afresh per trial, costing
    // (windows) x (window size), at most about IntervalNum x 10000 points, whatever the curve's length.
    bool Calculate(const TestData* curve, bool useStrain, const TestPoint_2* end);
    // The windows rated in the last window size evaluated.
    const std::vector<MaxAngleMinSkoTangentCalcPoint>& GetCandidates() const { return candidates_; }

    ModulusCalcParams Params;
    TangentLine Result;

private:
    struct Curve;
    bool Trial(Curve& curve, float maxForce, TangentLine& line);

    bool lastWindowSet_ = false;
    int32_t lastWindowSize_ = 0;
    std::vector<MaxAngleMinSkoTangentCalcPoint> candidates_;
};
