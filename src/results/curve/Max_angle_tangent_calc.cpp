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
    TangentLine window;
    for (int first = 0; first <= count - n; ++first)
        if (FitWindow(points, useStrain, first, window) && (!best.Valid || window.K > best.K))
            best = window;
    if (best.Valid)
        Result = best;
    return Result.Valid;
}
