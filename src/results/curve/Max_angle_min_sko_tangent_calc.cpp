#include "results/curve/Max_angle_min_sko_tangent_calc.h"

#include <cmath>
#include <memory>

#include "measure/Test_data.h"
#include "results/curve/Fit_sums.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "results/curve/Walked_points.h"

namespace {

constexpr int kMinWindow = 5;
constexpr int kMaxWindow = 10000;
constexpr double kMinRise = 0.02;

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

// The walked points up to the maximum force as arrays of x and force, filled only where a window
// reaches (the windows of a long curve cover a small part of it), and the fit sums reached so far
// by each window, by the length they cover.
struct MaxAngleMinSkoTangentCalc::Curve {
    struct Checkpoint {
        int Length;
        FitSums Sums;
    };
    const WalkedPoints& Points;
    bool UseStrain;
    int N;  // points up to the maximum force
    std::unique_ptr<float[]> X, Force;
    std::vector<int> Filled;                       // by window number: points filled from its first
    std::vector<std::vector<Checkpoint>> Windows;  // by window number

    Curve(const WalkedPoints& points, bool useStrain, int n)
        : Points(points), UseStrain(useStrain), N(n), X(new float[n]), Force(new float[n])
    {
    }

    float XAt(int i) const { return WalkedPoints::X(Points[i], UseStrain); }

    // Fills the arrays over a window's first length points.
    void Fill(int window, int first, int length)
    {
        if (window >= static_cast<int>(Filled.size()))
            Filled.resize(window + 1, 0);
        const int from = first + Filled[window];
        if (from < first + length) {
            float* x = X.get() + from;
            float* force = Force.get() + from;
            Points.ForEach(from, first + length - from, [&](const TestPoint_2& p) {
                *x++ = WalkedPoints::X(p, UseStrain);
                *force++ = p.Force;
            });
        }
        if (length > Filled[window])
            Filled[window] = length;
    }

    // The latest checkpoint of a window not longer than length; null when none.
    const Checkpoint* Before(int window, int length) const
    {
        const Checkpoint* best = nullptr;
        if (window < static_cast<int>(Windows.size()))
            for (const Checkpoint& c : Windows[window])
                if (c.Length <= length && (best == nullptr || c.Length > best->Length))
                    best = &c;
        return best;
    }

    void Keep(int window, int length, const FitSums& sums)
    {
        if (window >= static_cast<int>(Windows.size()))
            Windows.resize(window + 1);
        Windows[window].push_back({length, sums});
    }
};

namespace {

// The fit sums of several windows carried on over the same number of points at once: each
// window's sums are added in its own order, the windows only interleaved.
template <int Lanes>
void AddInterleaved(const float* x, const float* force, const int* from, int count, FitSums* sums)
{
    for (int i = 0; i < count; ++i)
        for (int w = 0; w < Lanes; ++w)
            sums[w].Add(x[from[w] + i], force[from[w] + i]);
}

// Root mean square of (line(x) - force) over the window's points, summed in single precision, for
// several windows at once.
template <int Lanes>
void RmsInterleaved(const float* x, const float* force, const int* first, int n, const TangentLine* const* lines,
                    float* rms)
{
    float sum[Lanes] = {};
    for (int i = 0; i < n; ++i)
        for (int w = 0; w < Lanes; ++w) {
            const float y = lines[w]->K * x[first[w] + i] + lines[w]->B;
            const float d = y - force[first[w] + i];
            sum[w] = sum[w] + d * d;
        }
    for (int w = 0; w < Lanes; ++w)
        rms[w] = sum[w] >= 0 ? std::sqrt(sum[w] / n) : 0;
}

constexpr int kLanes = 4;

}  // namespace

bool MaxAngleMinSkoTangentCalc::Calculate(const TestData* curve, bool useStrain, const TestPoint_2* end)
{
    Reset();
    candidates_.clear();
    Params.IntervalWidthValid = true;
    if (curve == nullptr)
        return false;
    const WalkedPoints points(*curve, end != nullptr ? &end->Tick : nullptr);
    // The point of highest force and the number of points up to it do not depend on the window
    // size: found once for the ten trials.
    int maxIndex = -1;
    float highest = 0;
    int at = 0;
    points.ForEach(0, points.Count(), [&](const TestPoint_2& p) {
        if (maxIndex < 0 || p.Force > highest) {
            maxIndex = at;
            highest = p.Force;
        }
        ++at;
    });
    if (maxIndex < 0 || !(points[maxIndex].Force > 0) || maxIndex + 1 < kMinWindow)
        return false;
    const float maxForce = points[maxIndex].Force;
    Curve walked(points, useStrain, maxIndex + 1);

    float pct = 50;
    float step = 25;
    bool found = false;
    TangentLine line;
    for (int trial = 0; trial < 10; ++trial) {
        Params.IntervalWidth = pct;
        if (Trial(walked, maxForce, line)) {
            found = true;
            Result = line;
            pct = pct + step;
        } else {
            pct = pct - step;
        }
        step = step * 0.5f;
    }
    return found;
}

bool MaxAngleMinSkoTangentCalc::Trial(Curve& curve, float maxForce, TangentLine& line)
{
    const int n = curve.N;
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
    const float* x = curve.X.get();
    const float* force = curve.Force.get();

    // The windows that rise far enough, with their sums carried on to this size.
    struct Window {
        int Number;
        int First;
        FitSums Sums;
        int Length;  // points already in the sums
        TangentLine Line;
        bool Fitted = false;
        float Rms = 0;
    };
    std::vector<Window> windows;
    for (int centre = half, number = 0; centre <= n + half - size; centre += stride, ++number) {
        const int first = centre - half;
        const float rise = curve.XAt(first + size - 1) - curve.XAt(first);
        if (!(rise >= kMinRise))
            continue;
        curve.Fill(number, first, size);
        Window w{number, first, FitSums(), 0, TangentLine()};
        if (const Curve::Checkpoint* c = curve.Before(number, size)) {
            w.Sums = c->Sums;
            w.Length = c->Length;
        }
        windows.push_back(w);
    }
    // Windows resuming from the same length go on four at a time.
    for (size_t i = 0; i < windows.size();) {
        const int length = windows[i].Length;
        if (i + kLanes <= windows.size() && windows[i + kLanes - 1].Length == length &&
            windows[i + 1].Length == length && windows[i + 2].Length == length) {
            int from[kLanes];
            FitSums sums[kLanes];
            for (int w = 0; w < kLanes; ++w) {
                from[w] = windows[i + w].First + length;
                sums[w] = windows[i + w].Sums;
            }
            AddInterleaved<kLanes>(x, force, from, size - length, sums);
            for (int w = 0; w < kLanes; ++w)
                windows[i + w].Sums = sums[w];
            i += kLanes;
        } else {
            const int from = windows[i].First + length;
            AddInterleaved<1>(x, force, &from, size - length, &windows[i].Sums);
            ++i;
        }
    }
    std::vector<Window*> fitted;
    for (Window& w : windows) {
        if (w.Length < size)
            curve.Keep(w.Number, size, w.Sums);
        w.Fitted = MaxAngleTangentCalc::SolveWindow(w.Sums, w.First, size, w.Line);
        if (w.Fitted)
            fitted.push_back(&w);
    }
    for (size_t i = 0; i < fitted.size();) {
        const int lanes = i + kLanes <= fitted.size() ? kLanes : 1;
        int first[kLanes];
        const TangentLine* lines[kLanes];
        float rms[kLanes];
        for (int w = 0; w < lanes; ++w) {
            first[w] = fitted[i + w]->First;
            lines[w] = &fitted[i + w]->Line;
        }
        if (lanes == kLanes)
            RmsInterleaved<kLanes>(x, force, first, size, lines, rms);
        else
            RmsInterleaved<1>(x, force, first, size, lines, rms);
        for (int w = 0; w < lanes; ++w)
            fitted[i + w]->Rms = rms[w];
        i += lanes;
    }

    float kMax = 0;
    float fitMax = 0;
    for (const Window* w : fitted) {
        MaxAngleMinSkoTangentCalcPoint c;
        c.Line = w->Line;
        const float sko = static_cast<float>(static_cast<double>(w->Rms) / maxForce * 100);
        float fitRatio = 0;
        if (!(sko > Params.SkoToMax)) {
            if (!(sko > 0))
                continue;  // a perfectly straight window is not preferred but skipped
            fitRatio = static_cast<float>(static_cast<double>(Params.SkoToMax) / sko);
        }
        c.Point = curve.Points[w->First + half];
        c.K = c.Line.K;
        c.Sko = sko;
        c.DisplayK = c.K;
        c.DisplayFit = fitRatio;
        if (candidates_.empty() || c.K > kMax)
            kMax = c.K;
        if (fitRatio > fitMax)
            fitMax = fitRatio;
        candidates_.push_back(c);
    }
    if (candidates_.empty() || !(kMax > 0))
        return false;

    const float threshold = static_cast<float>(kMax * (100 - static_cast<double>(Params.TangentDec)) * 0.01);
    const MaxAngleMinSkoTangentCalcPoint* taken = nullptr;
    for (MaxAngleMinSkoTangentCalcPoint& c : candidates_) {
        if (c.Sko <= Params.SkoToMax && c.K >= threshold && (taken == nullptr || c.Sko < taken->Sko))
            taken = &c;
        c.DisplayK = static_cast<float>(static_cast<double>(c.K) * maxForce / kMax);
        if (fitMax > 0)
            c.DisplayFit = static_cast<float>(static_cast<double>(c.DisplayFit) * maxForce / fitMax);
    }
    if (taken == nullptr)
        return false;
    line = taken->Line;
    return true;
}
