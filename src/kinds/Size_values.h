#pragma once
// Specimen sizes as divisors: a size counts only when it parsed and is a finite value above 0,
// so a size read from a damaged file never divides by 0 or yields inf.

#include <cmath>

#include "foundation/Str_param_slot.h"

inline bool IsSize(bool valid, long double value)
{
    return valid && std::isfinite(value) && value > 0;
}

inline bool TakeSize(const ExtendedParam& slot, long double& out)
{
    if (!IsSize(slot.Valid, slot.Value))
        return false;
    out = slot.Value;
    return true;
}
