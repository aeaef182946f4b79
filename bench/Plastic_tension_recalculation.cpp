// The recalculation of a plastics tension test (calculation kind 0) at 10^3, 10^5 and 10^7 points,
// beside a plain std::max_element over the same 16-byte points in the same run. Compare the
// per-point times (the "per_point" counter, ns): the rescan of the maximum and the two modulus
// points is one pass and aims at a few times the plain pass, with no allocation per point.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "kinds/plastics/Plastic_tension_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"
#include "Kind_bench_support.h"
#include "support/Test_curves.h"

namespace {

// A curve of n points, one tick each: a straight rise to the maximum at 80 % of the points, then
// a fall; the strain reaches 2 mm (4 % of L0 = 50 mm) at the maximum.
const TestData& Curve(int64_t n)
{
    static std::map<int64_t, TestData> curves;
    auto it = curves.find(n);
    if (it != curves.end())
        return it->second;
    TestData& c = curves[n];
    FixedNoise noise(4321);
    const double top = 0.8 * static_cast<double>(n);
    for (int64_t i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) / top;
        const double force = i <= top ? 1000.0 * s : 1000.0 - 2000.0 * (s - 1);
        const float x = static_cast<float>(2.0 * s);
        c.AddPoint(TestPoint_2{static_cast<uint32_t>(i), static_cast<float>(force) + noise.Next(1.0f), 2 * x, x});
    }
    return c;
}

// LoadResult with the curve: the rescan up to the break point, then the values.
void BM_PlasticTensionRecalculation(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    AllSpecimenParams specimen;
    auto& p = specimen.PlasticTensionParams;
    p.SpecimenShape = 0;
    p.RectShape.Thickness.Text = "2";
    p.RectShape.Width.Text = "10";
    p.L0.Text = "50";
    p.Parse();
    StartTestConfig config;
    config.TestTypeId = 21;
    config.StrainMeasMode = 1;
    const TestPoint_2 brk = *curve.GetLastPoint();
    PlasticTensionCalc calc;
    const PlasticTensionResult stored;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.SetBreakPoint(&brk);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().Modulus.Value);
    }
    PerPoint(state);
}

void BM_PlainMaxElement(benchmark::State& state)
{
    PlainMaxPass(state, Curve(state.range(0)));
}

}  // namespace

BENCHMARK(BM_PlainMaxElement) CURVE_SIZES;
BENCHMARK(BM_PlasticTensionRecalculation) CURVE_SIZES;
