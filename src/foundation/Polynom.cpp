/*
 * Evaluates a polynomial in t, where x is mapped from [a, b] onto [-1, 1] and each coefficient is
 * multiplied by a power of t; PowInt supplies the integer powers.
 */
#include "foundation/Polynom.h"

#include <cmath>

long double CPolynom::Value(long double x) const
{
    if (Coefficients.IsEmpty())
        return 0;
    const long double range = b - a;
    if (range == 0)
        return 0;
    // For a = 0 and b = 10, x = 5 gives t = 0 and x = 10 gives t = 1.
    const long double t = (2 * x - a - b) / range;
    if (!std::isfinite(t))
        return 0;
    // Coefficient rows are counted from 1, so row 1 is the constant term and row i is multiplied
    // by t^(i-1).
    long double result = Coefficients.GetUnchecked(1, 1);
    for (int i = 2; i <= Coefficients.GetRowCount(); ++i)
        result += PowInt(t, i - 1) * Coefficients.GetUnchecked(i, 1);
    return result;
}

long double CPolynom::ValueClamped(long double x) const
{
    // The lower clamp is 0, not a.
    if (x < 0)
        x = 0;
    else if (x > b)
        x = b;
    return Value(x);
}

long double PowInt(long double x, int n)
{
    if (n < 0)
        return 0;
    if (n == 0)
        return 1;
    if (n == 1)
        return x;
    return std::pow(x, static_cast<long double>(n));
}
