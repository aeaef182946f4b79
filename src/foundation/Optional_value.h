#pragma once
#include <cmath>

// A computed result value with its valid flag; an invalid value is 0.
struct OptionalValue {
    bool Valid = false;
    float Value = 0;

    void Set(float value)
    {
        Valid = true;
        Value = value;
    }
    // A computation whose value is infinite or no number leaves the value as it was.
    void SetIfFinite(double value)
    {
        const float v = static_cast<float>(value);
        if (std::isfinite(v))
            Set(v);
    }
    bool operator==(const OptionalValue&) const = default;
};
