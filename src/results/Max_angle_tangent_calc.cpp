/*
 * Fits least-squares lines to windows of NumOfPoints points of a force curve and finds the
 * steepest one. One FitWindow overload walks the curve with TestDataPointIterator from a seek
 * position. The other reads a WalkedPoints array. Calculate slides the window over every start up
 * to the end point and keeps the line with the greatest slope. FitSums accumulates sums relative
 * to the window's first point, and Solve moves the line back to absolute coordinates.
 */
#include "results/Max_angle_tangent_calc.h"

#include <cmath>

#include "measure/Test_data.h"
#include "measure/Test_data_point_iterator.h"
#include "results/Walked_points.h"

namespace {

// Sums of a least-squares fit in single precision, each rounded after every addition; the
// products are formed in double. The sums are taken relative to the window's first point: raw
// sums of a window that is narrow against its distance from deformation 0 cancel to noise in
// single precision and give a wrong slope.
struct FitSums {
    float X0 = 0, Y0 = 0;
    float Sxy = 0, Sxx = 0, Sx = 0, Sy = 0;
    bool First = true;

    void Add(float xRaw, float yRaw)
    {
        // The first point added becomes the origin, so its own relative x and y are 0.
        if (First) {
            X0 = xRaw;
            Y0 = yRaw;
            First = false;
        }
        // Each relative value is rounded to float before the products are formed in double.
        const double x = static_cast<float>(xRaw - X0);
        const double y = static_cast<float>(yRaw - Y0);
        Sxy = static_cast<float>(Sxy + x * y);
        Sxx = static_cast<float>(Sxx + x * x);
        Sx = static_cast<float>(Sx + x);
        Sy = static_cast<float>(Sy + y);
    }

    // False when the x are all equal or the results leave the float range.
    bool Solve(int n, float& k, float& b) const
    {
        // d = n·Sxx − Sx², which is 0 exactly when every relative x is equal.
        const float d = static_cast<float>(static_cast<double>(Sxx) * n - static_cast<double>(Sx) * Sx);
        if (d == 0.0f || !std::isfinite(d))
            return false;
        const float kn = static_cast<float>(static_cast<double>(Sxy) * n - static_cast<double>(Sx) * Sy);
        const float bn = static_cast<float>(static_cast<double>(Sxx) * Sy - static_cast<double>(Sxy) * Sx);
        const float kq = static_cast<float>(static_cast<double>(kn) / d);
        // The relative line y − Y0 = k(x − X0) + b′ gives b = b′ + Y0 − k·X0. Example: (10,5) and
        // (12,9) give relative (0,0) and (2,4), so d = 4, k = 8/4 = 2, b′ = 0 and b = 5 − 20 =
        // −15.
        const float bq = static_cast<float>(static_cast<double>(bn) / d + Y0 - static_cast<double>(kq) * X0);
        if (!std::isfinite(kq) || !std::isfinite(bq))
            return false;
        k = kq;
        b = bq;
        return true;
    }
};

void SetWindowLine(TangentLine& out, float k, float b, int first, int n)
{
    out.Set(k, b);
    out.FirstIndex = first;
    // The window covers indices first to first + n − 1 inclusive.
    out.LastIndex = first + n - 1;
}

}  // namespace

bool MaxAngleTangentCalc::FitWindow(const TestData* curve, bool useStrain, int first, TangentLine& out) const
{
    const int n = Params.NumOfPoints;
    // first is the iterator's seek position.
    if (curve == nullptr || n < 2 || first < 0)
        return false;
    TestDataPointIterator walk(curve->GetPoints(), curve->RecordPeriod, WalkedPoints::ViewPeriod(*curve),
                               curve->MeasurePeriod);
    const TestPoint_2* p = walk.Seek(first);
    FitSums sums;
    for (int i = 0; i < n; ++i, p = walk.Next()) {
        // The curve running out before n points fails the whole window.
        if (p == nullptr)
            return false;
        sums.Add(WalkedPoints::X(*p, useStrain), p->Force);
    }
    float k = 0, b = 0;
    if (!sums.Solve(n, k, b))
        return false;
    SetWindowLine(out, k, b, first, n);
    return true;
}

bool MaxAngleTangentCalc::FitWindow(const WalkedPoints& points, bool useStrain, int first, TangentLine& out) const
{
    const int n = Params.NumOfPoints;
    // The window must lie wholly within the walked points.
    if (n < 2 || first < 0 || first > points.Count() - n)
        return false;
    FitSums sums;
    for (int i = first; i < first + n; ++i)
        sums.Add(WalkedPoints::X(points[i], useStrain), points[i].Force);
    float k = 0, b = 0;
    if (!sums.Solve(n, k, b))
        return false;
    SetWindowLine(out, k, b, first, n);
    return true;
}

bool MaxAngleTangentCalc::Calculate(const TestData* curve, bool useStrain, const TestPoint_2* end)
{
    Result.Reset();
    if (curve == nullptr)
        return false;
    // Here the walk is unbounded and the end point only trims count. An end tick that is not
    // found, or that falls at or after the last point, keeps every point.
    const WalkedPoints points(*curve, nullptr);
    int count = points.Count();
    if (end != nullptr) {
        const int index = curve->IndexByTick(end->Tick, WalkedPoints::ViewPeriod(*curve));
        // Example: an end point at index 49 of 100 points gives count = 50.
        if (index >= 0 && index + 1 < count)
            count = index + 1;
    }
    const int n = Params.NumOfPoints;
    if (count < 2 || count < n)
        return false;
    TangentLine best;
    TangentLine window;
    // A strictly greater slope is needed to replace best, so the earliest of equal slopes is kept.
    for (int first = 0; first <= count - n; ++first)
        if (FitWindow(points, useStrain, first, window) && (!best.Valid || window.K > best.K))
            best = window;
    // When no window fits, Result stays in its reset state and Calculate returns false.
    if (best.Valid)
        Result = best;
    return Result.Valid;
}
