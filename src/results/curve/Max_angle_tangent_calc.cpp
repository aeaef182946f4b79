#include "results/curve/Max_angle_tangent_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "measure/Test_data.h"
#include "measure/Test_data_point_iterator.h"
#include "results/curve/Fit_sums.h"
#include "results/curve/Walked_points.h"

namespace {

// Two doubles in one register, and the result of comparing two such pairs.
using Pair = double __attribute__((vector_size(16)));
using Mask = long long __attribute__((vector_size(16)));

Pair Load(const double* p)
{
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Running sums over the points of one run of windows, about the run's first point: the sums of
// a window are the difference of two of them, so no window waits for the one before it.
struct RunSums {
    double X0 = 0, Y0 = 0;
    std::vector<double> X, Y, Xx, Xy;  // over the points before each index

    void Take(const WalkedPoints& points, bool useStrain, int first, int count)
    {
        X0 = WalkedPoints::X(points[first], useStrain);
        Y0 = points[first].Force;
        const std::size_t size = static_cast<std::size_t>(count) + 1;
        X.resize(size);
        Y.resize(size);
        Xx.resize(size);
        Xy.resize(size);
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        std::size_t at = 1;
        points.ForEachRun(first, count, [&](const TestPoint_2* run, int n) {
            for (int i = 0; i < n; ++i, ++at) {
                const double x = WalkedPoints::X(run[i], useStrain) - X0;
                const double y = run[i].Force - Y0;
                X[at] = sx += x;
                Y[at] = sy += y;
                Xx[at] = sxx += x * x;
                Xy[at] = sxy += x * y;
            }
        });
    }

    // The first window from w on whose slope may reach the limit; windows when none. Nothing is
    // called inside and no window depends on another: windows are tried two to an instruction,
    // eight at a time, and only a group that holds one is looked at window by window.
    int Reach(int n, int w, int windows, double limit) const
    {
        const double size = n;
        const double* x = X.data();
        const double* y = Y.data();
        const double* xx = Xx.data();
        const double* xy = Xy.data();
        const Pair sizes = {size, size};
        const Pair limits = {limit, limit};
        const Pair zeros = {0, 0};
        constexpr int group = 8;
        for (; w + group <= windows; w += group) {
            Mask any = {0, 0};
            for (int k = w; k < w + group; k += 2) {
                const Pair sx = Load(x + k + n) - Load(x + k);
                const Pair sy = Load(y + k + n) - Load(y + k);
                const Pair d = (Load(xx + k + n) - Load(xx + k)) * sizes - sx * sx;
                const Pair num = (Load(xy + k + n) - Load(xy + k)) * sizes - sx * sy;
                any |= ~(d > zeros) | (num >= limits * d);
            }
            if ((any[0] | any[1]) != 0)
                break;
        }
        for (; w < windows; ++w) {
            const double sx = x[w + n] - x[w];
            const double sy = y[w + n] - y[w];
            const double d = (xx[w + n] - xx[w]) * size - sx * sx;
            if (!(d > 0) || (xy[w + n] - xy[w]) * size - sx * sy >= limit * d)
                break;
        }
        return w;
    }

    FitSums Fit(int w, int n) const
    {
        const std::size_t from = static_cast<std::size_t>(w);
        const std::size_t to = from + static_cast<std::size_t>(n);
        FitSums sums;
        sums.X0 = X0;
        sums.Y0 = Y0;
        sums.Sx = X[to] - X[from];
        sums.Sy = Y[to] - Y[from];
        sums.Sxx = Xx[to] - Xx[from];
        sums.Sxy = Xy[to] - Xy[from];
        sums.First = false;
        return sums;
    }
};

}  // namespace

bool MaxAngleTangentCalc::SolveWindow(const FitSums& sums, int first, int n, TangentLine& out)
{
    float k = 0, b = 0;
    if (!sums.Solve(n, k, b))
        return false;
    out.Set(k, b);
    out.FirstIndex = first;
    out.LastIndex = first + n - 1;
    return true;
}

bool MaxAngleTangentCalc::FitWindow(const TestData* curve, bool useStrain, int first, TangentLine& out) const
{
    const int n = Params.NumOfPoints;
    if (curve == nullptr || n < 2 || first < 0)
        return false;
    TestDataPointIterator walk(*curve, WalkedPoints::ViewPeriod(*curve));
    const TestPoint_2* p = walk.Seek(first);
    FitSums sums;
    for (int i = 0; i < n; ++i, p = walk.Next()) {
        if (p == nullptr)
            return false;
        sums.Add(WalkedPoints::X(*p, useStrain), p->Force);
    }
    return SolveWindow(sums, first, n, out);
}

bool MaxAngleTangentCalc::FitWindow(const WalkedPoints& points, bool useStrain, int first, TangentLine& out) const
{
    const int n = Params.NumOfPoints;
    if (n < 2 || first < 0 || first > points.Count() - n)
        return false;
    FitSums sums;
    points.ForEach(first, n, [&](const TestPoint_2& p) { sums.Add(WalkedPoints::X(p, useStrain), p.Force); });
    return SolveWindow(sums, first, n, out);
}

bool MaxAngleTangentCalc::Calculate(const TestData* curve, bool useStrain, const TestPoint_2* end)
{
    Result.Reset();
    if (curve == nullptr)
        return false;
    const WalkedPoints points(*curve, nullptr);
    int count = points.Count();
    if (end != nullptr) {
        const int index = curve->IndexByTick(end->Tick, WalkedPoints::ViewPeriod(*curve));
        if (index >= 0 && index + 1 < count)
            count = index + 1;
    }
    const int n = Params.NumOfPoints;
    if (count < 2 || count < n)
        return false;
    TangentLine best;
    float floor = -INFINITY;
    FitWindows(points, useStrain, count, floor, [&](const TangentLine& window) {
        if (!best.Valid || window.K > best.K) {
            best = window;
            floor = window.K;
        }
    });
    if (best.Valid)
        Result = best;
    return Result.Valid;
}

void MaxAngleTangentCalc::FitWindows(const WalkedPoints& points, bool useStrain, int count, const float& floor,
                                     const std::function<void(const TangentLine&)>& visit) const
{
    const int n = Params.NumOfPoints;
    if (n < 2 || count > points.Count())
        return;
    // Each window's sums come from running sums over a run of windows, in double precision about
    // the run's first point; a new run starts every so many windows, so the origin stays near and
    // the differences keep far more than the single precision of the results. A window is solved
    // only when its slope may reach the floor.
    constexpr int run = 1024;
    RunSums sums;
    TangentLine window;
    for (int runFirst = 0; runFirst <= count - n; runFirst += run) {
        const int windows = std::min(run, count - n - runFirst + 1);
        sums.Take(points, useStrain, runFirst, windows + n - 1);
        for (int w = 0; w < windows; ++w) {
            // A slope a millionth below the floor is still solved: the float it rounds to may reach it.
            w = sums.Reach(n, w, windows, floor - std::fabs(floor) * 1e-6);
            if (w == windows)
                break;
            if (SolveWindow(sums.Fit(w, n), runFirst + w, n, window))
                visit(window);
        }
    }
}
