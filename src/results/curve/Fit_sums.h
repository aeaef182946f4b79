#pragma once
#include <cmath>

// Sums of a least-squares fit in double precision, taken relative to an origin, the first point
// added: raw sums of a window that is narrow against its distance from deformation 0 cancel to
// noise, and so do single-precision sums over a long window whose forces are not small against
// the first point's (the fitted slope drifts by a per cent over ten thousand points). The sums
// after the first m points of a window do not depend on the window's length, so a longer window
// may go on from a shorter one's sums.
struct FitSums {
    double X0 = 0, Y0 = 0;
    double Sxy = 0, Sxx = 0, Sx = 0, Sy = 0;
    bool First = true;

    void Add(float xRaw, float yRaw)
    {
        if (First) {
            X0 = xRaw;
            Y0 = yRaw;
            First = false;
        }
        const double x = xRaw - X0;
        const double y = yRaw - Y0;
        Sxy += x * y;
        Sxx += x * x;
        Sx += x;
        Sy += y;
    }

    // False when the x are all equal or the results leave the float range. A window of distinct
    // x keeps at least 1/n of n Sxx in its determinant; what sums taken as differences of running
    // sums leave of other points is far below that.
    bool Solve(int n, float& k, float& b) const
    {
        const double d = Sxx * n - Sx * Sx;
        if (!(d > Sxx * n * 1e-12) || !std::isfinite(d))
            return false;
        const double kq = (Sxy * n - Sx * Sy) / d;
        const double bq = (Sxx * Sy - Sxy * Sx) / d + Y0 - kq * X0;
        const float kf = static_cast<float>(kq);
        const float bf = static_cast<float>(bq);
        if (!std::isfinite(kf) || !std::isfinite(bf))
            return false;
        k = kf;
        b = bf;
        return true;
    }
};
