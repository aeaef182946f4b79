/*
 * Searches a force curve for its elastic region. A window slides over the walked points up to the
 * highest force, and a least-squares line is fitted at each position. Among windows with enough
 * rise, scatter within SkoToMax and slope within TangentDec of the steepest, the one with least
 * scatter wins. Calculate repeats the search for ten window widths, halving the width step each
 * time. It keeps the last line found. candidates_ holds every accepted window of the latest trial
 * with display values scaled to the maximum force.
 */
#include "results/Max_angle_min_sko_tangent_calc.h"

#include <cmath>

#include "measure/Test_data.h"
#include "results/Max_angle_tangent_calc.h"
#include "results/Walked_points.h"

namespace {

// Window sizes are clamped to between 5 and 10000 points.
constexpr int kMinWindow = 5;
constexpr int kMaxWindow = 10000;
// Windows whose x span from first to last point is below this are skipped before fitting.
constexpr double kMinRise = 0.02;

// Root mean square of (line(x) - force) over the walked points first .. first + n - 1, summed in
// single precision. By walk index, as the window was fitted: the curve's own deviation counts raw
// indices, which include points the walk skips.
float RmsDeviation(const WalkedPoints& points, int first, int n, bool useStrain, const TangentLine& line)
{
    float sum = 0;
    for (int i = first; i < first + n; ++i) {
        float y = 0;
        line.GetY(WalkedPoints::X(points[i], useStrain), y);
        const float d = y - points[i].Force;
        sum = sum + d * d;
    }
    // The sum >= 0 test also turns a NaN sum into 0.
    return sum >= 0 ? std::sqrt(sum / n) : 0;
}

int WindowSize(int n, float pct)
{
    // Example: n = 101 and pct = 50 give 100 × 0.5 + 1 = 51 points. pct = 2 gives 3, raised to 5.
    // A NaN size fails the test and also gives 5.
    const double size = (n - 1) * static_cast<double>(pct) * 0.01 + 1;
    if (!(size >= kMinWindow))
        return kMinWindow;
    return size > kMaxWindow ? kMaxWindow : static_cast<int>(size);
}

}  // namespace

void MaxAngleMinSkoTangentCalc::Reset()
{
    // Clearing the last window size keeps the first trial from being rejected as a repeat.
    lastWindowSet_ = false;
    lastWindowSize_ = 0;
    Result.Reset();
}

bool MaxAngleMinSkoTangentCalc::Calculate(const TestData* curve, bool useStrain, const TestPoint_2* end)
{
    Reset();
    candidates_.clear();
    // Calculate sets IntervalWidth itself on every trial, so it marks it valid whatever the caller
    // held.
    Params.IntervalWidthValid = true;
    if (curve == nullptr)
        return false;
    // The walked points stop at the end point's tick when one is given.
    const WalkedPoints points(*curve, end != nullptr ? &end->Tick : nullptr);
    // The point of highest force and the number of points up to it do not depend on the window
    // size: found once for the ten trials.
    int maxIndex = -1;
    for (int i = 0; i < points.Count(); ++i)
        if (maxIndex < 0 || points[i].Force > points[maxIndex].Force)
            maxIndex = i;
    // The search needs a positive maximum force and at least kMinWindow points up to it.
    if (maxIndex < 0 || !(points[maxIndex].Force > 0) || maxIndex + 1 < kMinWindow)
        return false;
    const float maxForce = points[maxIndex].Force;

    // The width follows a halving search. It starts at 50, then moves up by the step after a
    // success and down after a failure. Example: a success at 50 tries 75, and a failure there
    // tries 62.5.
    float pct = 50;
    float step = 25;
    bool found = false;
    TangentLine line;
    for (int trial = 0; trial < 10; ++trial) {
        Params.IntervalWidth = pct;
        if (Trial(points, useStrain, maxIndex + 1, maxForce, line)) {
            found = true;
            // A later failing trial does not clear Result, so it holds the line of the last
            // successful width.
            Result = line;
            pct = pct + step;
        } else {
            pct = pct - step;
        }
        step = step * 0.5f;
    }
    return found;
}

bool MaxAngleMinSkoTangentCalc::Trial(const WalkedPoints& points, bool useStrain, int n, float maxForce,
                                      TangentLine& line)
{
    const int size = WindowSize(n, Params.IntervalWidth);
    // A width that rounds to the same window size as the previous trial counts as a failure
    // without refitting, which moves pct down.
    if (lastWindowSet_ && lastWindowSize_ == size)
        return false;
    lastWindowSet_ = true;
    lastWindowSize_ = size;
    candidates_.clear();
    // A setting below 1 would divide by zero or slide the window point by point.
    if (Params.IntervalNum < 1)
        return false;

    const int half = size / 2;
    // The stride gives about IntervalNum positions and is at least 1. Example: n = 1000 and
    // IntervalNum = 100 give a stride of 10.
    const int stride = n / Params.IntervalNum > 0 ? n / Params.IntervalNum : 1;
    MaxAngleTangentCalc fit(MaxAngleTangentCalcParams{size});
    float kMax = 0;
    float fitMax = 0;
    // first runs from 0 to n − size, so each window stays within the n points up to the maximum.
    // Example: n = 20 and size = 5 give centres 2 to 17 and a last index of 19.
    for (int centre = half; centre <= n + half - size; centre += stride) {
        const int first = centre - half;
        const float rise =
            WalkedPoints::X(points[first + size - 1], useStrain) - WalkedPoints::X(points[first], useStrain);
        if (!(rise >= kMinRise))
            continue;
        MaxAngleMinSkoTangentCalcPoint c;
        if (!fit.FitWindow(points, useStrain, first, c.Line))
            continue;
        const float rms = RmsDeviation(points, first, size, useStrain, c.Line);
        // The scatter is expressed as a percentage of the maximum force.
        const float sko = static_cast<float>(static_cast<double>(rms) / maxForce * 100);
        float fitRatio = 0;
        // Only windows within SkoToMax get a fit ratio, SkoToMax / sko, which grows as the scatter
        // falls. Windows above the limit stay candidates with a ratio of 0.
        if (!(sko > Params.SkoToMax)) {
            if (!(sko > 0))
                continue;  // a perfectly straight window is not preferred but skipped
            fitRatio = static_cast<float>(static_cast<double>(Params.SkoToMax) / sko);
        }
        c.Point = points[centre];
        c.K = c.Line.K;
        c.Sko = sko;
        c.DisplayK = c.K;
        c.DisplayFit = fitRatio;
        // kMax is the steepest slope of all candidates, including those whose scatter is over the
        // limit.
        if (candidates_.empty() || c.K > kMax)
            kMax = c.K;
        if (fitRatio > fitMax)
            fitMax = fitRatio;
        candidates_.push_back(c);
    }
    if (candidates_.empty() || !(kMax > 0))
        return false;

    // Example: kMax = 200 and TangentDec = 10 give a threshold of 180.
    const float threshold = static_cast<float>(kMax * (100 - static_cast<double>(Params.TangentDec)) * 0.01);
    const MaxAngleMinSkoTangentCalcPoint* taken = nullptr;
    for (MaxAngleMinSkoTangentCalcPoint& c : candidates_) {
        // Among equal scatters, the earliest qualifying window is kept, since only a strictly
        // smaller Sko replaces it.
        if (c.Sko <= Params.SkoToMax && c.K >= threshold && (taken == nullptr || c.Sko < taken->Sko))
            taken = &c;
        // The display values are scaled so that the steepest window and the best fit ratio each
        // show as maxForce.
        c.DisplayK = static_cast<float>(static_cast<double>(c.K) * maxForce / kMax);
        if (fitMax > 0)
            c.DisplayFit = static_cast<float>(static_cast<double>(c.DisplayFit) * maxForce / fitMax);
    }
    if (taken == nullptr)
        return false;
    line = taken->Line;
    return true;
}
