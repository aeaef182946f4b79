// The calculations of the plastics and rubber kinds at the end of a test, at 10^3, 10^5 and 10^7
// points, each beside a plain std::max_element over the same 16-byte points in the same run.
// Compare the per-point times (the "per_point" counter, ns): each aims at a few plain passes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "kinds/materials/Peel_resistance_gost32315_1_calc.h"
#include "kinds/materials/Rubber_separation_gost6768_calc.h"
#include "kinds/materials/Rubber_tension_gost270_calc.h"
#include "kinds/plastics/Plastic_bending_gost4648_calc.h"
#include "kinds/plastics/Plastic_compr_gost4651_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/specimen/All_specimen_params.h"
#include "support/Test_curves.h"

namespace {

// A curve of n points, one tick each: a straight elastic rise to a knee at a tenth of the points,
// then a plateau of saw teeth with noise; travel and deformation rise steadily.
const TestData& Curve(int64_t n)
{
    static std::map<int64_t, TestData> curves;
    auto it = curves.find(n);
    if (it != curves.end())
        return it->second;
    TestData& c = curves[n];
    c.RecordPeriod = 100;
    c.MeasurePeriod = 100;
    FixedNoise noise(12345);
    const double knee = 0.1 * static_cast<double>(n);
    for (int64_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(10.0 * static_cast<double>(i) / static_cast<double>(n));
        const double rise = i <= knee ? 1000.0 * i / knee : 1000.0 + 200.0 * std::sin(i * 0.05);
        c.AddPoint(TestPoint_2{static_cast<uint32_t>(i), static_cast<float>(rise) + noise.Next(5.0f), x, x * 0.1f});
    }
    return c;
}

void PerPoint(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

StartTestConfig Config(int testTypeId)
{
    StartTestConfig config;
    config.TestTypeId = testTypeId;
    config.StrainMeasMode = 1;
    config.DeviceCountPeriod = 100;
    return config;
}

template <class P>
void SetSearch(P& p)
{
    p.BrDiscPntsNum.Text = "0";
    p.SkoToMax.Text = "0,5";
    p.TangentDec.Text = "50";
    p.IntervalWidth.Text = "10";
    p.IntervalNum.Text = "100";
}

// The end of a test: every point, the break at the last one, the settings, Calculate.
template <class Calc>
void RunToEnd(benchmark::State& state, int testTypeId, const AllSpecimenParams& specimen, const CalcParams& params)
{
    const TestData& curve = Curve(state.range(0));
    const StartTestConfig config = Config(testTypeId);
    const TestPoint_2 brk = curve.GetPoints().back();
    Calc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        for (const TestPoint_2& p : curve.GetPoints())
            calc.AddPoint(p);
        calc.SetBreakPoint(&brk);
        calc.SetData(&params, &curve);
        calc.PrepareParams();
        calc.Calculate();
        benchmark::DoNotOptimize(calc.GetWorkingResult());
    }
    PerPoint(state);
}

void BM_PlainMaxElement(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    for (auto _ : state) {
        const auto& points = curve.GetPoints();
        benchmark::DoNotOptimize(std::max_element(points.begin(), points.end(),
                                                  [](const TestPoint_2& a, const TestPoint_2& b) {
                                                      return a.Force < b.Force;
                                                  }));
    }
    PerPoint(state);
}

void BM_PlasticComprGost4651(benchmark::State& state)
{
    AllSpecimenParams specimen;
    PlasticCompressionSpecimenStrParams& s = specimen.PlasticCompressionParams;
    s.SpecimenShape = 0;
    s.RectShape.Thickness.Text = s.RectShape.Width.Text = "10";
    s.H0.Text = "20";
    s.Parse();
    CalcParams params;
    PlasticComprCalcStrParams& p = params.PlasticComprCalcParams;
    SetSearch(p);
    p.ElongDet = 2;
    p.YieldPlasticOffset.Text = "0,2";
    p.Ed.Text = "25";
    p.Parse();
    RunToEnd<PlasticComprGost4651Calc>(state, 46, specimen, params);
}

void BM_PlasticBendingGost4648(benchmark::State& state)
{
    AllSpecimenParams specimen;
    PlasticBendingSpecimenStrParams& s = specimen.PlasticBendingParams;
    s.TestScheme = 0;
    s.Width.Text = "10";
    s.Thickness.Text = "4";
    s.Distance.Text = "64";
    s.Parse();
    CalcParams params;
    PlasticBendingGost4648CalcStrParams& p = params.PlasticBendingGost4648CalcParams;
    SetSearch(p);
    p.ed.Text = "1";
    p.Parse();
    RunToEnd<PlasticBendingGost4648Calc>(state, 51, specimen, params);
}

void BM_RubberTensionGost270(benchmark::State& state)
{
    AllSpecimenParams specimen;
    PlasticTensionSpecimenStrParams& s = specimen.PlasticTensionParams;
    s.SpecimenShape = 0;
    s.RectShape.Thickness.Text = s.RectShape.Width.Text = "2";
    s.L0.Text = "20";
    s.Parse();
    RunToEnd<RubberTensionGost270Calc>(state, 29, specimen, CalcParams());
}

void BM_RubberSeparationGost6768(benchmark::State& state)
{
    AllSpecimenParams specimen;
    specimen.WidthParams.Width.Text = "20";
    specimen.WidthParams.Parse();
    CalcParams params;
    RubberSeparationGost6768CalcStrParams& p = params.RubberSeparationGost6768CalcParams;
    p.BrDiscPntsNum.Text = "0";
    p.FirstPeakFall.Text = "20";
    p.BetweenPeakFall.Text = "5";
    p.FragmentMinPeakCount.Text = "3";
    p.Fragment.Text = "80";
    p.Parse();
    RunToEnd<RubberSeparationGost6768Calc>(state, 55, specimen, params);
}

void BM_PeelResistanceGost32315_1(benchmark::State& state)
{
    AllSpecimenParams specimen;
    specimen.WidthParams.Width.Text = "20";
    specimen.WidthParams.Parse();
    CalcParams params;
    PeelResistanceGost32315_1CalcStrParams& p = params.PeelResistanceGost32315_1CalcParams;
    p.BrDiscPntsNum.Text = "0";
    p.BeginDiscard.Text = "20";
    p.EndDiscard.Text = "10";
    p.Points.Text = "100";
    p.AllPoints = true;
    p.Parse();
    RunToEnd<PeelResistanceGost32315_1Calc>(state, 101, specimen, params);
}

}  // namespace

#define CURVE_SIZES ->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_PlainMaxElement) CURVE_SIZES;
BENCHMARK(BM_PlasticComprGost4651) CURVE_SIZES;
BENCHMARK(BM_PlasticBendingGost4648) CURVE_SIZES;
BENCHMARK(BM_RubberTensionGost270) CURVE_SIZES;
BENCHMARK(BM_RubberSeparationGost6768) CURVE_SIZES;
BENCHMARK(BM_PeelResistanceGost32315_1) CURVE_SIZES;
