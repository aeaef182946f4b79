/*
 * Covers NerithBendingCalc through recalculation from a stored result. The fixture builds a
 * four-stage curve, the beam dimensions, a stored tangent window and a crack length. Recalc keeps
 * the needed order: Init, the break point, then the data, then LoadResult, and only after that
 * GetResult. The tests trace the fracture moment, stress, stress intensity factor, tangent line
 * and work values by hand, then check which inputs each value depends on.
 */
#include "kinds/metals/Nerith_bending_calc.h"

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Tension_curves.h"

namespace {

// Strain x, crosshead position 2x, ticks in brackets:
//   toe      (0, 0) .. (0.1, 0)       [0..10]    position 0 .. 0.2
//   elastic  .. (1.1, 1000)           [11..110]  F = 500 (pos − 0.2): 500 N/mm over position
//   rise     .. (1.6, 1200)           [111..160] the maximum 1200 N at position 3.2
//   fall     .. (2.1, 200)            [161..210] the break at 210: Pf = 200 N, position 4.2
class NerithBendingCalcTest : public ::testing::Test {
protected:
    NerithBendingCalcTest()
    {
        config.TestTypeId = 38;
        config.StrainMeasMode = 1;
        config.DeviceCountPeriod = 100;
        curve.To(0.1, 0, 10).To(1.1, 1000, 100).To(1.6, 1200, 50).To(2.1, 200, 50);
        SetBeam("10", "5", "50", "");
        // The first and last index are given in reverse order; the recalculation sorts them to
        // 10..40.
        stored.Tangent.FirstIndex = 40;
        stored.Tangent.LastIndex = 10;
        stored.Tangent.Automatic = false;
        // With these settings the test expects Work to equal WorkToMax.
        stored.TensionParams.ElongDet = 0;
        stored.TensionParams.BreakWorkDet = 0;
        stored.TensionParams.Parse();
        // A crack of 5 mm in a 10 mm beam; a crack equal to the height gives no stress.
        SetCrack("5");
    }
    void SetBeam(const char* h, const char* b, const char* lever, const char* leverMoment)
    {
        auto& s = specimen.NerithBendingParams;
        s.Height.Text = h;
        s.Width.Text = b;
        s.Lever.Text = lever;
        s.LeverMoment.Text = leverMoment;
        s.Parse();
    }
    void SetCrack(const char* a)
    {
        stored.EndSpecimenParams.EndCrackLen.Text = a;
        stored.EndSpecimenParams.Parse();
    }
    NerithBendingResult Recalc(bool withBreak = true)
    {
        // A fresh break point at tick 210 (200 N) is set, or nullptr when withBreak is false.
        const TestPoint_2 brk = curve.Point(210);
        calc.Init(&specimen, &config);
        calc.SetBreakPoint(withBreak ? &brk : nullptr);
        calc.SetData(nullptr, &curve.Data());
        calc.LoadResult(stored);
        NerithBendingResult r;
        calc.GetResult(r);
        return r;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    NerithBendingCalc calc;
    TensionCurveBuilder curve;
    NerithBendingResult stored;
};

// The window 40..10 is taken as 10..40 (31 points on the elastic line): k = 500 N/mm, zero force at
// position 0.2, the point of tick 10. Mf = 50 × 200 = 10000 N·mm; with H 10, B 5, a 5:
// σ = 10000 / (5 × 5 × 5 / 6) = 480; θ = π/4, W = 5 × 100 / 6 = 83.333,
// KQ = √(1 × 0.002 × 10) × 120 × (0.199 × (1 − 0.70711)⁴ + 0.923) / 0.70711 = 22.187.
// Work over position: to the maximum 0.5 × 2 × 1000 + 1 × 1100 = 2100 N·mm, then 1 × 700 = 700.
TEST_F(NerithBendingCalcTest, TheFractureValuesTheLineAndTheWork)
{
    const NerithBendingResult r = Recalc();
    EXPECT_EQ(r.MaxPoint.Tick, 160u);
    ASSERT_TRUE(r.Tangent.Valid);
    EXPECT_EQ(r.Tangent.FirstIndex, 10);
    EXPECT_EQ(r.Tangent.LastIndex, 40);
    EXPECT_NEAR(r.TangentSlope.Value, 500, 0.01);
    ASSERT_TRUE(r.ZeroPoint.Valid);
    // The zero point comes from the fitted line's intercept, so its tick may be fractional and is
    // compared with a tolerance.
    EXPECT_NEAR(r.ZeroPoint.Point.Tick, 10, 1e-3);
    EXPECT_FLOAT_EQ(r.FractureMoment.Value, 10000);
    EXPECT_NEAR(r.FractureStress.Value, 480, 1e-3);
    EXPECT_NEAR(r.StressIntensityFactor.Value, 22.187, 1e-3);
    EXPECT_NEAR(r.WorkToMax.Value, 2100, 0.1);
    EXPECT_NEAR(r.WorkMaxToBreak.Value, 700, 0.1);
    EXPECT_NEAR(r.WorkToBreak.Value, 2800, 0.1);
    EXPECT_NEAR(r.Work.Value, 2100, 0.1);
}

TEST_F(NerithBendingCalcTest, TheMomentAndItsConsequences)
{
    struct Case {
        const char* name;
        const char* h;
        const char* lever;
        const char* leverMoment;
        const char* a;
        bool withBreak;
        bool moment;
        float mf;
        bool stress;
    };
    const Case cases[] = {
        {"with the lever's own moment", "10", "50", "100", "5", true, true, 10100, true},
        {"a lever moment without a lever", "10", "", "100", "5", true, false, 0, false},
        {"a crack as long as the beam", "10", "50", "", "10", true, true, 10000, false},
        {"no crack length yet", "10", "50", "", "", true, true, 10000, false},
        {"no beam height", "", "50", "", "5", true, true, 10000, false},
        {"no break point", "10", "50", "", "5", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBeam(c.h, "5", c.lever, c.leverMoment);
        SetCrack(c.a);
        const NerithBendingResult r = Recalc(c.withBreak);
        EXPECT_EQ(r.FractureMoment.Valid, c.moment);
        EXPECT_FLOAT_EQ(r.FractureMoment.Value, c.mf);
        EXPECT_EQ(r.FractureStress.Valid, c.stress);
        EXPECT_EQ(r.StressIntensityFactor.Valid, c.stress);
        // The work to the maximum needs none of these inputs, so it stays valid in every case.
        EXPECT_TRUE(r.WorkToMax.Valid);
    }
}

TEST_F(NerithBendingCalcTest, TheTangentWindowAndTheAutomaticSearch)
{
    // A negative index invalidates the window, and with it the slope and the zero point.
    stored.Tangent.FirstIndex = -1;
    NerithBendingResult r = Recalc();
    EXPECT_FALSE(r.Tangent.Valid);
    EXPECT_FALSE(r.TangentSlope.Valid);
    EXPECT_FALSE(r.ZeroPoint.Valid);

    // The automatic search needs its four settings; with one blank no line.
    stored.Tangent.Automatic = true;
    auto& p = stored.TensionParams;
    // The typed text uses a comma as the decimal separator.
    p.SkoToMax.Text = "0,5";
    p.TangentDec.Text = "50";
    p.IntervalWidth.Text = "10";
    p.IntervalNum.Text = "";
    p.Parse();
    r = Recalc();
    EXPECT_FALSE(r.Tangent.Valid);
    // With all four settings filled the automatic search finds a line.
    p.IntervalNum.Text = "100";
    p.Parse();
    r = Recalc();
    ASSERT_TRUE(r.Tangent.Valid);
    EXPECT_TRUE(r.Tangent.Automatic);
    EXPECT_NEAR(r.TangentSlope.Value, 500, 5);  // the steepest windows reach into the bend at 1000 N
}

}  // namespace
