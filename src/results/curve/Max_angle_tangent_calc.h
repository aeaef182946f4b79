#pragma once
#include <functional>

#include "foundation/Test_point_2.h"
#include "results/calc_params/Max_angle_tangent_calc_params.h"
#include "foundation/Tangent_line.h"

class TestData;
class WalkedPoints;
struct FitSums;

// Least-squares line over a window of NumOfPoints consecutive walked points, and the search for
// the steepest such window. x is the strain or the crosshead position, y the force.
class MaxAngleTangentCalc {
public:
    MaxAngleTangentCalc() = default;
    explicit MaxAngleTangentCalc(const MaxAngleTangentCalcParams& params) : Params(params) {}

    // The window from walk index first; out stays unchanged when the window runs past the curve
    // or all its x are equal.
    bool FitWindow(const TestData* curve, bool useStrain, int first, TangentLine& out) const;
    bool FitWindow(const WalkedPoints& points, bool useStrain, int first, TangentLine& out) const;
    // The line of a window of n points from walk index first, from its sums.
    static bool SolveWindow(const FitSums& sums, int first, int n, TangentLine& out);
    // Every window of NumOfPoints points within the first count walked points that can be
    // fitted and whose slope may reach the floor (which the visitor may raise), in order of its
    // first point, fitted from running sums.
    void FitWindows(const WalkedPoints& points, bool useStrain, int count, const float& floor,
                    const std::function<void(const TangentLine&)>& visit) const;
    // The steepest window up to end (the whole curve when null); the first of equal slopes wins.
    // The windows are fitted from running sums, so the cost is a few passes over the points.
    bool Calculate(const TestData* curve, bool useStrain, const TestPoint_2* end);

    MaxAngleTangentCalcParams Params;
    TangentLine Result;
};
