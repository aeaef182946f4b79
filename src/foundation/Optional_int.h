#pragma once
#include <cstdint>

// A computed count with its valid flag; an invalid count is 0.
struct OptionalInt {
    bool Valid = false;
    int32_t Value = 0;

    void Set(int32_t value)
    {
        Valid = true;
        Value = value;
    }
};
