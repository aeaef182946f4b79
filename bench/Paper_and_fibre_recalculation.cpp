// The recalculations of the paper, nonwovens, delamination and fibre kinds at 10^3, 10^5 and 10^7
// points, beside a plain std::max_element over the same 16-byte points in the same run. Compare
// the per-point times (the "per_point" counter, ns): each rescan, mean and work is one pass and
// allocates nothing per point; the ISO 1924 slope window goes through the steepest-window search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "kinds/materials/Delamination_gost_r53226_calc.h"
#include "kinds/materials/Fiber_tension_calc.h"
#include "kinds/materials/Iso1924_2_calc.h"
#include "kinds/materials/Tension_gost_r53226_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "Kind_bench_support.h"
#include "support/Test_curves.h"

namespace {

// A curve of n points, one tick each: a toe, a straight rise to the maximum at 80 % of the points,
// then a fall; the strain reaches 2 mm at the maximum.
const TestData& Curve(int64_t n)
{
    static std::map<int64_t, TestData> curves;
    auto it = curves.find(n);
    if (it != curves.end())
        return it->second;
    TestData& c = curves[n];
    FixedNoise noise(2468);
    const double top = 0.8 * static_cast<double>(n);
    for (int64_t i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) / top;
        const double force = i <= top ? (s < 0.1 ? 200.0 * s : 1000.0 * s - 80.0) : 920.0 - 2000.0 * (s - 1);
        const float x = static_cast<float>(2.0 * s);
        c.AddPoint(TestPoint_2{static_cast<uint32_t>(i), static_cast<float>(force) + noise.Next(1.0f), 2 * x, x});
    }
    return c;
}

StartTestConfig Config(int testType)
{
    StartTestConfig config;
    config.TestTypeId = testType;
    config.StrainMeasMode = 1;
    return config;
}

// ISO 1924-2 with a slope window of 10 points: the steepest window up to the maximum, the zero
// point and the work from it.
void BM_Iso1924SlopeWindowAndWork(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    AllSpecimenParams specimen;
    auto& p = specimen.Iso1924Params;
    p.Width.Text = "15";
    p.Thickness.Text = "0,1";
    p.WLen.Text = "100";
    p.MassPerArea.Text = "80";
    p.Parse();
    CalcParams params;
    params.Iso1924CalcParams.ModulusCalcNumOfPoints.Valid = true;
    params.Iso1924CalcParams.ModulusCalcNumOfPoints.Value = 10;
    const StartTestConfig config = Config(36);
    Iso1924_2Result stored;
    TestData::FindMaxForcePointInList(curve.GetPoints(), stored.MaxForcePoint.Point, nullptr);
    stored.MaxForcePoint.Valid = true;
    Iso1924_2Calc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(&params, &curve);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().Work.Value);
    }
    PerPoint(state);
}

// Nonwovens tension: the rescan of the maximum and the work up to the break.
void BM_NonwovensRecalculation(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    AllSpecimenParams specimen;
    auto& p = specimen.TensionGostR53226Params;
    p.WLen.Text = "100";
    p.Width.Text = "50";
    p.K.Text = "1";
    p.DensityType = 1;
    p.SurfDensity.Text = "100";
    p.Parse();
    const StartTestConfig config = Config(23);
    const TestPoint_2 brk = *curve.GetLastPoint();
    const TensionGostR53226Result stored;
    TensionGostR53226Calc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.SetBreakPoint(&brk);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().BreakWork.Value);
    }
    PerPoint(state);
}

// Delamination: the mean force over every point up to the break.
void BM_DelaminationRecalculation(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    AllSpecimenParams specimen;
    specimen.WidthParams.Width.Text = "50";
    specimen.WidthParams.Width.Parse();
    const StartTestConfig config = Config(25);
    const TestPoint_2 brk = *curve.GetLastPoint();
    const DelaminationGostR53226Result stored;
    DelaminationGostR53226Calc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.SetBreakPoint(&brk);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().MeanForce.Value);
    }
    PerPoint(state);
}

// Fibre tension: the rescan of the maximum, the values at it and at the break.
void BM_FibreTensionRecalculation(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    AllSpecimenParams specimen;
    specimen.FiberTensionParams.LinDensity.Text = "0,25";
    specimen.FiberTensionParams.L0.Text = "20";
    specimen.FiberTensionParams.Parse();
    const StartTestConfig config = Config(74);
    const TestPoint_2 brk = *curve.GetLastPoint();
    const FiberTensionResult stored;
    FiberTensionCalc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.SetBreakPoint(&brk);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().ElongAtMax.Value);
    }
    PerPoint(state);
}

void BM_PlainMaxElement(benchmark::State& state)
{
    PlainMaxPass(state, Curve(state.range(0)));
}

}  // namespace

BENCHMARK(BM_PlainMaxElement) CURVE_SIZES;
BENCHMARK(BM_Iso1924SlopeWindowAndWork) CURVE_SIZES;
BENCHMARK(BM_NonwovensRecalculation) CURVE_SIZES;
BENCHMARK(BM_DelaminationRecalculation) CURVE_SIZES;
BENCHMARK(BM_FibreTensionRecalculation) CURVE_SIZES;
