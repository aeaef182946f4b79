#pragma once
#include <cstdint>
#include <vector>

#include "measure/Test_data.h"

// Curves built point by point for the calculation tests: one tick per point unless given.
struct CurvePoint {
    float X;  // position and strain alike
    float Force;
};

inline TestData MakeCurve(const std::vector<CurvePoint>& points, uint32_t tickStep = 1)
{
    TestData curve;
    uint32_t tick = 0;
    for (const CurvePoint& p : points) {
        curve.AddPoint(TestPoint_2{tick, p.Force, p.X, p.X});
        tick += tickStep;
    }
    return curve;
}

// Repeatable noise in [-amplitude, amplitude]: a linear congruential generator with a fixed seed.
class FixedNoise {
public:
    explicit FixedNoise(uint32_t seed) : state_(seed) {}
    float Next(float amplitude)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return amplitude * (static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f);
    }

private:
    uint32_t state_;
};
