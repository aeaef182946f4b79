#pragma once
#include <cmath>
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

// 10^5 points: a straight stretch to a third, a knee that flattens, noise on the force; the
// straight stretch either exact (no noise on it) or noisy like the rest.
inline TestData StraightKneeCurve(float noise, bool exactStretch, float x0, float force0, uint32_t seed)
{
    std::vector<CurvePoint> points;
    FixedNoise next(seed);
    constexpr int kCount = 100000;
    for (int i = 0; i < kCount; ++i) {
        const float x = x0 + i * (3.0f / kCount);
        const float d = x - x0;
        const bool straight = d <= 1;
        const float clean = straight ? 10000 * d : 10000 + 3000 * (1 - std::exp(-(d - 1) * 2));
        points.push_back({x, force0 + clean + (straight && exactStretch ? 0 : next.Next(noise))});
    }
    return MakeCurve(points);
}
