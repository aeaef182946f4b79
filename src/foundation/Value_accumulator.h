#pragma once
#include <cstdint>

// Running count, sum, minimum and maximum of single-precision values. The sum is kept in double:
// a single-precision running sum of a million forces rounds every addition to the sum's coarse
// step and drifts by per cents.
struct ValueAccumulator {
    uint32_t Count = 0;
    double Sum = 0;
    float Min = 0;
    float Max = 0;

    void Add(float v) { AddMany(v, 1); }
    // n equal values at once; the sum grows by n × v in double.
    void AddMany(float v, uint32_t n)
    {
        if (n == 0)
            return;
        Sum = Sum + static_cast<double>(v) * n;
        if (Count == 0 || v < Min)
            Min = v;
        if (Count == 0 || v > Max)
            Max = v;
        Count += n;
    }
    bool IsEmpty() const { return Count == 0; }
    float Mean() const { return Count == 0 ? 0 : static_cast<float>(Sum / Count); }
};
