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
#include "results/test_specimens/All_specimen_params.h"
#include "Kind_bench_support.h"
#include "support/Test_curves.h"

namespace {

// Only the test type differs between kinds. DeviceCountPeriod 100 matches the MeasurePeriod that
// PlateauCurve gives the curve.
StartTestConfig Config(int testTypeId)
{
    StartTestConfig config;
    config.TestTypeId = testTypeId;
    config.StrainMeasMode = 1;
    config.DeviceCountPeriod = 100;
    return config;
}

// This works on any settings type with these five text fields. The text takes effect only when the
// caller runs Parse afterwards.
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
    // Seed 12345 is the one the reference pass uses, so both read the same cached curve.
    const TestData& curve = PlateauCurve(state.range(0), 12345);
    const StartTestConfig config = Config(testTypeId);
    // The break point is a copy of the last point, and its address stays valid for every
    // iteration.
    const TestPoint_2 brk = curve.GetPoints().back();
    Calc calc;
    // Everything from Init onwards is timed. Each iteration starts with Init, feeds every point
    // one at a time, sets the break, then passes the settings and curve, and runs PrepareParams
    // before Calculate. So the per-point time includes AddPoint.
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        for (const TestPoint_2& p : curve.GetPoints())
            calc.AddPoint(p);
        calc.SetBreakPoint(&brk);
        calc.SetData(&params, &curve);
        calc.PrepareParams();
        calc.Calculate();
        // Keeping the working result stops the calculation from being optimised away.
        benchmark::DoNotOptimize(calc.GetWorkingResult());
    }
    PerPoint(state);
}

void BM_PlasticComprGost4651(benchmark::State& state)
{
    AllSpecimenParams specimen;
    PlasticCompressionSpecimenStrParams& s = specimen.PlasticCompressionParams;
    s.SpecimenShape = 0;
    // The chained assignment gives thickness and width both "10". Parse then reads every text
    // field set here.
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
    // The test type number is used only by Config above.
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
    // A default CalcParams: no calculation settings are filled for this kind.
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
    // AllPoints is true, the same choice as the zone case among the curve analyses.
    p.AllPoints = true;
    p.Parse();
    RunToEnd<PeelResistanceGost32315_1Calc>(state, 101, specimen, params);
}

// This is the same curve as in RunToEnd, so it serves as the baseline for every kind.
void BM_PlainMaxElement(benchmark::State& state)
{
    PlainMaxPass(state, PlateauCurve(state.range(0), 12345));
}

}  // namespace

// CURVE_SIZES comes from Kind_bench_support.h: 10^3, 10^5 and 10^7 points, in microseconds.
BENCHMARK(BM_PlainMaxElement) CURVE_SIZES;
BENCHMARK(BM_PlasticComprGost4651) CURVE_SIZES;
BENCHMARK(BM_PlasticBendingGost4648) CURVE_SIZES;
BENCHMARK(BM_RubberTensionGost270) CURVE_SIZES;
BENCHMARK(BM_RubberSeparationGost6768) CURVE_SIZES;
BENCHMARK(BM_PeelResistanceGost32315_1) CURVE_SIZES;
