#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// A value of a stored result record for the statistics sources: taken when its flag is on.
inline bool TakeValue(const OptionalValue& v, float& out)
{
    if (v.Valid)
        out = v.Value;
    return v.Valid;
}

// The force of a stored point when its flag is on.
inline bool TakeForce(const OptionalPoint& p, float& out)
{
    if (p.Valid)
        out = p.Point.Force;
    return p.Valid;
}
