#include "kinds/metals/Tension_calc.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "kinds/Test_result_calc.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/calc_params/Calc_params.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// Parameter records from typed texts, parsed.
template <class P>
void SetSearch(P& p, const char* sko = "0,5")
{
    p.SkoToMax.Text = sko;
    p.TangentDec.Text = "50";
    p.IntervalWidth.Text = "10";
    p.IntervalNum.Text = "100";
}

TensionCalcStrParams TensionParams(int elongDet, int breakWorkDet, const char* offset = "0,2")
{
    TensionCalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.ElongDet = elongDet;
    p.BreakWorkDet = breakWorkDet;
    p.YieldPlasticOffset.Text = offset;
    SetSearch(p);
    p.Parse();
    return p;
}

// The operator's window over ticks i1..i2 (one walked point per tick).
TangentLine Window(int32_t i1, int32_t i2)
{
    TangentLine line;
    line.FirstIndex = i1;
    line.LastIndex = i2;
    line.Automatic = false;
    return line;
}

constexpr float kTol = 1e-3f;  // relative tolerance of values fitted and integrated in 32-bit floats

#define EXPECT_VALUE(opt, expected)                                                          \
    do {                                                                                     \
        EXPECT_TRUE((opt).Valid) << #opt;                                                    \
        EXPECT_NEAR((opt).Value, (expected), std::fabs(expected) * kTol + 1e-4) << #opt;     \
    } while (0)

class TensionCalcTest : public ::testing::Test {
protected:
    TensionCalcTest()
    {
        config.TestTypeId = 8;  // calculation-parameter kind 11
        config.StrainMeasMode = 1;
        config.DeviceCountPeriod = 100;
        config.SavePeriod = 100;
        // S0 = 2 x 10 = 20 mm², b0 = 10 mm, L0 = 50 mm.
        FillRect(specimen.PlasticTensionParams, "2", "10", "50", "60");
    }

    // A stored test recalculated on the curve: the break point (and strain stop) set, the stored
    // record's window, markers, copies and sizes after the test taken over.
    TensionResult Recalc(const TestData& curve, const TensionResult& stored, const TestPoint_2* brk,
                         const TestPoint_2* stop = nullptr)
    {
        calc.Init(&specimen, &config);
        calc.SetBreakPoint(brk);
        calc.SetStrainStopPoint(stop);
        calc.SetData(nullptr, &curve);
        calc.LoadResult(stored);
        TensionResult out;
        calc.GetResult(out);
        return out;
    }
    // The stored record of a test of kind 11 with the operator's window over the elastic part.
    TensionResult Stored(int elongDet, int breakWorkDet, const char* offset = "0,2")
    {
        TensionResult r;
        r.Tangent = Window(20, 60);
        r.TensionParams = TensionParams(elongDet, breakWorkDet, offset);
        return r;
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    TensionCalc calc;
    TensionCurveBuilder curve = MetalsCurve();
    TestPoint_2 brk = curve.Point(kMetalsBreakTick);
};

TEST_F(TensionCalcTest, TheLastOfEqualMaximaIsKeptAndTheRescanStopsAtTheBreak)
{
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : {TestPoint_2{1, 100, 0, 0}, TestPoint_2{2, 300, 0, 0}, TestPoint_2{3, 300, 0, 0},
                                 TestPoint_2{4, 200, 0, 0}})
        calc.AddPoint(p);
    EXPECT_EQ(calc.GetWorkingResult().MaxPoint.Tick, 3u);

    // The curve's maximum is at tick 235; with the break at tick 100 (0.1 + 90 x 0.004 = 0.46 mm on
    // the rising elastic part) the rescan ends there: 10000 x (0.46 - 0.1) = 3600 N.
    const TestPoint_2 early = curve.Point(100);
    calc.SetBreakPoint(&early);
    calc.SetData(nullptr, &curve.Data());
    calc.RescanMaxPoint();
    EXPECT_EQ(calc.GetWorkingResult().MaxPoint.Tick, 100u);
    EXPECT_NEAR(calc.GetWorkingResult().MaxPoint.Force, 3600, 0.5);
    calc.SetBreakPoint(nullptr);
    calc.RescanMaxPoint();
    EXPECT_EQ(calc.GetWorkingResult().MaxPoint.Tick, kMetalsMaxTick);
}

// The values of the metals curve by elongation method, with the operator's window on the elastic
// part: k = 10000 N/mm, b = -1000 N, so Z = 0.1 mm. At the maximum (6.0 mm, 6000 N): from Z
// 6.0 - 0.1 = 5.9 mm, plastic 5.9 - 6000 / 10000 = 5.3 mm. At the break (8.0 mm, 5000 N): 7.9 mm,
// plastic 7.9 - 0.5 = 7.4 mm. Areas under the curve (trapezoids): elastic triangle
// 0.4 x 4000 / 2 = 800, plateau 0.5 x 4000 = 2000, hardening 5 x (4000 + 6000) / 2 = 25000, so 27800
// up to the maximum; necking 2 x (6000 + 5000) / 2 = 11000 up to the break. The plastic work removes
// the elastic triangles 6000 x 0.6 / 2 = 1800 and 5000 x 0.5 / 2 = 1250: 26000 and
// 11000 + 1800 - 1250 = 11550.
TEST_F(TensionCalcTest, ValuesOfTheMetalsCurveByElongationMethod)
{
    struct Case {
        int elongDet, breakWorkDet;
        float elongAtMax, elongAtBreak, workToMax, workMaxToBreak, work;
    };
    for (const Case& c : {Case{0, 0, 6.0f, 8.0f, 27800, 11000, 27800}, Case{1, 1, 5.9f, 7.9f, 27800, 11000, 38800},
                          Case{2, 1, 5.3f, 7.4f, 26000, 11550, 37550}}) {
        SCOPED_TRACE(c.elongDet);
        const TensionResult r = Recalc(curve.Data(), Stored(c.elongDet, c.breakWorkDet), &brk);
        ASSERT_TRUE(r.Tangent.Valid);
        EXPECT_FALSE(r.Tangent.Automatic);
        EXPECT_EQ(r.Tangent.FirstIndex, 20);
        EXPECT_EQ(r.Tangent.LastIndex, 60);
        EXPECT_NEAR(r.Tangent.K, 10000, 1);
        EXPECT_NEAR(r.Tangent.B, -1000, 0.5);
        EXPECT_VALUE(r.TangentSlope, 10000.0f);
        // The zero point: the curve at deformation Z, the end of the toe (tick 10, force 0).
        ASSERT_TRUE(r.ZeroPoint.Valid);
        EXPECT_NEAR(r.ZeroPoint.Point.Strain, 0.1, 1e-4);
        EXPECT_NEAR(r.ZeroPoint.Point.Tick, 10, 0.05);

        EXPECT_EQ(r.MaxPoint.Tick, kMetalsMaxTick);
        EXPECT_VALUE(r.StressAtMax, 300.0f);         // 6000 / 20
        EXPECT_VALUE(r.ForcePerWidthAtMax, 600.0f);  // 6000 / 10
        EXPECT_VALUE(r.ElongAtMaxFromZ, 5.9f);
        EXPECT_VALUE(r.PlasticElongAtMax, 5.3f);
        EXPECT_VALUE(r.ElongAtMax, c.elongAtMax);
        EXPECT_VALUE(r.RelElongAtMax, c.elongAtMax / 50 * 100);
        EXPECT_VALUE(r.StressAtBreak, 250.0f);  // 5000 / 20
        EXPECT_VALUE(r.ForcePerWidthAtBreak, 500.0f);
        EXPECT_VALUE(r.ElongAtBreakFromZ, 7.9f);
        EXPECT_VALUE(r.PlasticElongAtBreak, 7.4f);
        EXPECT_VALUE(r.ElongAtBreak, c.elongAtBreak);
        EXPECT_VALUE(r.RelElongAtBreak, c.elongAtBreak / 50 * 100);

        // 0.2 % of 50 mm: the line moved by 0.1 mm, force = 10000 (x - 0.2), meets the plateau at
        // 4000 N, x = 0.6 mm: 4000 / 20 = 200 N/mm².
        ASSERT_TRUE(r.ProofPoint.Valid);
        EXPECT_NEAR(r.ProofPoint.Point.Strain, 0.6, 1e-3);
        EXPECT_NEAR(r.ProofPoint.Point.Force, 4000, 0.5);
        EXPECT_VALUE(r.ProofStress, 200.0f);
        // E = L0 k / S0 = 50 x 10000 / 20.
        EXPECT_VALUE(r.Modulus, 25000.0f);
        EXPECT_TRUE(r.ModulusLine.Valid);

        EXPECT_VALUE(r.WorkToMax, c.workToMax);
        EXPECT_VALUE(r.WorkMaxToBreak, c.workMaxToBreak);
        EXPECT_VALUE(r.WorkToBreak, c.workToMax + c.workMaxToBreak);
        EXPECT_VALUE(r.Work, c.work);
        // No sizes after the test, no GOST 11701 test: these stay invalid.
        EXPECT_FALSE(r.AreaReduction.Valid);
        EXPECT_FALSE(r.TrueStressAtBreak.Valid);
        EXPECT_FALSE(r.ElongAfterFracture.Valid);
        EXPECT_FALSE(r.AnisotropyR.Valid);
        EXPECT_FALSE(r.HardeningN.Valid);
    }
}

TEST_F(TensionCalcTest, AnUnsetMethodChoosesNoElongationAndNoWork)
{
    // ElongDet -1 (or 255 from an older file): the values from Z stay, the chosen ones do not.
    for (int method : {-1, 255}) {
        const TensionResult r = Recalc(curve.Data(), Stored(method, method), &brk);
        EXPECT_TRUE(r.ElongAtMaxFromZ.Valid);
        EXPECT_FALSE(r.ElongAtMax.Valid);
        EXPECT_FALSE(r.RelElongAtMax.Valid);
        EXPECT_FALSE(r.ElongAtBreak.Valid);
        EXPECT_FALSE(r.WorkToMax.Valid);
        EXPECT_FALSE(r.Work.Valid);
    }
}

TEST_F(TensionCalcTest, TheOperatorWindowIsOrderedAndClippedAtTheStrainStop)
{
    TensionResult stored = Stored(1, 0);
    stored.Tangent = Window(60, 20);
    TensionResult r = Recalc(curve.Data(), stored, &brk);
    EXPECT_EQ(r.Tangent.FirstIndex, 20);
    EXPECT_EQ(r.Tangent.LastIndex, 60);
    EXPECT_NEAR(r.Tangent.K, 10000, 1);

    // A strain stop at tick 40: the window ends there, still inside the elastic part.
    const TestPoint_2 stop = curve.Point(40);
    r = Recalc(curve.Data(), stored, &brk, &stop);
    EXPECT_EQ(r.Tangent.FirstIndex, 20);
    EXPECT_EQ(r.Tangent.LastIndex, 40);
    EXPECT_NEAR(r.Tangent.K, 10000, 1);
    // The maximum lies after the stop: no elongation there, its stress still.
    EXPECT_FALSE(r.ElongAtMax.Valid);
    EXPECT_FALSE(r.ElongAtMaxFromZ.Valid);
    EXPECT_VALUE(r.StressAtMax, 300.0f);

    // A stop at tick 20 leaves one point (n < 2): no line, so no Z, no proof point, no modulus.
    const TestPoint_2 early = curve.Point(20);
    r = Recalc(curve.Data(), stored, &brk, &early);
    EXPECT_FALSE(r.Tangent.Valid);
    EXPECT_FALSE(r.Tangent.Automatic);  // the operator's choice is kept for later recalculations
    EXPECT_FALSE(r.TangentSlope.Valid);
    EXPECT_FALSE(r.ZeroPoint.Valid);
    EXPECT_FALSE(r.ProofPoint.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
    EXPECT_VALUE(r.StressAtBreak, 250.0f);
}

TEST_F(TensionCalcTest, AnOperatorWindowBeyondTheCurveFitsNoLine)
{
    // The widest window a damaged file can hold: its point count does not fit an int.
    for (const TangentLine& window : {Window(0, INT32_MAX), Window(20, INT32_MAX)}) {
        TensionResult stored = Stored(1, 0);
        stored.Tangent = window;
        const TensionResult r = Recalc(curve.Data(), stored, &brk);
        EXPECT_FALSE(r.Tangent.Valid);
        EXPECT_FALSE(r.Modulus.Valid);
        EXPECT_VALUE(r.StressAtBreak, 250.0f);
    }
}

TEST_F(TensionCalcTest, TheAutomaticTangentNeedsAllFourSettingsAndEndsAtTheStrainStop)
{
    // The elastic part with a scatter of +-1 N, as a real curve has (a window without any scatter
    // is never taken).
    TensionCurveBuilder noisy;
    noisy.To(0.1, 0, 10).Noisy(1, 7).To(0.5, 4000, 100).Quiet().To(1.0, 4000, 25).To(6.0, 6000, 100);
    noisy.To(8.0, 5000, 40);
    const TestPoint_2 end = noisy.Point(noisy.LastTick());
    TensionResult stored;
    stored.TensionParams = TensionParams(1, 0);
    SetSearch(stored.TensionParams, "0,1");
    stored.TensionParams.Parse();
    TensionResult r = Recalc(noisy.Data(), stored, &end);
    ASSERT_TRUE(r.Tangent.Valid);
    EXPECT_TRUE(r.Tangent.Automatic);
    EXPECT_NEAR(r.Tangent.K, 10000, 20);
    EXPECT_GE(r.Tangent.FirstIndex, 10);
    EXPECT_LE(r.Tangent.LastIndex, 110);
    EXPECT_NEAR(r.ZeroPoint.Point.Strain, 0.1, 1e-3);

    // Ending at a strain stop on tick 60, the search stays before it.
    const TestPoint_2 stop = noisy.Point(60);
    r = Recalc(noisy.Data(), stored, &end, &stop);
    ASSERT_TRUE(r.Tangent.Valid);
    EXPECT_LE(r.Tangent.LastIndex, 60);
    EXPECT_NEAR(r.Tangent.K, 10000, 20);

    // One setting blank: no automatic tangent at all, nor what rests on it.
    stored.TensionParams.IntervalWidth.Text.clear();
    stored.TensionParams.Parse();
    r = Recalc(noisy.Data(), stored, &end);
    EXPECT_FALSE(r.Tangent.Valid);
    EXPECT_FALSE(r.ElongAtMaxFromZ.Valid);
    EXPECT_FALSE(r.PlasticElongAtMax.Valid);
    EXPECT_FALSE(r.ZeroPoint.Valid);
    EXPECT_FALSE(r.ProofStress.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
    EXPECT_VALUE(r.StressAtMax, 300.0f);
}

// The proof point is the first crossing from the elastic part up to the end of the valid
// strain. Here the extensometer was taken off (F9) on the plateau at 0.55 mm, before the offset
// line (which meets 4000 N at 0.6 mm) is reached; its reading stays 0.55 mm while the force rises
// to 6000 N, falls to the break at 5000 N and drops to 0. The whole-curve search takes the last
// crossing, in the fracture drop at 10000 x (0.55 - 0.2) = 3500 N, a false 175 N/mm².
TEST_F(TensionCalcTest, NoProofPointWhenTheStrainStopsBeforeItIsReached)
{
    TensionCurveBuilder f9;
    f9.To(0.1, 0, 10).To(0.5, 4000, 100).To(0.55, 4000, 5).HoldStrainTo(6000, 100).HoldStrainTo(5000, 40);
    const TestPoint_2 stop = f9.Point(115);
    const TestPoint_2 end = f9.Point(f9.LastTick());
    f9.HoldStrainTo(0, 5);
    TestPoint_4 lastCrossing;
    ASSERT_TRUE(f9.Data().IntersectLine(TangentLine(10000, -2000), lastCrossing, 100));
    EXPECT_NEAR(lastCrossing.Force, 3500, 1);

    const TensionResult r = Recalc(f9.Data(), Stored(2, 0), &end, &stop);
    ASSERT_TRUE(r.Tangent.Valid);
    EXPECT_FALSE(r.ProofPoint.Valid);
    EXPECT_FALSE(r.ProofStress.Valid);
    EXPECT_VALUE(r.StressAtMax, 300.0f);

    // On the metals curve, where the strain goes on, the first crossing is the plateau's.
    const TensionResult full = Recalc(curve.Data(), Stored(2, 0), &brk);
    EXPECT_NEAR(full.ProofPoint.Point.Force, 4000, 0.5);
}

TEST_F(TensionCalcTest, ABlankOffsetOrAKindWithoutOneGivesNoProofStrength)
{
    TensionResult r = Recalc(curve.Data(), Stored(2, 0, ""), &brk);
    EXPECT_FALSE(r.ProofPoint.Valid);
    EXPECT_FALSE(r.ProofStress.Valid);
    EXPECT_TRUE(r.Modulus.Valid);

    // Test type 17 (calculation-parameter kind 0): ElongDet 0 whatever the copy says, no offset.
    config.TestTypeId = 17;
    r = Recalc(curve.Data(), Stored(2, 0), &brk);
    EXPECT_FALSE(r.ProofPoint.Valid);
    EXPECT_VALUE(r.ElongAtMax, 6.0f);
    EXPECT_VALUE(r.Work, 27800.0f);  // ElongDet 0 and the tension copy's BreakWorkDet 0
}

// One fault invalidates only what depends on it. A window on the toe (force 0 throughout)
// fits k = 0: Z = -b / k does not exist, so nothing that rests on Z or on F / k, and no proof
// point; everything else stays.
TEST_F(TensionCalcTest, AFlatTangentInvalidatesOnlyWhatRestsOnIt)
{
    TensionResult stored = Stored(0, 0);
    stored.Tangent = Window(0, 5);
    const TensionResult r = Recalc(curve.Data(), stored, &brk);
    ASSERT_TRUE(r.Tangent.Valid);
    EXPECT_EQ(r.Tangent.K, 0);
    EXPECT_VALUE(r.TangentSlope, 0.0f);
    EXPECT_FALSE(r.ZeroPoint.Valid);
    EXPECT_FALSE(r.ElongAtMaxFromZ.Valid);
    EXPECT_FALSE(r.PlasticElongAtBreak.Valid);
    EXPECT_FALSE(r.ProofPoint.Valid);
    EXPECT_VALUE(r.StressAtMax, 300.0f);
    EXPECT_VALUE(r.ElongAtMax, 6.0f);
    EXPECT_VALUE(r.RelElongAtMax, 12.0f);
    EXPECT_VALUE(r.StressAtBreak, 250.0f);
    EXPECT_VALUE(r.ElongAtBreak, 8.0f);
    EXPECT_VALUE(r.WorkToMax, 27800.0f);
    EXPECT_VALUE(r.Modulus, 0.0f);  // k' = 0 is not negative

    // The plastic method needs F / k: with k = 0 neither the elongations nor the work exist.
    stored.TensionParams.ElongDet = 2;
    const TensionResult plastic = Recalc(curve.Data(), stored, &brk);
    EXPECT_FALSE(plastic.ElongAtMax.Valid);
    EXPECT_FALSE(plastic.WorkToMax.Valid);
    EXPECT_FALSE(plastic.WorkMaxToBreak.Valid);
    EXPECT_FALSE(plastic.Work.Valid);
    EXPECT_VALUE(plastic.StressAtBreak, 250.0f);
}

// A window on the necking part (ticks 240..270): force = 9000 - 500 x, so k = -500 N/mm and
// Z = 18 mm, beyond the deformation at the maximum (6 mm): 6 - 18 < 0 is no elongation from Z, so
// methods 1 and 2 have none while method 0 still takes the deformation itself. A falling line gives
// no modulus and no proof point.
TEST_F(TensionCalcTest, ADeformationBeforeZHasNoElongationFromZ)
{
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        TensionResult stored = Stored(method, 0);
        stored.Tangent = Window(240, 270);
        const TensionResult r = Recalc(curve.Data(), stored, &brk);
        EXPECT_NEAR(r.Tangent.K, -500, 0.1);
        EXPECT_FALSE(r.ElongAtMaxFromZ.Valid);
        EXPECT_FALSE(r.PlasticElongAtMax.Valid);
        EXPECT_EQ(r.ElongAtMax.Valid, method == 0);
        EXPECT_EQ(r.RelElongAtMax.Valid, method == 0);
        EXPECT_FALSE(r.Modulus.Valid);
        EXPECT_FALSE(r.ProofPoint.Valid);
        EXPECT_VALUE(r.TangentSlope, -500.0f);
    }
}

TEST_F(TensionCalcTest, WithoutDeformationMeasuredThereIsNoTangentAndNoElongation)
{
    config.StrainMeasMode = 0;
    const TensionResult r = Recalc(curve.Data(), Stored(0, 0), &brk);
    EXPECT_FALSE(r.Tangent.Valid);
    EXPECT_FALSE(r.ElongAtMax.Valid);
    EXPECT_FALSE(r.ElongAtBreak.Valid);
    EXPECT_FALSE(r.ProofPoint.Valid);
    EXPECT_VALUE(r.StressAtMax, 300.0f);
    EXPECT_VALUE(r.StressAtBreak, 250.0f);
}

TEST_F(TensionCalcTest, SizesAfterTheTest)
{
    TensionResult stored = Stored(1, 0);
    // Sк = 1.6 x 8 = 12.8 mm², Lк = 58 mm.
    FillRect(stored.EndSpecimenParams, "1,6", "8", "58");
    TensionResult r = Recalc(curve.Data(), stored, &brk);
    EXPECT_VALUE(r.TrueStressAtBreak, 390.625f);  // 5000 / 12.8
    EXPECT_VALUE(r.AreaReduction, 36.0f);         // (20 - 12.8) / 20 x 100
    EXPECT_VALUE(r.ElongAfterFracture, 16.0f);    // (58 - 50) / 50 x 100
    EXPECT_VALUE(r.ElongAtBreak, 7.9f);           // kind 11 keeps the curve's elongation

    // Sк equal to S0 gives 0 %, a larger one and a shorter Lк give nothing.
    FillRect(stored.EndSpecimenParams, "2", "10", "49");
    r = Recalc(curve.Data(), stored, &brk);
    EXPECT_VALUE(r.AreaReduction, 0.0f);
    EXPECT_FALSE(r.ElongAfterFracture.Valid);
    FillRect(stored.EndSpecimenParams, "2", "11", "50");
    r = Recalc(curve.Data(), stored, &brk);
    EXPECT_FALSE(r.AreaReduction.Valid);
    EXPECT_VALUE(r.ElongAfterFracture, 0.0f);
}

TEST_F(TensionCalcTest, TheMeasuredElongationReplacesTheCurvesForTheFilmAndPlasticsTypes)
{
    // Test type 45 (GOST 11262, kind 17) with Lк = 52, L0 = 50: 4 %, 2 mm.
    config.TestTypeId = 45;
    TensionResult stored;
    stored.Tangent = Window(20, 60);
    stored.Gost11262CalcParams.ElongDet = 1;
    stored.Gost11262CalcParams.YieldPlasticOffset.Text = "0,2";
    SetSearch(stored.Gost11262CalcParams);
    stored.Gost11262CalcParams.Parse();
    FillRect(stored.EndSpecimenParams, "", "", "52");
    TensionResult r = Recalc(curve.Data(), stored, &brk);
    EXPECT_VALUE(r.ElongAfterFracture, 4.0f);
    EXPECT_VALUE(r.ElongAtBreak, 2.0f);
    EXPECT_VALUE(r.RelElongAtBreak, 4.0f);
    EXPECT_VALUE(r.ProofStress, 200.0f);  // the kind's own offset

    // Lк = 49, shorter than L0: nothing measured, the curve's values stay (7.9 mm, 15.8 %).
    FillRect(stored.EndSpecimenParams, "", "", "49");
    r = Recalc(curve.Data(), stored, &brk);
    EXPECT_FALSE(r.ElongAfterFracture.Valid);
    EXPECT_VALUE(r.ElongAtBreak, 7.9f);
    EXPECT_VALUE(r.RelElongAtBreak, 15.8f);
}

// The GOST 9550 secant between e1 and e2 (GOST 11262, kind 17): e1 = 0.4 % gives 0.2 mm and
// 10000 x 0.1 = 1000 N; e2 = 1.6 % gives 0.8 mm on the plateau, 4000 N. k' = 3000 / 0.6 = 5000 N/mm,
// E = 50 x 5000 / 20 = 12500 N/mm²; the tangent's slope stays 10000.
TEST_F(TensionCalcTest, TheModulusFromTheGost9550Secant)
{
    config.TestTypeId = 45;
    struct Case {
        const char* e1;
        const char* e2;
        bool lineValid, modulusValid;
        float modulus;
    };
    // e2 = 100 % lies beyond the curve; 14 % and 15 % (7.0 mm, 5500 N and 7.5 mm, 5250 N) fall.
    for (const Case& c : {Case{"0,4", "1,6", true, true, 12500}, Case{"0,4", "100", false, false, 0},
                          Case{"14", "15", true, false, 0}}) {
        SCOPED_TRACE(c.e2);
        TensionResult stored;
        stored.Tangent = Window(20, 60);
        auto& g = stored.Gost11262CalcParams;
        g.ElongDet = 1;
        g.ModuleGost9550 = true;
        g.e1.Text = c.e1;
        g.e2.Text = c.e2;
        SetSearch(g);
        g.Parse();
        const TensionResult r = Recalc(curve.Data(), stored, &brk);
        EXPECT_EQ(r.ModulusLine.Valid, c.lineValid);
        EXPECT_EQ(r.Modulus.Valid, c.modulusValid);
        if (c.modulusValid) {
            EXPECT_VALUE(r.Modulus, c.modulus);
            EXPECT_NEAR(r.Gost9550Point1.Point.Force, 1000, 0.5);
            EXPECT_NEAR(r.Gost9550Point2.Point.Force, 4000, 0.5);
        }
        EXPECT_VALUE(r.TangentSlope, 10000.0f);
    }
}

// GOST 11701 (test type 43, kind 18), L0 = 50 mm, b0 = 10 mm, δ1 = 10 %, δ2 = 17 %: x1 = 5 mm and
// x2 = 8.5 mm, L1 = 55 mm and L2 = 58.5 mm. The curve follows a power law of true stress over true
// strain, σ = K ε^n with n = 0.2, at both deformations: F = σ S0 L0 / L (constant volume), ε = ln(L / L0).
// Put into the formula, lg F1 - lg F2 - lg(L2 / L1) = n (lg ε1 - lg ε2) and the denominator is
// lg ε1 - lg ε2, so HardeningN = 0.2. R = lg(b0 / b2) / lg(b2 L2 / (b0 L0)) with b2 = 9.5:
// lg(1.0526316) / lg(1.1115) = 0.022276 / 0.045909 = 0.48522. A = (bмакс - bмин) / (b0 - b1) x 100
// with b1 = 9, bмин = 8.9, bмакс = 9.1: 0.2 / 1 x 100 = 20 %.
TEST_F(TensionCalcTest, Gost11701IndicesEachUnderItsOwnGuard)
{
    config.TestTypeId = 43;
    const double K = 500, n = 0.2, S0 = 20, L0 = 50;
    auto force = [&](double L) { return K * std::pow(std::log(L / L0), n) * S0 * L0 / L; };
    TensionCurveBuilder b;
    b.To(0.1, 0, 10).To(0.4, 3000, 60).To(5.0, force(55), 46).To(8.5, force(58.5), 35).To(9.0, force(58.5) - 50, 5);
    const TestPoint_2 end = b.Point(b.LastTick());

    auto stored = [&](const char* d1, const char* d2, const char* b1, const char* b2) {
        TensionResult r;
        r.Tangent = Window(20, 60);
        auto& g = r.Gost11701CalcParams;
        g.ElongDet = 2;
        g.e1.Text = d1;
        g.e2.Text = d2;
        SetSearch(g);
        g.Parse();
        auto& e = r.Gost11701EndSpecimenParams;
        e.b1.Text = b1;
        e.b2.Text = b2;
        e.bmin.Text = "8,9";
        e.bmax.Text = "9,1";
        e.Parse();
        return r;
    };
    TensionResult r = Recalc(b.Data(), stored("10", "17", "9", "9,5"), &end);
    EXPECT_NEAR(r.Gost11701Point1.Point.Strain, 5.0, 1e-5);
    EXPECT_NEAR(r.Gost11701Point2.Point.Strain, 8.5, 1e-5);
    EXPECT_VALUE(r.HardeningN, 0.2f);
    EXPECT_VALUE(r.AnisotropyR, 0.48522f);
    EXPECT_VALUE(r.PlasticNonUniformity, 20.0f);

    // b2 missing: no R, n and A stay.
    r = Recalc(b.Data(), stored("10", "17", "9", ""), &end);
    EXPECT_FALSE(r.AnisotropyR.Valid);
    EXPECT_VALUE(r.HardeningN, 0.2f);
    EXPECT_VALUE(r.PlasticNonUniformity, 20.0f);
    // b1 = b0: no A (a division by 0), R and n stay.
    r = Recalc(b.Data(), stored("10", "17", "10", "9,5"), &end);
    EXPECT_FALSE(r.PlasticNonUniformity.Valid);
    EXPECT_TRUE(r.AnisotropyR.Valid);
    EXPECT_TRUE(r.HardeningN.Valid);
    // δ1 = δ2: 0 / 0 for n, the others stay.
    r = Recalc(b.Data(), stored("17", "17", "9", "9,5"), &end);
    EXPECT_FALSE(r.HardeningN.Valid);
    EXPECT_TRUE(r.AnisotropyR.Valid);
    EXPECT_TRUE(r.PlasticNonUniformity.Valid);
    // δ2 = 25 % (L2 = 62.5 mm) and b2 = 8 mm: b2 x L2 = b0 x L0 = 500, R divides by lg 1 = 0.
    r = Recalc(b.Data(), stored("10", "25", "9", "8"), &end);
    EXPECT_FALSE(r.AnisotropyR.Valid);
    EXPECT_TRUE(r.PlasticNonUniformity.Valid);
    // Another kind has no indices at all.
    config.TestTypeId = 8;
    r = Recalc(b.Data(), stored("10", "17", "9", "9,5"), &end);
    EXPECT_FALSE(r.HardeningN.Valid);
    EXPECT_FALSE(r.AnisotropyR.Valid);
    EXPECT_FALSE(r.PlasticNonUniformity.Valid);
}

// The work chosen is by the method of the copy stored with the test, so a recalculation from
// the file gives the same: GOST 25.503 compression (test type 95, kind 20) its own, GOST 11262 and
// GOST 11701 (kinds 17, 18) none; the tension copy of the run's parameters does not reach them.
TEST_F(TensionCalcTest, TheChosenWorkFollowsTheCopyInForce)
{
    CalcParams params;
    params.TensionCalcParams = TensionParams(0, 1);
    params.MetalsComprGost25_503CalcParams = TensionParams(0, 0);
    params.PlasticTensionGost11262CalcParams.ElongDet = 0;
    params.MetalsTensionGost11701CalcParams.ElongDet = 0;
    // Test type 95 takes S0 and L0 from the compression block: 20 mm², H0 = 50 mm.
    specimen.PlasticCompressionParams.SpecimenShape = 0;
    specimen.PlasticCompressionParams.RectShape.Thickness.Text = "2";
    specimen.PlasticCompressionParams.RectShape.Width.Text = "10";
    specimen.PlasticCompressionParams.H0.Text = "50";
    specimen.PlasticCompressionParams.Parse();
    struct Case {
        int testType;
        bool valid;
        float work;
    };
    for (const Case& c : {Case{8, true, 38800}, Case{95, true, 27800}, Case{45, false, 0}, Case{43, false, 0}}) {
        SCOPED_TRACE(c.testType);
        config.TestTypeId = c.testType;
        calc.Init(&specimen, &config);
        for (const TestPoint_2& p : curve.Data().GetPoints())
            calc.AddPoint(p);
        calc.SetBreakPoint(&brk);
        calc.SetData(&params, &curve.Data());
        calc.PrepareParams();
        calc.Calculate();
        const TensionResult& r = calc.GetWorkingResult();
        EXPECT_VALUE(r.WorkToMax, 27800.0f);  // ElongDet 0 in every copy
        EXPECT_EQ(r.Work.Valid, c.valid);
        if (c.valid)
            EXPECT_VALUE(r.Work, c.work);
    }
}

TEST_F(TensionCalcTest, InputsByTestType)
{
    // 26: no dimensions, ElongDet -1: the maximum and the elongations from Z, nothing else.
    specimen.WLenParams.WLen.Text = "40";
    specimen.WLenParams.Parse();
    specimen.WidthParams.Width.Text = "20";
    specimen.WidthParams.Parse();
    specimen.LwhParams.Length.Text = "4";
    specimen.LwhParams.Width.Text = "5";
    specimen.LwhParams.Thickness.Text = "25";
    specimen.LwhParams.Parse();
    specimen.SheetParams.Width.Text = "15";
    specimen.SheetParams.WLen.Text = "40";
    specimen.SheetParams.Parse();
    struct Case {
        int testType;
        bool stress, elongAtMax, relElong, perWidth, work;
        float stressAtMax, relElongAtMax, perWidthAtMax;
    };
    const Case cases[] = {
        // 28: L0 = the working length 40 mm, no area: δ = 6.0 / 40 = 15 %.
        {28, false, true, true, false, true, 0, 15, 0},
        // 106: the width 20 mm alone, ElongDet -1: 6000 / 20 = 300 N/mm.
        {106, false, false, false, true, false, 0, 0, 300},
        // 30: the sheet's width 15 mm, no area and no L0 (its working length is not used):
        // 6000 / 15 = 400 N/mm.
        {30, false, true, false, true, true, 0, 0, 400},
        // 26: nothing but forces and deformations.
        {26, false, false, false, false, false, 0, 0, 0},
        // 83: S0 = 4 x 5 = 20 mm², L0 = thickness 25 mm: 300 N/mm², 6.0 / 25 = 24 %.
        {83, true, true, true, false, true, 300, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.testType);
        config.TestTypeId = c.testType;
        const TensionResult r = Recalc(curve.Data(), Stored(0, 0), &brk);
        EXPECT_TRUE(r.MaxPointValid);
        EXPECT_VALUE(r.ElongAtMaxFromZ, 5.9f);
        EXPECT_EQ(r.StressAtMax.Valid, c.stress);
        EXPECT_EQ(r.ElongAtMax.Valid, c.elongAtMax);
        EXPECT_EQ(r.RelElongAtMax.Valid, c.relElong);
        EXPECT_EQ(r.ForcePerWidthAtMax.Valid, c.perWidth);
        EXPECT_EQ(r.Work.Valid, c.work);
        if (c.stress)
            EXPECT_VALUE(r.StressAtMax, c.stressAtMax);
        if (c.relElong)
            EXPECT_VALUE(r.RelElongAtMax, c.relElongAtMax);
        if (c.perWidth)
            EXPECT_VALUE(r.ForcePerWidthAtMax, c.perWidthAtMax);
    }
}

TEST_F(TensionCalcTest, YieldPointsFromTheStoredRecord)
{
    TensionResult stored = Stored(2, 0);
    // Upper 4200 N at 0.53 mm, lower 4000 N at 0.7 mm (the physical one follows the lower).
    stored.UpperYieldPoint = {true, {112, 4200, 1.06f, 0.53f}, false};
    stored.LowerYieldPoint = {true, {120, 4000, 1.4f, 0.7f}, false};
    const TensionResult r = Recalc(curve.Data(), stored, &brk);
    EXPECT_TRUE(r.PhysYieldPoint.Valid);
    EXPECT_EQ(r.PhysYieldPoint.Point.Tick, 120u);
    EXPECT_VALUE(r.UpperYieldStress, 210.0f);  // 4200 / 20
    EXPECT_VALUE(r.LowerYieldStress, 200.0f);
    EXPECT_VALUE(r.PhysYieldStress, 200.0f);
    // Plastic elongations: 0.53 - 0.1 - 0.42 = 0.01 mm, 0.7 - 0.1 - 0.4 = 0.2 mm, 0.4 %.
    EXPECT_VALUE(r.ElongAtUpperYield, 0.01f);
    EXPECT_VALUE(r.ElongAtLowerYield, 0.2f);
    EXPECT_VALUE(r.RelElongAtLowerYield, 0.4f);
    EXPECT_VALUE(r.ElongAtPhysYield, 0.2f);
    // A test computed at its end has no yield points.
    calc.Init(&specimen, &config);
    calc.Calculate();
    EXPECT_FALSE(calc.GetWorkingResult().LowerYieldStress.Valid);
}

// The end of a test through the dispatcher and the recalculation of its data file give the same
// values: the automatic tangent on a curve with scatter, the plastic method and the work to the break.
TEST_F(TensionCalcTest, LiveAndRecalculatedFromTheDataFileAgree)
{
    const TensionCurveBuilder noisy = NoisyMetalsCurve();
    const TestPoint_2 end = noisy.Point(noisy.LastTick());
    CalcParams params;
    params.TensionCalcParams = TensionParams(2, 1);
    SetSearch(params.TensionCalcParams, "0,1");
    params.TensionCalcParams.Parse();

    TestResultCalc live;
    live.Init(&specimen, &config);
    for (const TestPoint_2& p : noisy.Data().GetPoints())
        live.AddPoint(&p);
    live.SetBreakPoint(&end);
    live.SetData(&params, &noisy.Data());
    live.PrepareParams();
    live.Calculate();
    TestResult atEnd;
    atEnd.SetBreakPoint(&end);
    live.GetResult(atEnd);
    const TensionResult& a = atEnd.Tension;
    ASSERT_TRUE(a.Tangent.Valid);
    ASSERT_TRUE(a.ProofStress.Valid);
    ASSERT_TRUE(a.Work.Valid);

    TempDir dir;
    const std::string path = dir.File("live.dat");
    config.Version = 21;
    {
        TestDataFile file;
        ASSERT_TRUE(file.Create(path));
        ASSERT_TRUE(file.WriteHeader(specimen, config, atEnd));
        ASSERT_TRUE(file.WriteAllPoints(noisy.Data()));
    }
    AllSpecimenParams readSpecimen;
    StartTestConfig readConfig;
    TestResult stored;
    TestData readCurve;
    {
        TestDataFile file;
        ASSERT_TRUE(file.Open(path, true, false));
        ASSERT_TRUE(file.ReadHeader(readSpecimen, readConfig, stored));
        ASSERT_TRUE(file.ReadPoints(readCurve));
    }
    readCurve.RecordPeriod = readConfig.SavePeriod;
    readCurve.MeasurePeriod = static_cast<int32_t>(readConfig.DeviceCountPeriod);
    TestResultCalc again;
    again.Init(&readSpecimen, &readConfig);
    again.SetBreakPoint(stored.BreakPointSet ? &stored.BreakPoint : nullptr);
    again.SetData(nullptr, &readCurve);
    again.LoadResult(stored);
    TestResult recalculated;
    again.GetResult(recalculated);
    const TensionResult& b = recalculated.Tension;

    EXPECT_EQ(b.MaxPoint.Tick, a.MaxPoint.Tick);
    EXPECT_EQ(b.Tangent.K, a.Tangent.K);
    EXPECT_EQ(b.Tangent.B, a.Tangent.B);
    EXPECT_EQ(b.Tangent.FirstIndex, a.Tangent.FirstIndex);
    for (auto m : {&TensionResult::StressAtMax, &TensionResult::ElongAtMax, &TensionResult::ElongAtMaxFromZ,
                   &TensionResult::PlasticElongAtMax, &TensionResult::RelElongAtMax,
                   &TensionResult::ForcePerWidthAtMax, &TensionResult::StressAtBreak, &TensionResult::ElongAtBreak,
                   &TensionResult::PlasticElongAtBreak, &TensionResult::RelElongAtBreak, &TensionResult::ProofStress,
                   &TensionResult::TangentSlope, &TensionResult::Modulus, &TensionResult::WorkToMax,
                   &TensionResult::WorkMaxToBreak, &TensionResult::WorkToBreak, &TensionResult::Work}) {
        EXPECT_EQ(b.*m, a.*m);
    }
    EXPECT_EQ(b.ProofPoint.Point.Force, a.ProofPoint.Point.Force);
}

}  // namespace
