// The curve analyses of a recalculation at 10^3, 10^5 and 10^7 points, each beside a plain
// std::max_element over the same 16-byte points in the same run. Compare the per-point times
// (the "per_point" counter, ns): the analyses aim at most three times the plain pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "link/Test_point_calc_val_params.h"
#include "measure/Test_data.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "results/curve/Peel_resistance_calc.h"
#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "results/curve/Separation_gost6768_calc.h"
#include "results/curve/Walked_points.h"
#include "support/Test_curves.h"

namespace {

// A curve of n points, one tick each: a straight elastic rise to a knee, then a peel-like plateau
// of saw teeth with noise; travel and strain rise steadily.
const TestData& Curve(int64_t n)
{
    // One curve per size is built on first use and kept for the whole run, so every benchmark at
    // that size reads the same points. A std::map keeps references to its elements valid when
    // later sizes are inserted.
    static std::map<int64_t, TestData> curves;
    auto it = curves.find(n);
    if (it != curves.end())
        return it->second;
    // The curve is default-constructed in the map and then filled in place, so the reference
    // returned below is the map's own element.
    TestData& c = curves[n];
    // The seed is the same for every size, so a size always gets the same noise.
    FixedNoise noise(12345);
    // The knee sits at a tenth of the points. For n = 1000 it is at i = 100, where the rise
    // reaches 1000.
    const double knee = 0.1 * static_cast<double>(n);
    for (int64_t i = 0; i < n; ++i) {
        // Travel runs from 0 up to just under 10. For n = 1000, i = 500 gives x = 5 and a strain
        // of 0.5.
        const float x = static_cast<float>(10.0 * static_cast<double>(i) / static_cast<double>(n));
        // Examples: i = 50 of 1000 gives 500 on the rise. i = 200 gives 1000 + 200·sin(10) on the
        // plateau.
        const double rise = i <= knee ? 1000.0 * i / knee : 1000.0 + 200.0 * std::sin(i * 0.05);
        // Noise is added to the force only. The tick is the point's index, so ticks rise by one
        // from 0.
        c.AddPoint(TestPoint_2{static_cast<uint32_t>(i), static_cast<float>(rise) + noise.Next(5.0f), x, x * 0.1f});
    }
    return c;
}

// kIsRate divides the point count by the elapsed time, and kInvert turns that into time per point.
// For example, 1000 iterations over 10^5 points in 0.5 s give 5 ns.
void PerPoint(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// This is the reference: the lambda orders points by Force alone. DoNotOptimize keeps the returned
// iterator, so the pass cannot be dropped.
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

void BM_IndexByDerivedValue(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    // This variant flags L0 and A valid and sets mode 2 with a tangent. The measured variant below
    // sets only L0 and mode 0, so the two differ by these settings.
    TestPointCalcValParams params;
    params.L0Valid = params.AValid = params.ElongationWanted = true;
    params.L0 = 50;
    params.A = 12.5L;
    params.ElongationMode = 2;
    params.Tangent = TangentLine(1000.0f, 0.0f);
    for (auto _ : state)  // never reached: the whole walk, each point corrected by the tangent
        benchmark::DoNotOptimize(curve.IndexByDerivedValue(10, params, 100));
    PerPoint(state);
}

// The elongation as measured (no tangent correction, no cross-section).
void BM_IndexByDerivedValueMeasured(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    // A and Tangent keep their defaults, and only L0 and the elongation are flagged.
    TestPointCalcValParams params;
    params.L0Valid = params.ElongationWanted = true;
    params.L0 = 50;
    params.ElongationMode = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(curve.IndexByDerivedValue(10, params, 100));
    PerPoint(state);
}

void BM_WalkedPoints(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    for (auto _ : state) {
        // The walk is rebuilt from the curve on every iteration, with nullptr as its second
        // argument. Reading Count keeps the construction from being optimised away.
        const WalkedPoints points(curve, nullptr);
        benchmark::DoNotOptimize(points.Count());
    }
    PerPoint(state);
}

// The two peel benchmarks share discards of 20 and 10 and 100 points. They differ only in
// AllPoints.
PeelResistanceGost32315_1CalcStrParams PeelParams(bool allPoints)
{
    PeelResistanceGost32315_1CalcStrParams p;
    p.BrDiscPntsNum.Valid = p.BeginDiscard.Valid = p.EndDiscard.Valid = p.Points.Valid = true;
    p.BeginDiscard.Value = 20;
    p.EndDiscard.Value = 10;
    p.Points.Value = 100;
    p.AllPoints = allPoints;
    return p;
}

void BM_PeelResistanceZone(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    const auto params = PeelParams(true);
    // One calculator serves every iteration, so its construction is outside the timing.
    PeelResistanceCalc calc;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, params, nullptr));
    PerPoint(state);
}

void BM_PeelResistanceEvenPoints(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    const auto params = PeelParams(false);
    PeelResistanceCalc calc;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, params, nullptr));
    PerPoint(state);
}

void BM_RubberSeparation(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    // The rubber separation settings: falls of 20 and 5, at least 3 peaks and a fragment of 80,
    // each flagged valid.
    RubberSeparationGost6768CalcStrParams p;
    p.BrDiscPntsNum.Valid = p.FirstPeakFall.Valid = p.BetweenPeakFall.Valid = true;
    p.FragmentMinPeakCount.Valid = p.Fragment.Valid = true;
    p.FirstPeakFall.Value = 20;
    p.BetweenPeakFall.Value = 5;
    p.FragmentMinPeakCount.Value = 3;
    p.Fragment.Value = 80;
    SeparationGost6768Calc calc;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, p, nullptr));
    PerPoint(state);
}

void BM_AutomaticModulusSearch(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    // The settings are set on the calculator itself, and Calculate then takes only the curve, a
    // flag and nullptr.
    MaxAngleMinSkoTangentCalc calc;
    calc.Params.SkoToMaxValid = calc.Params.TangentDecValid = true;
    calc.Params.IntervalWidthValid = calc.Params.IntervalNumValid = true;
    calc.Params.SkoToMax = 0.5f;
    calc.Params.TangentDec = 2;
    calc.Params.IntervalNum = 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Calculate(&curve, true, nullptr));
    PerPoint(state);
}

// A grid of every walked point filled through the index-addressed lookup.
void BM_DecimatedPointGrid(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    // The count is taken once, outside the timing, with the same 100 that each lookup passes. The
    // sum uses every Force returned.
    const int count = curve.GetDecimatedCount(100);
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < count; ++i)
            sum += curve.GetDecimatedPoint(i, 100).Force;
        benchmark::DoNotOptimize(sum);
    }
    PerPoint(state);
}

// The steepest window of 10 points fitted on the test's own walk at every start.
void BM_FitWindowOverTestData(benchmark::State& state)
{
    const TestData& curve = Curve(state.range(0));
    const MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{10});
    // Starts run from 0 to count inclusive, so the last 10-point window ends at the last walked
    // point. With 500 walked points that gives starts 0..490, i.e. 491 windows. With fewer than 10
    // points the loop never runs and best stays 0.
    const int count = curve.GetDecimatedCount(100) - 10;
    for (auto _ : state) {
        TangentLine line;
        // Starting best at 0 keeps only positive slopes. Windows where FitWindow fails are
        // skipped.
        float best = 0;
        for (int first = 0; first <= count; first += 1)
            if (calc.FitWindow(&curve, true, first, line) && line.K > best)
                best = line.K;
        benchmark::DoNotOptimize(best);
    }
    PerPoint(state);
}

}  // namespace

// The macro appends the three sizes and the microsecond unit to each registration below.
#define CURVE_SIZES ->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_PlainMaxElement) CURVE_SIZES;
BENCHMARK(BM_IndexByDerivedValue) CURVE_SIZES;
BENCHMARK(BM_IndexByDerivedValueMeasured) CURVE_SIZES;
BENCHMARK(BM_WalkedPoints) CURVE_SIZES;
BENCHMARK(BM_PeelResistanceZone) CURVE_SIZES;
BENCHMARK(BM_PeelResistanceEvenPoints) CURVE_SIZES;
BENCHMARK(BM_RubberSeparation) CURVE_SIZES;
BENCHMARK(BM_AutomaticModulusSearch) CURVE_SIZES;
BENCHMARK(BM_DecimatedPointGrid) CURVE_SIZES;
BENCHMARK(BM_FitWindowOverTestData) CURVE_SIZES;
