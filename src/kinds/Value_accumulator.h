#pragma once
#include <cstdint>

// Running count, sum, minimum and maximum of single-precision values; the sum is rounded after
// every addition.
struct ValueAccumulator {
    uint32_t Count = 0;
    float Sum = 0;
    float Min = 0;
    float Max = 0;

    void Add(float v)
    {
        Sum = Sum + v;
        if (Count == 0 || v < Min)
            Min = v;
        if (Count == 0 || v > Max)
            Max = v;
        ++Count;
    }
    bool IsEmpty() const { return Count == 0; }
    float Mean() const { return Count == 0 ? 0 : static_cast<float>(static_cast<double>(Sum) / Count); }
};
