/*
 * Checks TestPointCalcVal, which turns one sample's force and deformation into a stress, a
 * relative elongation and a corrected elongation, plus the corrected value's relative form and
 * square root, each behind a valid flag. Params builds a setup with L0 50, area 20 and a tangent
 * of slope 1000 and offset −500. The elongation mode chooses how the tangent corrects the measured
 * elongation. A missing input invalidates only the outputs that need it, and every Calc rewrites
 * all outputs.
 */
#include "link/Test_point_calc_val.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TestPoint_2 Point(float force, float deformation)
{
    TestPoint_2 p;
    p.Tick = 10;
    p.Force = force;
    p.Position = 99;  // the crosshead position plays no part
    p.Strain = deformation;
    return p;
}

TestPointCalcValParams Params(int mode)
{
    TestPointCalcValParams params;
    params.CalcKind = 1;
    params.L0Valid = true;
    params.L0 = 50;
    params.AValid = true;
    params.A = 20;
    params.ElongationWanted = true;
    params.ElongationMode = mode;
    params.Tangent.Set(1000, -500);  // reaches force 0 at 0.5 mm
    return params;
}

TEST(TestPointCalcValTest, ConstructionAndReset)
{
    TestPointCalcValParams params = Params(2);
    params.Reset();
    EXPECT_EQ(params.CalcKind, -1);
    EXPECT_EQ(params.ElongationMode, -1);
    EXPECT_FALSE(params.L0Valid);
    EXPECT_FALSE(params.AValid);
    EXPECT_FALSE(params.Tangent.Valid);
}

TEST(TestPointCalcValTest, CorrectedElongationByMode)
{
    // F = 2000 N, dl = 4 mm, L0 = 50, A = 20; x0 = 0.5, xe = 2.
    struct Case { int mode; bool valid; float corrected; };
    // Stress is 2000/20 = 100 and the relative elongation is 4/50·100 = 8. Mode 0 keeps the
    // measured 4. Mode 1 subtracts x0, giving 4 − 0.5 = 3.5. Mode 2 also subtracts the elastic
    // part 2000/1000 = 2, giving 1.5. Modes 3 and −1 give no correction.
    const Case cases[] = {{0, true, 4.0f}, {1, true, 3.5f}, {2, true, 1.5f}, {3, false, 0}, {-1, false, 0}};
    for (const auto& c : cases) {
        TestPointCalcVal v;
        v.Calc(Point(2000, 4), Params(c.mode));
        EXPECT_TRUE(v.StressValid);
        EXPECT_FLOAT_EQ(v.Stress, 100);
        EXPECT_TRUE(v.RelElongValid);
        EXPECT_FLOAT_EQ(v.RelElong, 8);
        ASSERT_EQ(v.CorrElongValid, c.valid) << c.mode;
        EXPECT_EQ(v.CorrRelElongValid, c.valid) << c.mode;
        EXPECT_EQ(v.SqrtCorrRelElongValid, c.valid) << c.mode;
        if (c.valid) {
            EXPECT_FLOAT_EQ(v.CorrElong, c.corrected);
            EXPECT_FLOAT_EQ(v.CorrRelElong, c.corrected / 50 * 100);
            // The root is taken of the plain ratio, not the percentage: sqrt(3.5/50) for mode 1.
            EXPECT_NEAR(v.SqrtCorrRelElong, std::sqrt(c.corrected / 50), 1e-6);
        }
    }
}

TEST(TestPointCalcValTest, MissingInputsLeaveTheirValuesInvalid)
{
    TestPointCalcValParams noArea = Params(0);
    // A zero area invalidates only the stress; the elongation needs only L0.
    noArea.A = 0;
    TestPointCalcVal v;
    v.Calc(Point(2000, 4), noArea);
    EXPECT_FALSE(v.StressValid);
    EXPECT_TRUE(v.RelElongValid);

    TestPointCalcValParams noTangent = Params(1);
    noTangent.Tangent.Clear();
    v.Calc(Point(2000, 4), noTangent);
    EXPECT_TRUE(v.StressValid);
    EXPECT_TRUE(v.RelElongValid);
    EXPECT_FALSE(v.CorrElongValid);
    EXPECT_FALSE(v.CorrRelElongValid);
    EXPECT_FALSE(v.SqrtCorrRelElongValid);

    TestPointCalcValParams noL0 = Params(0);
    noL0.L0Valid = false;
    // Without L0 the corrected elongation in millimetres stays valid, but its relative value and
    // root cannot be formed.
    v.Calc(Point(2000, 4), noL0);
    EXPECT_FALSE(v.RelElongValid);
    EXPECT_TRUE(v.CorrElongValid);
    EXPECT_FALSE(v.CorrRelElongValid);
    EXPECT_FALSE(v.SqrtCorrRelElongValid);

    TestPointCalcValParams notWanted = Params(0);
    notWanted.ElongationWanted = false;
    v.Calc(Point(2000, 4), Params(0));
    // The earlier full result must be cleared: the elongations become invalid and zero while the
    // stress is recomputed.
    v.Calc(Point(2000, 4), notWanted);  // an earlier result does not linger
    EXPECT_TRUE(v.StressValid);
    EXPECT_FALSE(v.RelElongValid);
    EXPECT_EQ(v.RelElong, 0);
    EXPECT_FALSE(v.CorrElongValid);
    EXPECT_EQ(v.CorrElong, 0);
}

TEST(TestPointCalcValTest, FlatTangentGivesNoCorrection)
{
    TestPointCalcValParams params = Params(2);
    // A slope of 0 leaves no point where the tangent crosses zero, so no correction is made even
    // in mode 2.
    params.Tangent.Set(0, 100);
    TestPointCalcVal v;
    v.Calc(Point(2000, 4), params);
    EXPECT_TRUE(v.RelElongValid);
    EXPECT_FALSE(v.CorrElongValid);
}

TEST(TestPointCalcValTest, NegativeCorrectionHasNegativeRoot)
{
    TestPointCalcValParams params = Params(0);
    params.L0 = 100;
    TestPointCalcVal v;
    // A deformation of −0.04 over L0 100 gives a ratio of −0.0004. Its root keeps the sign, −0.02,
    // and the percentage is −0.04.
    v.Calc(Point(10, -0.04f), params);
    ASSERT_TRUE(v.SqrtCorrRelElongValid);
    EXPECT_NEAR(v.SqrtCorrRelElong, -0.02, 1e-6);
    EXPECT_NEAR(v.CorrRelElong, -0.04, 1e-6);
}

TEST(TestPointCalcValTest, PlasticBendingGivesNoRelativeElongationNorRoot)
{
    TestPointCalcValParams params = Params(2);
    // With this calc kind the mode is ignored: the corrected elongation is the measured 4, its
    // relative value is 8, and the relative elongation and root stay invalid.
    params.CalcKind = 28;
    TestPointCalcVal v;
    v.Calc(Point(2000, 4), params);
    EXPECT_TRUE(v.StressValid);
    EXPECT_FALSE(v.RelElongValid);
    EXPECT_TRUE(v.CorrElongValid);
    EXPECT_FLOAT_EQ(v.CorrElong, 4);  // as measured whatever the mode
    EXPECT_TRUE(v.CorrRelElongValid);
    EXPECT_FLOAT_EQ(v.CorrRelElong, 8);
    EXPECT_FALSE(v.SqrtCorrRelElongValid);
}

TEST(TestPointCalcValTest, OverflowEndsTheCalculation)
{
    TestPointCalcValParams params = Params(0);
    params.L0 = 1e-40L;  // a relative elongation beyond the float range
    TestPointCalcVal v;
    v.Calc(Point(2000, 4), params);
    EXPECT_TRUE(v.StressValid);
    // Once the relative elongation overflows, the corrected values after it are left invalid as
    // well. The stress, computed first, stays valid.
    EXPECT_FALSE(v.RelElongValid);
    EXPECT_FALSE(v.CorrElongValid);
    EXPECT_FALSE(v.SqrtCorrRelElongValid);
}

TEST(TestPointCalcValTest, FromInterpolatedPoint)
{
    TestPoint_4 p;
    p.Tick = 12.5;
    p.Force = 2000;
    p.Strain = 4;
    TestPointCalcVal v;
    // CalcFrom4 takes the interpolated point type with a fractional tick and gives the same
    // results as Calc for the same force and strain.
    v.CalcFrom4(p, Params(1));
    EXPECT_FLOAT_EQ(v.Stress, 100);
    EXPECT_FLOAT_EQ(v.CorrElong, 3.5f);
}

}  // namespace
