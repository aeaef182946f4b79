#include "results/curve/Max_angle_tangent_calc.h"

#include "measure/Test_data.h"
#include "measure/Test_data_point_iterator.h"
#include "results/curve/Fit_sums.h"
#include "results/curve/Walked_points.h"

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
    FitWindows(points, useStrain, count, [&best](const TangentLine& window) {
        if (!best.Valid || window.K > best.K)
            best = window;
    });
    if (best.Valid)
        Result = best;
    return Result.Valid;
}

void MaxAngleTangentCalc::FitWindows(const WalkedPoints& points, bool useStrain, int count,
                                     const std::function<void(const TangentLine&)>& visit) const
{
    const int n = Params.NumOfPoints;
    if (n < 2 || count > points.Count())
        return;
    // One window slides along the curve: the point that leaves is taken out of its sums and the
    // one that comes is added. The sums start afresh from the window's own first point now and
    // then, so their origin stays near the window and what removal leaves stays small.
    const int restartEvery = n > 1024 ? n : 1024;
    FitSums sums;
    TangentLine window;
    for (int first = 0; first <= count - n; ++first) {
        if (first % restartEvery == 0) {
            sums = FitSums();
            for (int i = first; i < first + n; ++i)
                sums.Add(WalkedPoints::X(points[i], useStrain), points[i].Force);
        } else {
            const TestPoint_2& leaving = points[first - 1];
            const TestPoint_2& coming = points[first + n - 1];
            sums.Remove(WalkedPoints::X(leaving, useStrain), leaving.Force);
            sums.Add(WalkedPoints::X(coming, useStrain), coming.Force);
        }
        if (SolveWindow(sums, first, n, window))
            visit(window);
    }
}
