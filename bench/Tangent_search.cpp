// The automatic elastic-region search and the steepest-window search over a curve of one million
// points with a yield knee and noise.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "measure/Test_data.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "support/Test_curves.h"

static const TestData& KneeCurve()
{
    static const TestData curve = [] {
        TestData c;
        FixedNoise noise(12345);
        for (uint32_t i = 0; i < 1'000'000; ++i) {
            const float x = i * 0.00001f;
            const float clean = x <= 3 ? 10000 * x : 30000 + 5000 * (1 - std::exp(-(x - 3)));
            c.AddPoint(TestPoint_2{i, clean + noise.Next(20.0f), x, x});
        }
        return c;
    }();
    return curve;
}

static void BM_AutomaticSearch(benchmark::State& state)
{
    const TestData& curve = KneeCurve();
    MaxAngleMinSkoTangentCalc calc;
    calc.Params.SkoToMaxValid = calc.Params.TangentDecValid = true;
    calc.Params.IntervalWidthValid = calc.Params.IntervalNumValid = true;
    calc.Params.SkoToMax = 0.5f;
    calc.Params.TangentDec = 2;
    calc.Params.IntervalNum = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, true, nullptr));
}
BENCHMARK(BM_AutomaticSearch)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

static void BM_SteepestWindow(benchmark::State& state)
{
    const TestData& curve = KneeCurve();
    MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{static_cast<int32_t>(state.range(0))});
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, true, nullptr));
}
BENCHMARK(BM_SteepestWindow)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
