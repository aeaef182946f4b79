#pragma once
#include "foundation/Matrix.h"

// Polynomial over the argument range [a, b] mapped onto [-1, 1]: c1 + c2*t + ... + cn*t^(n-1)
// with t = (2x - a - b) / (b - a); row i of the one-column coefficient matrix holds c(i).
class CPolynom {
public:
    long double a = 0;
    long double b = 0;
    CMatrix Coefficients;

    // 0 without coefficients, and 0 when the range is empty (a = b) so no argument can be mapped.
    long double Value(long double x) const;
    // x is held to 0 .. b first.
    long double ValueClamped(long double x) const;
};

// x to the integer power n: 0 for n < 0, 1 for n = 0.
long double PowInt(long double x, int n);
