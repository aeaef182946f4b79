/*
 * Checks the particle-board bending calculation against a synthetic force–deflection curve, either
 * point by point through a fixture or through the whole store-and-recalculate road. The fixture
 * fills the specimen sizes and the calculation settings as texts and parses them. Live then drives
 * the calculation in the order it needs: Init, SetData, AddPoint for every curve point,
 * PrepareParams, Calculate and GetResult. Tests change settings, sizes, the start configuration or
 * a strain stop before calling Live, and check which results come out valid and with what values.
 * The stored-result tests instead hand a finished result to LoadResult of a fresh calculation that
 * never sees the curve.
 */
#include "kinds/materials/Particle_boards_bending_gost10635_calc.h"

#include <limits>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

void FillParticle(BendingSpecimenStrParams& p, const char* b, const char* h, const char* l)
{
    // Reset comes first so nothing from an earlier fill survives a refill within one test, and
    // Parse comes last so the numeric values follow the texts just set.
    p.Reset();
    p.Width.Text = b;
    p.Thickness.Text = h;
    p.Distance.Text = l;
    p.Parse();
}

void ParticleSettings(ParticleBoardsBendingGost10635CalcStrParams& p, const char* begin, const char* end, const char* points,
              bool all = false)
{
    p.Reset();
    p.BrDiscPntsNum.Text = "0";
    p.BeginForcePct.Text = begin;
    p.EndForcePct.Text = end;
    p.Points.Text = points;
    // AllPoints chooses between every recorded point of the interval and the Points count; the
    // first test sees this as 13 against 8 fitted points.
    p.AllPoints = all;
    p.Parse();
}

// Straight up at 200 N/mm to 800 N at 4 mm [0..40], down to 0 at 5 mm [50]. b = 50, h = 16,
// l = 320: σ = 3 × 800 × 320 / (2 × 50 × 16²) = 30 МПа; the interval 10..40 % runs from 80 N
// [4] to 320 N [16] and the line has slope 200 N/mm: E = 320³ × 200 / (4 × 50 × 16³) = 8000 МПа.
class ParticleBoardsBendingCalcTest : public ::testing::Test {
protected:
    ParticleBoardsBendingCalcTest()
    {
        config.TestTypeId = 113;
        // Mode 1 gives measured deflection; the tests that set 0 get no modulus.
        config.StrainMeasMode = 1;
        FillParticle(specimen.BendingParams, "50", "16", "320");
        ParticleSettings(params.ParticleBoardsBendingGost10635CalcParams, "10", "40", "8");
        // 40 steps to index 40 and 10 more to index 50, so each index is 0.1 mm and, on the rise,
        // 20 N: index 20 is 2 mm and 400 N.
        curve.To(4, 800, 40).To(5, 0, 10);
    }

    // Every call runs on the same calc object, so a test can set a strain stop on calc before
    // calling it.
    ParticleBoardsBendingGost10635Result Live()
    {
        calc.Init(&specimen, &config);
        calc.SetData(&params, &curve.Data());
        // The falling part after the maximum is fed too, so the calculation has to find the
        // maximum itself.
        for (const TestPoint_2& p : curve.Data().GetPoints())
            calc.AddPoint(p);
        calc.PrepareParams();
        calc.Calculate();
        ParticleBoardsBendingGost10635Result r;
        calc.GetResult(r);
        return r;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    CalcParams params;
    ParticleBoardsBendingGost10635Calc calc;
    TensionCurveBuilder curve;
};

TEST_F(ParticleBoardsBendingCalcTest, StrengthIntervalLineAndModulus)
{
    // The rise is exactly linear, so any choice of points inside the interval fits the same slope
    // of 200 N/mm, and both modes must agree on everything but the point count.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        ParticleSettings(params.ParticleBoardsBendingGost10635CalcParams, "10", "40", "8", all);
        const ParticleBoardsBendingGost10635Result r = Live();
        ASSERT_TRUE(r.BendingStrength.Valid);
        EXPECT_FLOAT_EQ(r.BendingStrength.Value, 30);
        ASSERT_TRUE(r.ModulusPoint1.Valid);
        ASSERT_TRUE(r.ModulusPoint2.Valid);
        EXPECT_FLOAT_EQ(r.ModulusPoint1.Point.Force, 80);
        EXPECT_FLOAT_EQ(r.ModulusPoint2.Point.Force, 320);
        ASSERT_TRUE(r.ModulusLine.Valid);
        EXPECT_NEAR(r.ModulusLine.K, 200, 1e-2);
        ASSERT_TRUE(r.Modulus.Valid);
        EXPECT_NEAR(r.Modulus.Value, 8000, 0.5);
        // Every recorded point from [4] to [16], or the eight points.
        EXPECT_EQ(r.ModulusFit.GetPointCount(), all ? 13 : 8);
    }
}

// A strain stop at [20] (2 mm, 400 N): the fit walks only up to it, so its maximum is 400 N and the
// interval 10..40 % runs from 40 N [2] to 160 N [8]; the slope there is still 200 N/mm, so
// E = 8000 МПа, and the strength keeps the maximum of the whole curve, 800 N: 30 МПа.
TEST_F(ParticleBoardsBendingCalcTest, AnEarlyStrainStopTakesTheIntervalFromThePartBeforeIt)
{
    const TestPoint_2 stop = curve.Data().GetPoints()[20];
    // The stop is passed by pointer and stays alive in this test's scope for the whole of Live.
    calc.SetStrainStopPoint(&stop);
    const ParticleBoardsBendingGost10635Result r = Live();
    EXPECT_FLOAT_EQ(r.BendingStrength.Value, 30);
    ASSERT_TRUE(r.ModulusFit.MaxForcePoint.Valid);
    EXPECT_FLOAT_EQ(r.ModulusFit.MaxForcePoint.Point.Force, 400);
    ASSERT_TRUE(r.ModulusPoint1.Valid);
    ASSERT_TRUE(r.ModulusPoint2.Valid);
    EXPECT_FLOAT_EQ(r.ModulusPoint1.Point.Force, 40);
    EXPECT_FLOAT_EQ(r.ModulusPoint2.Point.Force, 160);
    EXPECT_NEAR(r.ModulusPoint1.Point.Tick, 2, 1e-9);
    EXPECT_NEAR(r.ModulusPoint2.Point.Tick, 8, 1e-9);
    ASSERT_TRUE(r.Modulus.Valid);
    EXPECT_NEAR(r.Modulus.Value, 8000, 0.5);
}

TEST_F(ParticleBoardsBendingCalcTest, WithoutSettingsOrDeflectionOnlyTheStrength)
{
    // Each case removes one input the modulus needs: an empty begin percentage, or no deformation
    // channel. Strength must survive both, and the fit must stay empty.
    struct Case {
        const char* name;
        const char* begin;
        int strainMode;
    } cases[] = {
        {"no begin percentage", "", 1},
        {"no deformation channel", "10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSettings(params.ParticleBoardsBendingGost10635CalcParams, c.begin, "40", "8");
        // Set after the fixture's constructor but before Live, which hands config to calc through
        // Init.
        config.StrainMeasMode = c.strainMode;
        const ParticleBoardsBendingGost10635Result r = Live();
        EXPECT_TRUE(r.BendingStrength.Valid);
        EXPECT_FALSE(r.ModulusPoint1.Valid);
        EXPECT_FALSE(r.ModulusPoint2.Valid);
        EXPECT_FALSE(r.ModulusLine.Valid);
        EXPECT_FALSE(r.Modulus.Valid);
        EXPECT_EQ(r.ModulusFit.GetPointCount(), 0);
    }
}

TEST_F(ParticleBoardsBendingCalcTest, EachValueNeedsOnlyItsOwnSizes)
{
    // A thickness of 0 makes both denominators zero: 2 × 50 × 0² for σ and 4 × 50 × 0³ for E.
    FillParticle(specimen.BendingParams, "50", "0", "320");
    ParticleBoardsBendingGost10635Result r = Live();
    EXPECT_FALSE(r.BendingStrength.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
    EXPECT_TRUE(r.ModulusLine.Valid);  // the fit needs no size
    // Nor does an infinite width or thickness read from a damaged file (σ and E would be a finite 0).
    for (bool width : {true, false}) {
        SCOPED_TRACE(width);
        FillParticle(specimen.BendingParams, "50", "16", "320");
        (width ? specimen.BendingParams.Width : specimen.BendingParams.Thickness).Value =
            std::numeric_limits<long double>::infinity();
        r = Live();
        EXPECT_FALSE(r.BendingStrength.Valid);
        EXPECT_FALSE(r.Modulus.Valid);
        EXPECT_TRUE(r.ModulusLine.Valid);
    }
}

TEST_F(ParticleBoardsBendingCalcTest, ARecalculationWithoutTheCurveKeepsTheStoredIntervalAndLine)
{
    ParticleBoardsBendingGost10635Result stored = Live();
    // Clearing the fit points leaves the interval points and the line, which is all the reloaded
    // calculation has to work with.
    stored.ModulusFit.Reset();  // as read from a file
    ParticleBoardsBendingGost10635Calc again;
    again.Init(&specimen, &config);
    // No SetData or AddPoint follows, so the modulus can only come from the loaded line and the
    // specimen sizes: 320³ × 200 / (4 × 50 × 16³) = 8000.
    again.LoadResult(stored);
    ParticleBoardsBendingGost10635Result r;
    again.GetResult(r);
    EXPECT_FLOAT_EQ(r.BendingStrength.Value, 30);
    EXPECT_TRUE(r.ModulusPoint1.Valid);
    EXPECT_TRUE(r.ModulusPoint2.Valid);
    EXPECT_TRUE(r.ModulusLine.Valid);
    ASSERT_TRUE(r.Modulus.Valid);
    EXPECT_NEAR(r.Modulus.Value, 8000, 0.5);
    EXPECT_EQ(r.ModulusFit.GetPointCount(), 0);
}

// The modulus needs measured deflection even from a stored line: a start configuration without a
// deformation channel leaves it invalid, while the strength is still 30 МПа.
TEST_F(ParticleBoardsBendingCalcTest, TheModulusFromAStoredLineNeedsMeasuredDeflection)
{
    ParticleBoardsBendingGost10635Result stored = Live();
    ASSERT_TRUE(stored.ModulusLine.Valid);
    // Changed after the stored result was made but before the new calc's Init, so only the
    // recalculation sees mode 0.
    config.StrainMeasMode = 0;
    ParticleBoardsBendingGost10635Calc again;
    again.Init(&specimen, &config);
    again.LoadResult(stored);
    ParticleBoardsBendingGost10635Result r;
    again.GetResult(r);
    EXPECT_FLOAT_EQ(r.BendingStrength.Value, 30);
    EXPECT_FALSE(r.Modulus.Valid);
}

TEST(ParticleBoardsBendingMainRoad, RecalculatedFromItsFileWithTheFitPointsBack)
{
    TempDir dir;
    TensionCurveBuilder curve;
    curve.To(4, 800, 40).To(5, 0, 10);
    AllSpecimenParams specimen;
    FillParticle(specimen.BendingParams, "50", "16", "320");
    StartTestConfig config;
    config.TestTypeId = 113;
    config.StrainMeasMode = 1;
    config.Version = 21;
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        CalcParams params;
        ParticleSettings(params.ParticleBoardsBendingGost10635CalcParams, "10", "40", "8", all);
        // A fresh road for each mode, while the temporary directory and the file name are reused.
        KindMainRoad road;
        road.Run(dir.File("board.dat"), specimen, config, curve.Data(), 50, nullptr, &params);
        const ParticleBoardsBendingGost10635Result& r = road.live.ParticleBoardsBendingGost10635;
        ASSERT_TRUE(r.Modulus.Valid);
        EXPECT_NEAR(r.Modulus.Value, 8000, 0.5);
        // The stored copy carries no fit points; the recalculated one gets 13 or 8 back below,
        // which works only because AllPoints is read back from the file.
        EXPECT_EQ(road.stored.ParticleBoardsBendingGost10635.ModulusFit.GetPointCount(), 0);  // not stored
        const ParticleBoardsBendingGost10635Result& again = road.recalc.ParticleBoardsBendingGost10635;
        EXPECT_EQ(again.BendingStrength, r.BendingStrength);
        EXPECT_EQ(again.Modulus, r.Modulus);
        EXPECT_EQ(again.ModulusLine.K, r.ModulusLine.K);
        EXPECT_EQ(again.ModulusPoint2.Point.Tick, r.ModulusPoint2.Point.Tick);
        EXPECT_EQ(again.CalcStrParams.AllPoints, all);
        EXPECT_EQ(again.ModulusFit.GetPointCount(), all ? 13 : 8);
    }
}

}  // namespace
