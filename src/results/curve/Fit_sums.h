#pragma once
#include <cmath>

// Sums of a least-squares fit in single precision, each rounded after every addition; the
// products are formed in double. The sums are taken relative to the window's first point: raw
// sums of a window that is narrow against its distance from deformation 0 cancel to noise in
// single precision and give a wrong slope. The sums after the first m points of a window do not
// depend on the window's length, so a longer window may go on from a shorter one's sums.
struct FitSums {
    float X0 = 0, Y0 = 0;
    float Sxy = 0, Sxx = 0, Sx = 0, Sy = 0;
    bool First = true;

    void Add(float xRaw, float yRaw)
    {
        if (First) {
            X0 = xRaw;
            Y0 = yRaw;
            First = false;
        }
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
        const float d = static_cast<float>(static_cast<double>(Sxx) * n - static_cast<double>(Sx) * Sx);
        if (d == 0.0f || !std::isfinite(d))
            return false;
        const float kn = static_cast<float>(static_cast<double>(Sxy) * n - static_cast<double>(Sx) * Sy);
        const float bn = static_cast<float>(static_cast<double>(Sxx) * Sy - static_cast<double>(Sxy) * Sx);
        const float kq = static_cast<float>(static_cast<double>(kn) / d);
        const float bq = static_cast<float>(static_cast<double>(bn) / d + Y0 - static_cast<double>(kq) * X0);
        if (!std::isfinite(kq) || !std::isfinite(bq))
            return false;
        k = kq;
        b = bq;
        return true;
    }
};
