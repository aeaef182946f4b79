// The recalculations of the metals kinds at 10^3, 10^5 and 10^7 points, each beside a plain
// std::max_element over the same 16-byte points in the same run. Compare the per-point times
// (the "per_point" counter, ns): each analysis walks the curve a few times and allocates nothing
// per point.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "kinds/metals/Bending_calc.h"
#include "kinds/metals/Compr_gost17053_1_calc.h"
#include "kinds/metals/Compression_calc.h"
#include "kinds/metals/Creep_tension_calc.h"
#include "kinds/metals/Nerith_bending_calc.h"
#include "kinds/metals/Springs_gost16118_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"
#include "Kind_bench_support.h"
#include "support/Test_curves.h"

namespace {

TestPoint_2 At(const TestData& curve, double share)
{
    const auto& points = curve.GetPoints();
    const auto i = static_cast<std::size_t>(share * static_cast<double>(points.size() - 1));
    return points[i];
}

StartTestConfig Config(int testType)
{
    StartTestConfig config;
    config.TestTypeId = testType;
    config.StrainMeasMode = 1;
    config.DeviceCountPeriod = 100;
    config.SavePeriod = 100;
    return config;
}

// Compression and bending: the maximum searched again up to the break, then the values at it.
void BM_CompressionAndBending(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 54321);
    const StartTestConfig compression = Config(9);
    const StartTestConfig bending = Config(16);
    AllSpecimenParams specimen;
    auto& c = specimen.PlasticCompressionParams;
    c.SpecimenShape = 4;
    c.SectionShape.Area.Text = "50";
    c.H0.Text = "20";
    c.Parse();
    auto& b = specimen.BendingParams;
    b.Width.Text = "10";
    b.Thickness.Text = "5";
    b.Distance.Text = "100";
    b.Parse();
    const TestPoint_2 brk = At(curve, 1);
    CompressionCalc compr;
    BendingCalc bend;
    for (auto _ : state) {
        compr.Init(&specimen, &compression);
        compr.SetBreakPoint(&brk);
        compr.SetData(nullptr, &curve);
        compr.LoadResult(CompressionResult());
        bend.Init(&specimen, &bending);
        bend.SetBreakPoint(&brk);
        bend.SetData(nullptr, &curve);
        bend.LoadResult(BendingResult());
        benchmark::DoNotOptimize(compr.GetWorkingResult().Strength.Value);
        benchmark::DoNotOptimize(bend.GetWorkingResult().BendingStrength.Value);
    }
    PerPoint(state);
}

// Cracked beam: the maximum, the operator's line over 1 % of the points, its zero and the work
// over position to the maximum and to the break.
void BM_CrackedBeam(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 54321);
    const StartTestConfig config = Config(38);
    AllSpecimenParams specimen;
    auto& s = specimen.NerithBendingParams;
    s.Height.Text = "10";
    s.Width.Text = "5";
    s.Lever.Text = "50";
    s.Parse();
    NerithBendingResult stored;
    stored.Tangent.Automatic = false;
    stored.Tangent.FirstIndex = static_cast<int32_t>(state.range(0) / 50);
    stored.Tangent.LastIndex = static_cast<int32_t>(state.range(0) * 3 / 50);
    stored.TensionParams.ElongDet = 2;
    stored.TensionParams.BreakWorkDet = 1;
    stored.EndSpecimenParams.EndCrackLen.Text = "2";
    stored.EndSpecimenParams.Parse();
    const TestPoint_2 brk = At(curve, 1);
    NerithBendingCalc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetBreakPoint(&brk);
        calc.SetData(nullptr, &curve);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().Work.Value);
    }
    PerPoint(state);
}

// Creep: the maximum again, then the mean force of a hold over the last nine tenths.
void BM_CreepHold(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 54321);
    const StartTestConfig config = Config(84);
    AllSpecimenParams specimen;
    auto& lwh = specimen.LwhParams;
    lwh.Length.Text = "4";
    lwh.Width.Text = "5";
    lwh.Thickness.Text = "10";
    lwh.Parse();
    CreepTensionResult stored;
    stored.HoldStartValid = true;
    stored.HoldStart = At(curve, 0.1);
    stored.HoldEndValid = true;
    stored.HoldEnd = At(curve, 1);
    CreepTensionCalc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().HoldMeanForce.Value);
    }
    PerPoint(state);
}

// Shock absorber: the maximum of the whole last loading and its two force levels.
void BM_ShockAbsorber(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 54321);
    const StartTestConfig config = Config(47);
    AllSpecimenParams specimen;
    ComprGost17053_1Result stored;
    stored.LoadStartValid = true;
    stored.LoadStart = At(curve, 0);
    stored.LoadEndValid = true;
    stored.LoadEnd = At(curve, 1);
    stored.TestParams.MaxForce.Text = "1190";  // reached late on the plateau
    stored.TestParams.Parse();
    ComprGost17053_1Calc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().Deformation.Value);
    }
    PerPoint(state);
}

// Springs: five stages by deflection spread over the curve, each searched from the start.
void BM_SpringStages(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 54321);
    const StartTestConfig config = Config(97);
    AllSpecimenParams specimen;
    specimen.SpringsGost16118Params.Height.Text = "50";
    specimen.SpringsGost16118Params.Parse();
    SpringsGost16118Result stored;
    stored.LoadStartPointValid = true;
    stored.LoadStartPoint = At(curve, 0);
    auto& p = stored.TestParams;
    p.SpringLoad = 1;
    p.NumOfStages.Text = "5";
    p.Strain1.Text = "0,2";
    p.Strain2.Text = "0,4";
    p.Strain3.Text = "0,6";
    p.Strain4.Text = "0,8";
    p.Strain5.Text = "0,95";
    p.Parse();
    SpringsGost16118Calc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().StageForces[4].Value);
    }
    PerPoint(state);
}

void BM_PlainMaxElement(benchmark::State& state)
{
    PlainMaxPass(state, PlateauCurve(state.range(0), 54321));
}

}  // namespace

BENCHMARK(BM_PlainMaxElement) CURVE_SIZES;
BENCHMARK(BM_CompressionAndBending) CURVE_SIZES;
BENCHMARK(BM_CrackedBeam) CURVE_SIZES;
BENCHMARK(BM_CreepHold) CURVE_SIZES;
BENCHMARK(BM_ShockAbsorber) CURVE_SIZES;
BENCHMARK(BM_SpringStages) CURVE_SIZES;
