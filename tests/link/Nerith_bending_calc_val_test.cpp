/*
 * Checks that NerithBendingCalcVal turns a force sample and a beam section into a bending moment,
 * a net-section stress and a stress intensity, each with its own valid flag. Beam builds params
 * with every input valid and a fixed moment arm of 20. Force builds a sample that carries only a
 * force. Each test then removes or changes one input to show which outputs drop out.
 */
#include "link/Nerith_bending_calc_val.h"

#include <gtest/gtest.h>

namespace {

NerithBendingCalcValParams Beam(long double w, long double a, long double b)
{
    NerithBendingCalcValParams params;
    params.MomentArmValid = true;
    params.MomentArm = 20;
    params.CrackLengthValid = true;
    params.CrackLength = a;
    params.DepthValid = true;
    params.Depth = w;
    params.ThicknessValid = true;
    params.Thickness = b;
    return params;
}

TestPoint_2 Force(float f)
{
    TestPoint_2 p;
    p.Force = f;
    return p;
}

TEST(NerithBendingCalcValTest, MomentStressAndIntensity)
{
    NerithBendingCalcVal v;
    // Force 100 times arm 20 gives moment 2000. The expected 96 matches 6·M / (b·(w−a)²) = 12000 /
    // (5·5²), with the ligament w−a = 10−5 = 5.
    v.Calc(Force(100), Beam(10, 5, 5));
    ASSERT_TRUE(v.MomentValid);
    EXPECT_DOUBLE_EQ(v.Moment, 2000);
    ASSERT_TRUE(v.NetStressValid);
    EXPECT_NEAR(v.NetStress, 96, 1e-9);
    ASSERT_TRUE(v.StressIntensityValid);
    // sigma = 24 MPa, phi = pi/4: 24 * sqrt(0.02) * (0.923 + 0.199 (1 - sin phi)^4) / cos phi
    EXPECT_NEAR(v.StressIntensity, 4.4374296, 1e-6);
}

TEST(NerithBendingCalcValTest, AdditionalMomentAndStrengthUnit)
{
    NerithBendingCalcValParams params = Beam(10, 5, 5);
    params.AddMomentValid = true;
    params.AddMoment = 400;
    params.StrengthUnit = 1;  // kPa
    NerithBendingCalcVal v;
    v.Calc(Force(100), params);
    EXPECT_DOUBLE_EQ(v.Moment, 2400);
    // The added moment lifts M to 2400, giving 6·2400/125 = 115.2. StrengthUnit 1 scales this by
    // 1000 to 115200.
    EXPECT_NEAR(v.NetStress, 115200, 1e-6);
}

TEST(NerithBendingCalcValTest, OnlyTheMomentWithoutAUsableSection)
{
    struct Case { long double w, a, b; bool crackValid; };
    // Each case spoils one section input. The moment depends only on force and arm, so it stays
    // valid while both section results fail.
    const Case cases[] = {
        {10, 10, 5, true},   // crack through the depth
        {10, 12, 5, true},
        {10, 5, 0, true},    // no thickness
        {-1, -2, 5, true},   // no depth
        {10, 5, 5, false},   // no crack length
    };
    for (const auto& c : cases) {
        NerithBendingCalcValParams params = Beam(c.w, c.a, c.b);
        params.CrackLengthValid = c.crackValid;
        NerithBendingCalcVal v;
        v.Calc(Force(100), params);
        EXPECT_TRUE(v.MomentValid);
        EXPECT_FALSE(v.NetStressValid) << static_cast<double>(c.a);
        EXPECT_FALSE(v.StressIntensityValid) << static_cast<double>(c.a);
    }
}

TEST(NerithBendingCalcValTest, NothingWithoutMomentArm)
{
    NerithBendingCalcValParams params = Beam(10, 5, 5);
    params.MomentArmValid = false;
    NerithBendingCalcVal v;
    // The first Calc makes every output valid. The second, without an arm, must invalidate all of
    // them and zero their values rather than leave the earlier ones.
    v.Calc(Force(100), Beam(10, 5, 5));
    v.Calc(Force(100), params);
    EXPECT_FALSE(v.MomentValid);
    EXPECT_EQ(v.Moment, 0);
    EXPECT_FALSE(v.NetStressValid);
    EXPECT_EQ(v.NetStress, 0);
    EXPECT_FALSE(v.StressIntensityValid);
}

TEST(NerithBendingCalcValTest, NegativeCrackGivesNoIntensity)
{
    NerithBendingCalcVal v;
    v.Calc(Force(100), Beam(10, -1, 5));  // the square root of a negative tangent fails
    // The net stress survives because the ligament 10 − (−1) = 11 is still positive.
    EXPECT_TRUE(v.NetStressValid);
    EXPECT_FALSE(v.StressIntensityValid);
}

}  // namespace
