// The automatic elastic-region search and the steepest-window search over curves with a yield
// knee and noise, beside a plain pass that finds the highest force of the same points.
//
// Warm: the same curve in every iteration, the search object kept. Cold: every iteration gets a
// fresh copy of the curve in newly allocated memory, the caches are flushed and the search object
// is built anew (as a recalculation builds it), outside the timing; "faults" counts the page faults
// of the timed part per iteration. Compare the "per_point" counters (ns) of each search with the
// plain pass of the same kind and length: the automatic search aims at most five times it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Process_counters.h"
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

// Writes more memory than the caches hold, so that the next pass reads from main memory.
void FlushCaches()
{
    static std::vector<char> big(128u << 20);
    for (std::size_t i = 0; i < big.size(); i += 64)
        big[i] = static_cast<char>(big[i] + 1);
    benchmark::ClobberMemory();
}

void Report(benchmark::State& state, long faults)
{
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
}

const TestPoint_2* HighestForce(const TestData& curve)
{
    const auto& points = curve.GetPoints();
    return &*std::max_element(points.begin(), points.end(),
                              [](const TestPoint_2& a, const TestPoint_2& b) { return a.Force < b.Force; });
}

MaxAngleMinSkoTangentCalc AutomaticSearch(int64_t intervals)
{
    MaxAngleMinSkoTangentCalc calc;
    calc.Params.SkoToMaxValid = calc.Params.TangentDecValid = true;
    calc.Params.IntervalWidthValid = calc.Params.IntervalNumValid = true;
    calc.Params.SkoToMax = 0.5f;
    calc.Params.TangentDec = 2;
    calc.Params.IntervalNum = static_cast<int32_t>(intervals);
    return calc;
}

void BM_PlainMaxElement(benchmark::State& state)
{
    const TestData& curve = KneeCurve(state.range(0));
    const long before = MinorFaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(HighestForce(curve));
    Report(state, MinorFaults() - before);
}

void BM_AutomaticSearch(benchmark::State& state)
{
    const TestData& curve = KneeCurve(state.range(0));
    MaxAngleMinSkoTangentCalc calc = AutomaticSearch(state.range(1));
    const long before = MinorFaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, true, nullptr));
    Report(state, MinorFaults() - before);
}

void BM_PlainMaxElementCold(benchmark::State& state)
{
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<TestData>(KneeCurve(state.range(0)));
        FlushCaches();
        const long before = MinorFaults();
        state.ResumeTiming();
        benchmark::DoNotOptimize(HighestForce(*fresh));
        state.PauseTiming();
        faults += MinorFaults() - before;
        fresh.reset();
        state.ResumeTiming();
    }
    Report(state, faults);
}

void BM_AutomaticSearchCold(benchmark::State& state)
{
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<TestData>(KneeCurve(state.range(0)));
        auto calc = std::make_unique<MaxAngleMinSkoTangentCalc>(AutomaticSearch(state.range(1)));
        FlushCaches();
        const long before = MinorFaults();
        state.ResumeTiming();
        benchmark::DoNotOptimize(calc->Calculate(fresh.get(), true, nullptr));
        state.PauseTiming();
        faults += MinorFaults() - before;
        calc.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    Report(state, faults);
}

void BM_SteepestWindow(benchmark::State& state)
{
    const TestData& curve = KneeCurve(state.range(0));
    MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{static_cast<int32_t>(state.range(1))});
    const long before = MinorFaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, true, nullptr));
    Report(state, MinorFaults() - before);
}

}  // namespace

BENCHMARK(BM_PlainMaxElement)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutomaticSearch)
    ->ArgsProduct({{100000, 1000000, 10000000}, {100, 1000}})
    ->Unit(benchmark::kMicrosecond);
// A fixed number of iterations: each one copies the curve and flushes the caches untimed.
BENCHMARK(BM_PlainMaxElementCold)->Arg(100000)->Arg(1000000)->Arg(10000000)->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutomaticSearchCold)
    ->ArgsProduct({{100000, 1000000, 10000000}, {100, 1000}})
    ->Iterations(8)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteepestWindow)
    ->ArgsProduct({{100000, 10000000}, {10, 50}})
    ->Unit(benchmark::kMicrosecond);
