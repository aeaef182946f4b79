#pragma once
// The rule every kind's calculation follows when it stores a value: a value is set only when its
// divisor is not 0 and the result is a finite 32-bit float, so a fault leaves just that value
// invalid instead of storing inf or NaN.

#include <cmath>

#include "foundation/Optional_value.h"

// numerator / denominator x scale when the divisor is not 0 and the result is a finite 32-bit float.
inline void SetQuotient(OptionalValue& out, long double numerator, long double denominator, long double scale = 1)
{
    if (denominator == 0)
        return;
    const float q = static_cast<float>(numerator / denominator * scale);
    if (std::isfinite(q))
        out.Set(q);
}

// A value of 0 or more that is a finite 32-bit float.
inline void SetNonNegative(OptionalValue& out, long double value)
{
    const float v = static_cast<float>(value);
    if (std::isfinite(v) && v >= 0)
        out.Set(v);
}
