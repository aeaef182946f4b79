#include "results/curve/Max_angle_tangent_calc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "measure/Test_data.h"
#include "measure/Test_data_point_iterator.h"
#include "results/curve/Fit_sums.h"
#include "results/curve/Walked_points.h"

namespace {

// The sums of a sliding window about an origin, over points given about that origin.
struct SlidingSums {
    double X0 = 0, Y0 = 0, Sx = 0, Sy = 0, Sxx = 0, Sxy = 0;

    void Start(const double* x, const double* y, int n)
    {
        for (int i = 0; i < n; ++i) {
            Sx += x[i];
            Sy += y[i];
            Sxx += x[i] * x[i];
            Sxy += x[i] * y[i];
        }
    }

    // The first window from w on, the sums standing at window w, whose slope may reach the
    // limit; windows when none. Nothing is called inside, so the sums stay in registers.
    int SlideToReach(const double* x, const double* y, int n, int w, int windows, double limit)
    {
        double sx = Sx, sy = Sy, sxx = Sxx, sxy = Sxy;
        const double size = n;
        for (;; ++w) {
            if (w > 0) {
                const double xOut = x[w - 1], yOut = y[w - 1];
                const double xIn = x[w + n - 1], yIn = y[w + n - 1];
                sx += xIn - xOut;
                sy += yIn - yOut;
                sxx += xIn * xIn - xOut * xOut;
                sxy += xIn * yIn - xOut * yOut;
            }
            const double d = sxx * size - sx * sx;
            if (!(d > 0) || sxy * size - sx * sy >= limit * d)
                break;
            if (w + 1 == windows) {
                w = windows;
                break;
            }
        }
        Sx = sx;
        Sy = sy;
        Sxx = sxx;
        Sxy = sxy;
        return w;
    }

    FitSums Fit() const
    {
        FitSums sums;
        sums.X0 = X0;
        sums.Y0 = Y0;
        sums.Sx = Sx;
        sums.Sy = Sy;
        sums.Sxx = Sxx;
        sums.Sxy = Sxy;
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
    for (int i = first; i < first + n; ++i)
        sums.Add(WalkedPoints::X(points[i], useStrain), points[i].Force);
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
    // One window slides along the curve: the point that leaves is taken out of its sums and the
    // one that comes is added, in double precision about an origin near the window; the sums
    // start afresh from a run's first point every so many windows, so the origin stays near and
    // what removal leaves stays far below the single precision of the results. A window is
    // solved only when its slope may reach the floor.
    constexpr int run = 1024;
    std::vector<double> xs(static_cast<std::size_t>(run) + n);
    std::vector<double> ys(xs.size());
    TangentLine window;
    for (int runFirst = 0; runFirst <= count - n; runFirst += run) {
        const int windows = std::min(run, count - n - runFirst + 1);
        SlidingSums sums;
        sums.X0 = WalkedPoints::X(points[runFirst], useStrain);
        sums.Y0 = points[runFirst].Force;
        for (int i = 0; i < windows + n - 1; ++i) {
            const TestPoint_2& p = points[runFirst + i];
            xs[static_cast<std::size_t>(i)] = WalkedPoints::X(p, useStrain) - sums.X0;
            ys[static_cast<std::size_t>(i)] = p.Force - sums.Y0;
        }
        sums.Start(xs.data(), ys.data(), n);
        for (int w = 0; w < windows; ++w) {
            // A slope a millionth below the floor is still solved: the float it rounds to may reach it.
            w = sums.SlideToReach(xs.data(), ys.data(), n, w, windows, floor - std::fabs(floor) * 1e-6);
            if (w == windows)
                break;
            if (SolveWindow(sums.Fit(), runFirst + w, n, window))
                visit(window);
        }
    }
}
