// The recalculations of the wood, board, fastener and adhesive kinds and the feeding of the kinds
// evaluated only while a test runs, at 10^3, 10^5 and 10^7 points, each beside a plain
// std::max_element over the same 16-byte points in the same run. Compare the per-point times (the
// "per_point" counter, ns): each walks the curve a few times and allocates nothing per point (the
// particle-board fit over every point keeps the interval's points, once).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "kinds/materials/Adhesive_shear_calc.h"
#include "kinds/materials/Force10_pct_calc.h"
#include "kinds/materials/Laminated_wood_bending_gost9625_calc.h"
#include "kinds/materials/Nail_withdrawal_gost10637_calc.h"
#include "kinds/materials/Particle_boards_bending_gost10635_calc.h"
#include "kinds/plastics/Plastic_bending_calc.h"
#include "kinds/plastics/Plastic_compr_gost23206_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"
#include "Kind_bench_support.h"
#include "support/Test_curves.h"

namespace {

StartTestConfig Config(int testType)
{
    StartTestConfig config;
    config.TestTypeId = testType;
    config.StrainMeasMode = 1;
    config.DeviceCountPeriod = 100;
    config.SavePeriod = 100;
    return config;
}

// Laminated wood: the maximum searched again, then the first crossings of 10 % and 40 % of it.
void BM_LaminatedWood(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 24680, 1.0f);
    const StartTestConfig config = Config(86);
    AllSpecimenParams specimen;
    auto& s = specimen.LaminatedWoodBendingParams;
    s.Width.Text = "20";
    s.Thickness.Text = "10";
    s.Distance.Text = "200";
    s.Parse();
    LaminatedWoodBendingGost9625Result stored;
    stored.CalcStrParams.k1.Text = "0,1";
    stored.CalcStrParams.k2.Text = "0,4";
    stored.CalcStrParams.BrDiscPntsNum.Text = "0";
    stored.CalcStrParams.Parse();
    LaminatedWoodBendingGost9625Calc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().Modulus.Value);
    }
    PerPoint(state);
}

// Particle boards: the maximum, the walk's own maximum, the interval and the line over 100 points
// evenly spaced in force (range 1 = 0) or over every point of the interval (1).
void BM_ParticleBoards(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 24680, 1.0f);
    const StartTestConfig config = Config(113);
    AllSpecimenParams specimen;
    auto& s = specimen.BendingParams;
    s.Width.Text = "50";
    s.Thickness.Text = "16";
    s.Distance.Text = "320";
    s.Parse();
    ParticleBoardsBendingGost10635Result stored;
    auto& p = stored.CalcStrParams;
    p.BrDiscPntsNum.Text = "0";
    p.BeginForcePct.Text = "10";
    p.EndForcePct.Text = "40";
    p.Points.Text = "100";
    p.Parse();
    p.AllPoints = state.range(1) != 0;
    ParticleBoardsBendingGost10635Calc calc;
    for (auto _ : state) {
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve);
        calc.LoadResult(stored);
        benchmark::DoNotOptimize(calc.GetWorkingResult().Modulus.Value);
    }
    PerPoint(state);
}

// Withdrawal and adhesive shear: the maximum searched again, then one quotient each.
void BM_WithdrawalAndAdhesives(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 24680, 1.0f);
    const StartTestConfig nail = Config(77);
    const StartTestConfig glue = Config(53);
    AllSpecimenParams specimen;
    auto& n = specimen.NailWithdrawalGost10637Params;
    n.Fastener = 0;
    n.NailDiameter.Text = "2,5";
    n.NailLength.Text = "40";
    n.WoodScrewLength.Text = "20";
    n.Parse();
    auto& a = specimen.AdhesiveShearParams;
    a.OverlapWidth.Text = "25";
    a.OverlapLen.Text = "12,5";
    a.Thickness.Text = "2";
    a.Parse();
    NailWithdrawalGost10637Calc withdrawal;
    AdhesiveShearCalc shear;
    for (auto _ : state) {
        withdrawal.Init(&specimen, &nail);
        withdrawal.SetData(nullptr, &curve);
        withdrawal.LoadResult(NailWithdrawalGost10637Result());
        shear.Init(&specimen, &glue);
        shear.SetData(nullptr, &curve);
        shear.LoadResult(AdhesiveShearResult());
        benchmark::DoNotOptimize(withdrawal.GetWorkingResult().NailResistance.Value);
        benchmark::DoNotOptimize(shear.GetWorkingResult().Strength.Value);
    }
    PerPoint(state);
}

// The kinds evaluated while the test runs, every point fed as it arrives: static bending,
// GOST 23206 compression and the belt at its target force.
void BM_LiveOnlyKinds(benchmark::State& state)
{
    const TestData& curve = PlateauCurve(state.range(0), 24680, 1.0f);
    const StartTestConfig bending = Config(2);
    const StartTestConfig compression = Config(12);
    const StartTestConfig belt = Config(31);
    AllSpecimenParams specimen;
    auto& b = specimen.PlasticBendingParams;
    b.TestScheme = 0;
    b.Width.Text = "10";
    b.Thickness.Text = "4";
    b.Distance.Text = "64";
    b.Parse();
    auto& c = specimen.PlasticCompressionParams;
    c.SpecimenShape = 4;
    c.SectionShape.Area.Text = "50";
    c.H0.Text = "20";
    c.Parse();
    auto& t = specimen.BeltTension10Gost20_85Params;
    t.StrengthType = 1;
    t.BeltStrength.Text = "8000";
    t.WLen.Text = "100";
    t.Width.Text = "50";
    t.Parse();
    PlasticBendingCalc bend;
    PlasticComprGost23206Calc compr;
    Force10PctCalc force10;
    for (auto _ : state) {
        bend.Init(&specimen, &bending);
        compr.Init(&specimen, &compression);
        force10.Init(&specimen, &belt);
        for (const TestPoint_2& p : curve.GetPoints()) {
            bend.AddPoint(p);
            compr.AddPoint(p);
            force10.AddPoint(p);
        }
        bend.Calculate();
        compr.Calculate();
        force10.Calculate();
        benchmark::DoNotOptimize(bend.GetWorkingResult().Modulus3Point.Value);
        benchmark::DoNotOptimize(compr.GetWorkingResult().Modulus.Value);
        benchmark::DoNotOptimize(force10.GetWorkingResult().ElongAtForce.Value);
    }
    PerPoint(state);
}

void BM_PlainMaxElement(benchmark::State& state)
{
    PlainMaxPass(state, PlateauCurve(state.range(0), 24680, 1.0f));
}

}  // namespace

BENCHMARK(BM_PlainMaxElement) CURVE_SIZES;
BENCHMARK(BM_LaminatedWood) CURVE_SIZES;
BENCHMARK(BM_ParticleBoards)
    ->Args({1000, 0})->Args({100000, 0})->Args({10000000, 0})
    ->Args({1000, 1})->Args({100000, 1})->Args({10000000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WithdrawalAndAdhesives) CURVE_SIZES;
BENCHMARK(BM_LiveOnlyKinds) CURVE_SIZES;
