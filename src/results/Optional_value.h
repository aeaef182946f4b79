#pragma once

// A computed result value with its valid flag; an invalid value is 0.
struct OptionalValue {
    bool Valid = false;
    float Value = 0;

    void Set(float value)
    {
        Valid = true;
        Value = value;
    }
    bool operator==(const OptionalValue&) const = default;
};
