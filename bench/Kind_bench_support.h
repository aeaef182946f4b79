#pragma once
// What the kinds' recalculation benchmarks share: the curve sizes, the per-point counter and the
// plain pass over the same points that every figure is read against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "measure/Test_data.h"
#include "support/Test_curves.h"

#define CURVE_SIZES ->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMicrosecond)

// The "per_point" counter: ns per point of the curve.
inline void PerPoint(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reference: std::max_element by force over the same 16-byte points.
inline void PlainMaxPass(benchmark::State& state, const TestData& curve)
{
    for (auto _ : state) {
        const auto& points = curve.GetPoints();
        benchmark::DoNotOptimize(std::max_element(points.begin(), points.end(),
                                                  [](const TestPoint_2& a, const TestPoint_2& b) {
                                                      return a.Force < b.Force;
                                                  }));
    }
    PerPoint(state);
}

// A curve of n points, one tick each, recorded every 100 ms: a straight rise to 1000 N over the
// first tenth, then a wavy plateau with noise; the position runs 0..10 mm and the strain steadily
// at strainPerMm of it. Built once per size, seed and strain share.
inline const TestData& PlateauCurve(int64_t n, uint32_t seed, float strainPerMm = 0.1f)
{
    static std::map<std::tuple<int64_t, uint32_t, float>, TestData> curves;
    const auto key = std::make_tuple(n, seed, strainPerMm);
    auto it = curves.find(key);
    if (it != curves.end())
        return it->second;
    TestData& c = curves[key];
    c.RecordPeriod = 100;
    c.MeasurePeriod = 100;
    FixedNoise noise(seed);
    const double knee = 0.1 * static_cast<double>(n);
    for (int64_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(10.0 * static_cast<double>(i) / static_cast<double>(n));
        const double rise = i <= knee ? 1000.0 * i / knee : 1000.0 + 200.0 * std::sin(i * 0.05);
        c.AddPoint(TestPoint_2{static_cast<uint32_t>(i), static_cast<float>(rise) + noise.Next(5.0f), x, x * strainPerMm});
    }
    return c;
}
