#pragma once
#include <cmath>

#include "foundation/Str_param_slot.h"

// A specimen size or density that a value may be divided by: parsed, finite and above 0. Records
// read from a damaged data file may hold anything, so every divisor goes through here.
template <class T>
bool UsableSize(const StrParamSlot<T>& slot, long double& out)
{
    const long double v = static_cast<long double>(slot.Value);
    if (!slot.Valid || !std::isfinite(v) || !(v > 0))
        return false;
    out = v;
    return true;
}
