#include "results/curve/Max_angle_min_sko_tangent_calc.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "measure/Test_data.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "results/curve/Walked_points.h"

namespace {

constexpr int kMinWindow = 5;
constexpr int kMaxWindow = 10000;
constexpr double kMinRise = 0.02;
// Below this many single-precision steps of its forces a window's scatter is rated point by point.
constexpr long double kStraight = 16;

// One step of single precision at the size of v. Rated for every window: a normal float's
// exponent is read from its bits and the power of two built as a double's, without calls.
double FloatStep(long double v)
{
    const float f = static_cast<float>(v);
    if (!(f > 0 && std::isfinite(f)))
        return 0;
    const int exponent = f >= std::numeric_limits<float>::min()
                             ? static_cast<int>(std::bit_cast<uint32_t>(f) >> 23) - 127
                             : std::ilogb(f);
    return std::bit_cast<double>(static_cast<uint64_t>(exponent - 23 + 1023) << 52);
}

// Root mean square of (line(x) - force) over a window, each residual and the sum in single
// precision, point by point.
float PointwiseRms(const WalkedPoints& points, bool useStrain, int first, int n, const TangentLine& line)
{
    float sum = 0;
    points.ForEach(first, n, [&](const TestPoint_2& p) {
        const float d = line.K * WalkedPoints::X(p, useStrain) + line.B - p.Force;
        sum = sum + d * d;
    });
    return sum >= 0 ? std::sqrt(sum / n) : 0;
}

int WindowSize(int n, float pct)
{
    const double size = (n - 1) * static_cast<double>(pct) * 0.01 + 1;
    if (!(size >= kMinWindow))
        return kMinWindow;
    return size > kMaxWindow ? kMaxWindow : static_cast<int>(size);
}

}  // namespace

void MaxAngleMinSkoTangentCalc::Reset()
{
    lastWindowSet_ = false;
    lastWindowSize_ = 0;
    Result.Reset();
}

bool MaxAngleMinSkoTangentCalc::Calculate(const TestData* curve, bool useStrain, const TestPoint_2* end)
{
    Reset();
    candidates_.clear();
    Params.IntervalWidthValid = true;
    if (curve == nullptr)
        return false;
    const WalkedPoints points(*curve, end != nullptr ? &end->Tick : nullptr);
    // The point of highest force and the number of points up to it do not depend on the window
    // size: found once for the ten trials, in the same pass that takes the running sums.
    const int maxIndex = sums_.Take(points, useStrain, points.Count());
    starts_.clear();
    if (maxIndex < 0 || !(points[maxIndex].Force > 0) || maxIndex + 1 < kMinWindow)
        return false;
    const float maxForce = points[maxIndex].Force;

    float pct = 50;
    float step = 25;
    bool found = false;
    TangentLine line;
    for (int trial = 0; trial < 10; ++trial) {
        Params.IntervalWidth = pct;
        if (Trial(points, useStrain, maxIndex + 1, maxForce, line)) {
            found = true;
            Result = line;
            pct = pct + step;
        } else {
            pct = pct - step;
        }
        step = step * 0.5f;
    }
    // The line kept is the window's own fit, as a window fixed by the operator is fitted, so that
    // both give the same line for the same points (a rated window can always be fitted so).
    if (found)
        MaxAngleTangentCalc(MaxAngleTangentCalcParams{Result.LastIndex - Result.FirstIndex + 1})
            .FitWindow(points, useStrain, Result.FirstIndex, Result);
    return found;
}

bool MaxAngleMinSkoTangentCalc::Trial(const WalkedPoints& points, bool useStrain, int n, float maxForce,
                                      TangentLine& line)
{
    const int size = WindowSize(n, Params.IntervalWidth);
    if (lastWindowSet_ && lastWindowSize_ == size)
        return false;
    lastWindowSet_ = true;
    lastWindowSize_ = size;
    candidates_.clear();
    // A setting below 1 would divide by zero or slide the window point by point.
    if (Params.IntervalNum < 1)
        return false;

    const int half = size / 2;
    const int stride = n / Params.IntervalNum > 0 ? n / Params.IntervalNum : 1;
    float kMax = 0;
    float fitMax = 0;
    const MaxAngleMinSkoTangentCalcPoint* taken = nullptr;
    long double takenSsr = 0, takenError = 0;
    ratings_.clear();
    const MaxAngleTangentCalc fitter(MaxAngleTangentCalcParams{size});
    RunningFitSums::Fit fit;
    for (int centre = half; centre <= n + half - size; centre += stride) {
        const int first = centre - half;
        const float rise = WalkedPoints::X(points[first + size - 1], useStrain) - WalkedPoints::X(points[first], useStrain);
        if (!(rise >= kMinRise))
            continue;
        // The sums before each window position do not depend on the window size: kept for the
        // later trials.
        const std::size_t position = static_cast<std::size_t>(first / stride);
        while (starts_.size() <= position)
            starts_.push_back(sums_.Before(static_cast<int>(starts_.size()) * stride));
        if (!sums_.SolveFrom(starts_[position], first, size, fit))
            continue;
        TangentLine fitted(fit.K, fit.B);
        fitted.FirstIndex = first;
        fitted.LastIndex = first + size - 1;
        Rating rating{fit.Ssr, fit.SsrError};
        float rms = static_cast<float>(std::sqrt(fit.Ssr / size));
        if (!(rms > kStraight * FloatStep(fit.ForceSize)) || !(fit.Ssr > fit.SsrError)) {
            // Straight to within a few steps of the single precision the forces are stored in:
            // whether such a window has any scatter at all, and which of several has the least,
            // is decided by how each point rounds, so it is fitted and rated point by point.
            if (!fitter.FitWindow(points, useStrain, first, fitted))
                continue;
            rms = PointwiseRms(points, useStrain, first, size, fitted);
            rating = {static_cast<long double>(rms) * rms * size, 0};
        }
        const float sko = static_cast<float>(static_cast<double>(rms) / maxForce * 100);
        float fitRatio = 0;
        if (!(sko > Params.SkoToMax)) {
            if (!(sko > 0))
                continue;  // a perfectly straight window is not preferred but skipped
            fitRatio = static_cast<float>(static_cast<double>(Params.SkoToMax) / sko);
        }
        MaxAngleMinSkoTangentCalcPoint c;
        c.Line = fitted;
        c.Point = points[centre];
        c.K = fitted.K;
        c.Sko = sko;
        c.DisplayK = c.K;
        c.DisplayFit = fitRatio;
        if (candidates_.empty() || c.K > kMax)
            kMax = c.K;
        if (fitRatio > fitMax)
            fitMax = fitRatio;
        candidates_.push_back(c);
        ratings_.push_back(rating);
    }
    if (candidates_.empty() || !(kMax > 0))
        return false;

    // Of the qualifying windows the first is taken and a later one only with a strictly smaller
    // scatter. Two scatters from running sums that differ by less than the rounding of those sums
    // are equal, so that their rounding never passes over the first of equally straight windows;
    // windows rated point by point compare as they always did.
    const float threshold = static_cast<float>(kMax * (100 - static_cast<double>(Params.TangentDec)) * 0.01);
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        MaxAngleMinSkoTangentCalcPoint& c = candidates_[i];
        if (c.Sko <= Params.SkoToMax && c.K >= threshold &&
            (taken == nullptr ||
             (c.Sko < taken->Sko && ratings_[i].Ssr + ratings_[i].Error < takenSsr - takenError))) {
            taken = &c;
            takenSsr = ratings_[i].Ssr;
            takenError = ratings_[i].Error;
        }
        c.DisplayK = static_cast<float>(static_cast<double>(c.K) * maxForce / kMax);
        if (fitMax > 0)
            c.DisplayFit = static_cast<float>(static_cast<double>(c.DisplayFit) * maxForce / fitMax);
    }
    if (taken == nullptr)
        return false;
    line = taken->Line;
    return true;
}
