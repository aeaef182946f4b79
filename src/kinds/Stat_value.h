#pragma once
#include <array>
#include <cstddef>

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

// The member of the record that a table of stored values names for the value index, or null when
// the index is outside the table or the table has no member there (the value is found another way).
template <class R, std::size_t N>
const OptionalValue* StoredStatValue(const R& record, const std::array<OptionalValue R::*, N>& table, int valueIndex)
{
    if (valueIndex < 0 || valueIndex >= static_cast<int>(N))
        return nullptr;
    const OptionalValue R::*member = table[static_cast<std::size_t>(valueIndex)];
    return member != nullptr ? &(record.*member) : nullptr;
}
