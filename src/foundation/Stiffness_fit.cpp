/*
 * Fits position against force by least squares. The forces in the range are mapped onto [-1, 1],
 * and the normal equations in powers of the mapped force are built and solved by Gaussian
 * elimination. The coefficients are stored in a CPolynom together with the force range, and the
 * residuals of the fitted points give Rms and MaxError. CurveForSaving moves only the constant
 * term, and StiffnessCurvePoints samples a curve for a chart.
 */
#include "foundation/Stiffness_fit.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Below this ratio of a pivot to the matrix's largest element the system counts as singular.
constexpr long double PivotRatioMin = 1e-12L;

// Solves a x = r by Gaussian elimination with partial pivoting; false for a near-singular a.
bool Solve(std::vector<std::vector<long double>> a, std::vector<long double> r, std::vector<long double>& x)
{
    const int n = static_cast<int>(r.size());
    long double largest = 0;
    for (const auto& row : a)
        for (long double v : row)
            largest = std::max(largest, std::fabs(v));
    // An all-zero or non-finite matrix gives no scale for the relative pivot test.
    if (!(largest > 0) || !std::isfinite(largest))
        return false;
    for (int col = 0; col < n; ++col) {
        // Partial pivoting takes the largest magnitude in the column from the diagonal down, which
        // limits the growth of rounding error.
        int pivot = col;
        for (int row = col + 1; row < n; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        // The threshold is relative to the largest entry, so the test does not depend on the units
        // of force or position.
        if (std::fabs(a[pivot][col]) < PivotRatioMin * largest)
            return false;
        std::swap(a[col], a[pivot]);
        std::swap(r[col], r[pivot]);
        for (int row = col + 1; row < n; ++row) {
            const long double f = a[row][col] / a[col][col];
            for (int k = col; k < n; ++k)
                a[row][k] -= f * a[col][k];
            r[row] -= f * r[col];
        }
    }
    x.assign(n, 0);
    // Back substitution on the upper-triangular system; any non-finite component rejects the
    // solution.
    for (int row = n - 1; row >= 0; --row) {
        long double sum = r[row];
        for (int k = row + 1; k < n; ++k)
            sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
        if (!std::isfinite(x[row]))
            return false;
    }
    return true;
}

}  // namespace

void StiffnessFit::ClearFit()
{
    Polynom = CPolynom();
    Rms = 0;
    MaxError = 0;
}

bool StiffnessFit::Fit(const std::vector<TestPoint_2>& points, int left, int right, int degree)
{
    ClearFit();
    // A degree out of range falls back to the default rather than failing.
    if (degree < MinDegree || degree > MaxDegree)
        degree = DefaultDegree;
    const int n = degree + 1;
    if (left > right)
        std::swap(left, right);
    // Equal indices mean a single point, and either index outside the vector fails.
    if (left == right || left < 0 || right >= static_cast<int>(points.size()))
        return false;
    long double a = points[left].Force;
    long double b = a;
    std::set<float> forces;
    // The set counts forces that are exactly equal as one.
    for (int i = left; i <= right; ++i) {
        a = std::min<long double>(a, points[i].Force);
        b = std::max<long double>(b, points[i].Force);
        forces.insert(points[i].Force);
    }
    // Fewer distinct forces than coefficients leave the polynomial undetermined.
    if (a == b || static_cast<int>(forces.size()) < n)
        return false;
    std::vector<std::vector<long double>> matA(n, std::vector<long double>(n, 0));
    std::vector<long double> matB(n, 0);
    for (int i = left; i <= right; ++i) {
        // a maps to -1 and b to +1, for example a=0, b=1000 and force 250 give t=-0.5. All powers
        // up to t^16 therefore stay within [-1, 1].
        const long double t = (2 * static_cast<long double>(points[i].Force) - a - b) / (b - a);
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k)
                matA[j][k] += PowInt(t, j + k);
            matB[j] += points[i].Position * PowInt(t, j);
        }
    }
    std::vector<long double> x;
    if (!Solve(matA, matB, x))
        return false;
    Polynom.a = a;
    Polynom.b = b;
    // Coefficients is an n by 1 matrix indexed from 1, so x[0], the constant term, becomes c1.
    Polynom.Coefficients.SetSize(n, 1);
    for (int j = 0; j < n; ++j)
        Polynom.Coefficients.Set(j + 1, 1, x[j]);
    long double squares = 0;
    for (int i = left; i <= right; ++i) {
        const long double d = points[i].Position - Polynom.Value(points[i].Force);
        squares += d * d;
        MaxError = std::max(MaxError, std::fabs(d));
    }
    // The divisor is the number of points fitted, right - left + 1.
    Rms = std::sqrt(squares / (right - left + 1));
    return true;
}

CPolynom StiffnessFit::CurveForSaving() const
{
    CPolynom curve = Polynom;
    // An invalid fit is returned as it is; otherwise only the constant coefficient changes.
    if (!curve.Coefficients.IsEmpty())
        curve.Coefficients.Set(1, 1, curve.Coefficients.Get(1, 1) - Polynom.Value(0));
    return curve;
}

std::vector<std::pair<long double, long double>> StiffnessCurvePoints(const CPolynom& curve, long double x0,
                                                                      long double x1)
{
    std::vector<std::pair<long double, long double>> points;
    points.reserve(StiffnessFit::CurvePointCount);
    // The step is a thousandth of the span, so the last point lands on x1: x0=0 and x1=500 give a
    // step of 0.5.
    const long double step = (x1 - x0) * 0.001L;
    for (int i = 0; i < StiffnessFit::CurvePointCount; ++i) {
        const long double x = x0 + step * i;
        points.emplace_back(x, curve.ValueClamped(x));
    }
    return points;
}
