/*
 * Tests the laminated-wood bending calculation on one synthetic force–deformation curve, with the
 * specimen sizes and the k1/k2 settings filled in as text. The fixture runs the calculator in a
 * fixed order: Init, SetData, AddPoint for each curve point, SetStrainStopPoint, PrepareParams,
 * Calculate and GetResult. Each case changes one input, such as the factor K, the coefficients,
 * the deformation channel, a strain stop or a bad size, and checks which result parts stay valid.
 * Later cases feed a stored result back through LoadResult, with and without the curve. A last
 * test runs types 86 and 90 through KindMainRoad.
 */
#include "kinds/materials/Laminated_wood_bending_gost9625_calc.h"

#include <limits>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// Reset comes first because the loop cases refill the same fixture specimen. An empty string
// leaves a field not given; for K that counts as 1, as the first case's table states.
void FillLaminated(LaminatedWoodBendingSpecimenStrParams& p, const char* b, const char* h, const char* l, const char* k)
{
    p.Reset();
    p.Width.Text = b;
    p.Thickness.Text = h;
    p.Distance.Text = l;
    p.K.Text = k;
    p.Parse();
}

// BrDiscPntsNum is set to "0" in every call. k1 and k2 pick the two modulus points as fractions of
// the maximum force. A comma is the decimal separator, yet the interpolation test passes "0.11"
// and still gets 110 N, so both separators parse.
void LaminatedSettings(LaminatedWoodBendingGost9625CalcStrParams& p, const char* k1, const char* k2)
{
    p.Reset();
    p.BrDiscPntsNum.Text = "0";
    p.k1.Text = k1;
    p.k2.Text = k2;
    p.Parse();
}

// Straight up at 200 N/mm to 1000 N at 5 mm [0..50], down to 0 at 6 mm [60]. b = 20, h = 10,
// l = 200: σ = 3 × 1000 × 200 / (2 × 20 × 100) = 150 МПа; k1 = 0,1 and k2 = 0,4 take P1 = 100 N
// at a1 = 0,5 mm [5] and P2 = 400 N at a2 = 2 mm [20]:
// E = 200³ × 300 / (4 × 20 × 1000 × 1,5) = 20000 МПа; the line has slope 300 / 1,5 = 200 N/mm.
class LaminatedWoodBendingCalcTest : public ::testing::Test {
protected:
    LaminatedWoodBendingCalcTest()
    {
        // These are the starting values; WhatLeavesTheModulusInvalid switches StrainMeasMode to 0
        // to test without the deformation channel.
        config.TestTypeId = 86;
        config.StrainMeasMode = 1;
        FillLaminated(specimen.LaminatedWoodBendingParams, "20", "10", "200", "");
        LaminatedSettings(params.LaminatedWoodBendingGost9625CalcParams, "0,1", "0,4");
        // The first segment spans 50 ticks, so before the peak tick n carries 20·n N and 0,1·n mm.
        // For example, tick 15 is 300 N and tick 30 is 600 N; tick 60 ends at 0 N.
        curve.To(5, 1000, 50).To(6, 0, 10);
    }

    // A nullptr stop means no strain stop. The stop is set after all points are added and before
    // PrepareParams and Calculate.
    LaminatedWoodBendingGost9625Result Live(const TestPoint_2* stop = nullptr)
    {
        calc.Init(&specimen, &config);
        calc.SetData(&params, &curve.Data());
        for (const TestPoint_2& p : curve.Data().GetPoints())
            calc.AddPoint(p);
        calc.SetStrainStopPoint(stop);
        calc.PrepareParams();
        calc.Calculate();
        LaminatedWoodBendingGost9625Result r;
        calc.GetResult(r);
        return r;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    CalcParams params;
    LaminatedWoodBendingGost9625Calc calc;
    TensionCurveBuilder curve;
};

TEST_F(LaminatedWoodBendingCalcTest, StrengthAndModulusWithAndWithoutTheConditioningFactor)
{
    struct Case {
        const char* k;
        float strength, modulus;
    } cases[] = {
        {"", 150, 20000},      // K not given counts as 1
        {"0,9", 135, 18000},   // both scale by K
        {"1", 150, 20000},
    };
    // Only K changes between rows, so the maximum stays at tick 50 and the points stay at 0,5 and
    // 2 mm. K scales only the strength and the modulus.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        FillLaminated(specimen.LaminatedWoodBendingParams, "20", "10", "200", c.k);
        const LaminatedWoodBendingGost9625Result r = Live();
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 50u);
        ASSERT_TRUE(r.BendingStrength.Valid);
        EXPECT_FLOAT_EQ(r.BendingStrength.Value, c.strength);
        ASSERT_TRUE(r.ModulusPoint1.Valid);
        ASSERT_TRUE(r.ModulusPoint2.Valid);
        EXPECT_FLOAT_EQ(r.ModulusPoint1.Point.Strain, 0.5f);
        EXPECT_FLOAT_EQ(r.ModulusPoint2.Point.Strain, 2.0f);
        ASSERT_TRUE(r.Modulus.Valid);
        EXPECT_NEAR(r.Modulus.Value, c.modulus, 0.05);
        ASSERT_TRUE(r.ModulusLine.Valid);
        EXPECT_NEAR(r.ModulusLine.K, 200, 1e-3);
        // The settings text is echoed into the result unchanged.
        EXPECT_EQ(r.CalcStrParams.k1.Text, "0,1");
    }
}

TEST_F(LaminatedWoodBendingCalcTest, ThePointsAreInterpolatedFirstCrossings)
{
    // P1 = 0,11 × 1000 = 110 N lies halfway between 100 N [5] and 120 N [6]: tick 5,5, a1 = 0,55.
    // The falling flank crosses 110 N again later; the first crossing counts.
    LaminatedSettings(params.LaminatedWoodBendingGost9625CalcParams, "0.11", "0,4");
    const LaminatedWoodBendingGost9625Result r = Live();
    ASSERT_TRUE(r.ModulusPoint1.Valid);
    // The tick is fractional, so the point is interpolated between recorded points rather than
    // snapped to one.
    EXPECT_NEAR(r.ModulusPoint1.Point.Tick, 5.5, 1e-9);
    EXPECT_FLOAT_EQ(r.ModulusPoint1.Point.Force, 110);
    EXPECT_NEAR(r.ModulusPoint1.Point.Strain, 0.55f, 1e-6);
    // E = 200³ × 290 / (4 × 20 × 1000 × 1,45) = 20000 МПа.
    EXPECT_NEAR(r.Modulus.Value, 20000, 0.05);
}

TEST_F(LaminatedWoodBendingCalcTest, SwappedCoefficientsGiveTheSameModulus)
{
    // The points keep the given order, 400 N first. The modulus uses the force and deformation
    // differences, whose ratio the swap leaves unchanged.
    LaminatedSettings(params.LaminatedWoodBendingGost9625CalcParams, "0,4", "0,1");
    const LaminatedWoodBendingGost9625Result r = Live();
    EXPECT_FLOAT_EQ(r.ModulusPoint1.Point.Force, 400);
    EXPECT_FLOAT_EQ(r.ModulusPoint2.Point.Force, 100);
    ASSERT_TRUE(r.Modulus.Valid);
    EXPECT_NEAR(r.Modulus.Value, 20000, 0.05);
    EXPECT_NEAR(r.ModulusLine.K, 200, 1e-3);
}

TEST_F(LaminatedWoodBendingCalcTest, WhatLeavesTheModulusInvalid)
{
    // In every row the modulus and its line end invalid, but the strength stays valid, since the
    // maximum and the sizes are untouched. p1 and p2 record whether each point is still found.
    // With equal coefficients both points exist but coincide, so the differences are zero.
    struct Case {
        const char* name;
        const char* k1;
        const char* k2;
        int strainMode;
        bool p1, p2, strength;
    } cases[] = {
        {"equal coefficients: equal deformations", "0,4", "0,4", 1, true, true, true},
        {"no deformation channel", "0,1", "0,4", 0, true, true, true},
        {"k2 above 1", "0,1", "1,5", 1, false, false, true},
        {"k1 not given", "", "0,4", 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaminatedSettings(params.LaminatedWoodBendingGost9625CalcParams, c.k1, c.k2);
        // The mode is set on every row, so the 0 of the second row does not carry into the rows
        // after it.
        config.StrainMeasMode = c.strainMode;
        const LaminatedWoodBendingGost9625Result r = Live();
        EXPECT_EQ(r.BendingStrength.Valid, c.strength);
        EXPECT_EQ(r.ModulusPoint1.Valid, c.p1);
        EXPECT_EQ(r.ModulusPoint2.Valid, c.p2);
        EXPECT_FALSE(r.Modulus.Valid);
        EXPECT_FALSE(r.ModulusLine.Valid);
    }
}

TEST_F(LaminatedWoodBendingCalcTest, AStrainStopBeforeP2LeavesNoSecondPoint)
{
    // At 20 N per tick this stop lies between P1 (100 N, tick 5) and P2 (400 N, tick 20). Only the
    // first point is found, and the strength, which needs just the maximum, stays valid.
    const TestPoint_2 stop = curve.Point(15);  // 300 N, before the 400 N of P2
    const LaminatedWoodBendingGost9625Result r = Live(&stop);
    EXPECT_TRUE(r.ModulusPoint1.Valid);
    EXPECT_FALSE(r.ModulusPoint2.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
    EXPECT_TRUE(r.BendingStrength.Valid);
}

TEST_F(LaminatedWoodBendingCalcTest, EachValueNeedsOnlyItsOwnSizes)
{
    // A span that is not valid: no strength and no modulus, but the two points are still found.
    FillLaminated(specimen.LaminatedWoodBendingParams, "20", "10", "", "");
    LaminatedWoodBendingGost9625Result r = Live();
    EXPECT_FALSE(r.BendingStrength.Valid);
    EXPECT_TRUE(r.ModulusPoint1.Valid);
    EXPECT_TRUE(r.ModulusPoint2.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
    // A width of 0 divides nothing.
    FillLaminated(specimen.LaminatedWoodBendingParams, "0", "10", "200", "");
    r = Live();
    EXPECT_FALSE(r.BendingStrength.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
    // Nor does an infinite width or thickness read from a damaged file (σ and E would be a finite 0).
    for (bool width : {true, false}) {
        SCOPED_TRACE(width);
        FillLaminated(specimen.LaminatedWoodBendingParams, "20", "10", "200", "");
        LaminatedWoodBendingSpecimenStrParams& s = specimen.LaminatedWoodBendingParams;
        (width ? s.Width : s.Thickness).Value = std::numeric_limits<long double>::infinity();
        r = Live();
        EXPECT_FALSE(r.BendingStrength.Valid);
        EXPECT_TRUE(r.ModulusPoint2.Valid);
        EXPECT_FALSE(r.Modulus.Valid);
    }
}

TEST_F(LaminatedWoodBendingCalcTest, ARecalculationWithoutTheCurveKeepsTheStoredPoints)
{
    // The second calculator gets no SetData, so LoadResult has only the stored record. The stored
    // maximum and both points survive, and strength and modulus are computed from them.
    const LaminatedWoodBendingGost9625Result stored = Live();
    LaminatedWoodBendingGost9625Calc again;
    again.Init(&specimen, &config);
    again.LoadResult(stored);
    LaminatedWoodBendingGost9625Result r;
    again.GetResult(r);
    EXPECT_EQ(r.MaxForcePoint.Point.Tick, 50u);
    EXPECT_FLOAT_EQ(r.BendingStrength.Value, 150);
    EXPECT_TRUE(r.ModulusPoint1.Valid);
    EXPECT_TRUE(r.ModulusPoint2.Valid);
    ASSERT_TRUE(r.Modulus.Valid);
    EXPECT_NEAR(r.Modulus.Value, 20000, 0.05);
    EXPECT_TRUE(r.ModulusLine.Valid);
}

// A recalculation with the curve searches the maximum again up to the break point [30] (600 N),
// whatever the stored record says: σ = 3 × 600 × 200 / (2 × 20 × 100) = 90 МПа; P1 = 60 N at
// 0,3 mm and P2 = 240 N at 1,2 mm: E = 200³ × 180 / (4 × 20 × 1000 × 0,9) = 20000 МПа.
TEST_F(LaminatedWoodBendingCalcTest, ARecalculationWithTheCurveSearchesTheMaximumUpToTheBreak)
{
    LaminatedWoodBendingGost9625Result stored = Live();
    // This overwrites the stored maximum with a point that is not on the curve. The expected tick
    // 30 shows that, with the curve present, the stored maximum is ignored.
    stored.MaxForcePoint.Set({55, 5000, 11, 5.5f});
    const TestPoint_2 breakPoint = curve.Point(30);
    LaminatedWoodBendingGost9625Calc again;
    again.Init(&specimen, &config);
    again.SetData(&params, &curve.Data());
    // The break point is set before LoadResult and bounds the maximum search to tick 30.
    again.SetBreakPoint(&breakPoint);
    again.LoadResult(stored);
    LaminatedWoodBendingGost9625Result r;
    again.GetResult(r);
    EXPECT_EQ(r.MaxForcePoint.Point.Tick, 30u);
    EXPECT_FLOAT_EQ(r.BendingStrength.Value, 90);
    EXPECT_FLOAT_EQ(r.ModulusPoint1.Point.Force, 60);
    EXPECT_FLOAT_EQ(r.ModulusPoint2.Point.Force, 240);
    ASSERT_TRUE(r.Modulus.Valid);
    EXPECT_NEAR(r.Modulus.Value, 20000, 0.05);
}

// k2 = 1 is allowed: P2 is the maximum itself, 1000 N at 5 mm [50]:
// E = 200³ × 900 / (4 × 20 × 1000 × 4,5) = 20000 МПа.
TEST_F(LaminatedWoodBendingCalcTest, ACoefficientOfOneTakesTheMaximum)
{
    LaminatedSettings(params.LaminatedWoodBendingGost9625CalcParams, "0,1", "1");
    const LaminatedWoodBendingGost9625Result r = Live();
    ASSERT_TRUE(r.ModulusPoint2.Valid);
    // 1 × 1000 N equals the peak exactly, so the point lands on tick 50 without interpolation.
    EXPECT_NEAR(r.ModulusPoint2.Point.Tick, 50, 1e-9);
    ASSERT_TRUE(r.Modulus.Valid);
    EXPECT_NEAR(r.Modulus.Value, 20000, 0.05);
}

TEST_F(LaminatedWoodBendingCalcTest, OfTwoEqualMaximaTheFirstStays)
{
    // The curve climbs from 0 N at 6 mm back to 1000 N at 7 mm, ending at tick 70. The equal later
    // peak does not replace the first.
    curve.To(7, 1000, 10);  // a second 1000 N at [70]
    EXPECT_EQ(Live().MaxForcePoint.Point.Tick, 50u);
}

TEST(LaminatedWoodBendingMainRoad, BothTestTypesRecalculatedFromTheirFile)
{
    TempDir dir;
    TensionCurveBuilder curve;
    curve.To(5, 1000, 50).To(6, 0, 10);
    AllSpecimenParams specimen;
    FillLaminated(specimen.LaminatedWoodBendingParams, "20", "10", "200", "0,9");
    CalcParams params;
    LaminatedSettings(params.LaminatedWoodBendingGost9625CalcParams, "0,1", "0,4");
    // Both type ids must give the same laminated-wood result. With K = 0,9 these are 135 МПа and
    // 18000 МПа, as in the first test.
    for (int type : {86, 90}) {
        SCOPED_TRACE(type);
        StartTestConfig config;
        config.TestTypeId = type;
        config.StrainMeasMode = 1;
        config.Version = 21;
        KindMainRoad road;
        road.Run(dir.File("wood.dat"), specimen, config, curve.Data(), 60, nullptr, &params);
        // road.live holds the result computed during the run, and road.recalc holds the one
        // recalculated from wood.dat. Comparing them checks that the file keeps every value
        // needed, including the settings text.
        const LaminatedWoodBendingGost9625Result& r = road.live.LaminatedWoodBendingGost9625;
        ASSERT_TRUE(r.Modulus.Valid);
        EXPECT_NEAR(r.Modulus.Value, 18000, 0.05);
        EXPECT_FLOAT_EQ(r.BendingStrength.Value, 135);
        const LaminatedWoodBendingGost9625Result& again = road.recalc.LaminatedWoodBendingGost9625;
        // These are exact comparisons, not tolerances, so the recalculation must reproduce the
        // live values exactly.
        EXPECT_EQ(again.BendingStrength, r.BendingStrength);
        EXPECT_EQ(again.Modulus, r.Modulus);
        EXPECT_EQ(again.ModulusPoint1.Point.Tick, r.ModulusPoint1.Point.Tick);
        EXPECT_EQ(again.ModulusPoint2.Point.Strain, r.ModulusPoint2.Point.Strain);
        EXPECT_EQ(again.ModulusLine.K, r.ModulusLine.K);
        EXPECT_EQ(again.CalcStrParams.k2.Text, "0,4");
    }
}

}  // namespace
