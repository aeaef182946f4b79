#pragma once
#include <cmath>

#include "foundation/Str_param_slot.h"

// π as specimen areas use it: the double nearest π, widened.
inline constexpr long double kPi = static_cast<long double>(3.141592653589793);

// A dimension an area or a length may be built from: parsed and above 0.
inline bool IsPositiveDimension(const ExtendedParam& slot) { return slot.Valid && slot.Value > 0; }

// Hands out a computed area or length only when it is finite and above 0, so that nothing
// divides by it otherwise; out is left untouched then.
inline bool StorePositive(long double value, long double& out)
{
    if (!std::isfinite(value) || !(value > 0))
        return false;
    out = value;
    return true;
}

// Hands out a computed value whenever it is finite, 0 included (where a zero size is reported
// as such and the calculation that divides by it checks); out is left untouched otherwise.
inline bool StoreFinite(long double value, long double& out)
{
    if (!std::isfinite(value))
        return false;
    out = value;
    return true;
}

// Hands out an area as the result tables show it: narrowed to a 32-bit float and rounded to the
// general value format (5 significant digits, at most 6 decimals); only a finite area above 0.
bool StoreDisplayedArea(long double area, long double& out);
