// The automatic elastic-region search and the steepest-window search over curves with a yield
// knee and noise, beside a plain pass that finds the highest force of the same points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "measure/Test_data.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "support/Test_curves.h"

namespace {

// The same knee at every length: deformation 0 to 10 mm, elastic to 3 mm.
const TestData& KneeCurve(int64_t n)
{
    static std::map<int64_t, TestData> curves;
    auto it = curves.find(n);
    if (it != curves.end())
        return it->second;
    TestData& c = curves[n];
    FixedNoise noise(12345);
    for (int64_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(10.0 * static_cast<double>(i) / static_cast<double>(n));
        const float clean = x <= 3 ? 10000 * x : 30000 + 5000 * (1 - std::exp(-(x - 3)));
        c.AddPoint(TestPoint_2{static_cast<uint32_t>(i), clean + noise.Next(20.0f), x, x});
    }
    return c;
}

void PerPoint(benchmark::State& state)
{
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainMaxElement(benchmark::State& state)
{
    const TestData& curve = KneeCurve(state.range(0));
    for (auto _ : state) {
        const auto& points = curve.GetPoints();
        benchmark::DoNotOptimize(std::max_element(points.begin(), points.end(),
                                                  [](const TestPoint_2& a, const TestPoint_2& b) {
                                                      return a.Force < b.Force;
                                                  }));
    }
    PerPoint(state);
}
BENCHMARK(BM_PlainMaxElement)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMicrosecond);

void BM_SteepestWindow(benchmark::State& state)
{
    const TestData& curve = KneeCurve(state.range(0));
    MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{static_cast<int32_t>(state.range(1))});
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, true, nullptr));
    PerPoint(state);
}
BENCHMARK(BM_SteepestWindow)
    ->ArgsProduct({{1000, 100000, 10000000}, {10, 50}})
    ->Unit(benchmark::kMicrosecond);

void BM_AutomaticSearch(benchmark::State& state)
{
    const TestData& curve = KneeCurve(state.range(0));
    MaxAngleMinSkoTangentCalc calc;
    calc.Params.SkoToMaxValid = calc.Params.TangentDecValid = true;
    calc.Params.IntervalWidthValid = calc.Params.IntervalNumValid = true;
    calc.Params.SkoToMax = 0.5f;
    calc.Params.TangentDec = 2;
    calc.Params.IntervalNum = static_cast<int32_t>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, true, nullptr));
    PerPoint(state);
}
BENCHMARK(BM_AutomaticSearch)->ArgsProduct({{1000000}, {100, 1000}})->Unit(benchmark::kMillisecond);

}  // namespace
