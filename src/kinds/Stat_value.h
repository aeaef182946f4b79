#pragma once
#include "foundation/Optional_value.h"

// A series value of one test: set only when the test has it.
inline bool TakeStatValue(bool valid, float v, float& value)
{
    if (valid)
        value = v;
    return valid;
}

inline bool TakeStatValue(const OptionalValue& v, float& value)
{
    return TakeStatValue(v.Valid, v.Value, value);
}
