/*
 * Checks TestPointRound, which picks decimal places for force from the larger magnitude of the
 * value and the set range. Displacement and deformation always keep three places, and speed takes
 * places by size. Values are rounded to those places with halves going away from zero.
 */
#include "link/Test_point_round.h"

#include <gtest/gtest.h>

namespace {

TEST(TestPointRoundTest, ForceDecimalsFollowTheLargerOfValueAndRange)
{
    struct Case { float range; double force; int decimals; };
    // The cases bear out these bounds: magnitude up to 6 gives 4 decimals, up to 60 gives 3, up to
    // 600 gives 2, up to 6000 gives 1, and anything larger gives 0. Range 1000 governs 3.2 and
    // 5000, but 7000 exceeds it.
    const Case cases[] = {
        {1000, 3.2, 1},    // the range decides
        {1000, 5000, 1},
        {1000, 7000, 0},
        {1000, -7000, 0},  // by magnitude
        {0, 0.5, 4},
        {0, 6, 4},
        {0, 6.01, 3},
        {0, 60, 3},
        {0, 600, 2},
        {0, 600.5, 1},
        {0, 6000, 1},
        {0, 6000.5, 0},
        {50, -0.001, 3},
    };
    for (const auto& c : cases) {
        TestPointRound round;
        round.SetForceRange(c.range);
        EXPECT_EQ(round.ForceDecimals(c.force), c.decimals) << c.range << " " << c.force;
    }
}

TEST(TestPointRoundTest, RoundForceHalvesAwayFromZero)
{
    TestPointRound round;
    round.SetForceRange(500);  // two decimals
    EXPECT_DOUBLE_EQ(round.RoundForce(12.345), 12.35);
    EXPECT_DOUBLE_EQ(round.RoundForce(-12.345), -12.35);
    EXPECT_DOUBLE_EQ(round.RoundForce(12.344), 12.34);
    EXPECT_DOUBLE_EQ(round.RoundForce(7000.5), 7001);  // the value itself takes the decimals to 0
}

TEST(TestPointRoundTest, DecimalsInForceUnitAddTheUnitShift)
{
    TestPointRound round;
    round.SetForceRange(5000);
    // 1234.5 against range 5000 falls within 6000, giving 1 decimal. Three more are added for the
    // unit shift, making 4.
    EXPECT_EQ(round.ForceDecimalsInUnit(1234.5, 3), 4);  // kN: three more
    EXPECT_EQ(round.ForceDecimalsInUnit(1234.5, 0), 1);
}

TEST(TestPointRoundTest, DisplacementAndDeformationKeepThreeDecimals)
{
    EXPECT_EQ(TestPointRound::DisplacementDecimals(), 3);
    EXPECT_EQ(TestPointRound::DeformationDecimals(), 3);
    EXPECT_DOUBLE_EQ(TestPointRound::RoundDisplacement(1.2345), 1.235);
    EXPECT_DOUBLE_EQ(TestPointRound::RoundDeformation(-0.0005), -0.001);
}

TEST(TestPointRoundTest, SpeedDecimalsBySize)
{
    struct Case { double speed; int decimals; double rounded; };
    // Speeds below 1 in magnitude take 2 decimals, below 100 take 1, and otherwise 0. So 0.999
    // rounds up to 1.0 and 99.95 to 100.0.
    const Case cases[] = {
        {-0.5, 2, -0.5}, {0.125, 2, 0.13}, {0.999, 2, 1.0}, {1, 1, 1},
        {99.9, 1, 99.9}, {99.95, 1, 100.0}, {100, 0, 100}, {-250.5, 0, -251},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TestPointRound::SpeedDecimals(c.speed), c.decimals) << c.speed;
        EXPECT_NEAR(TestPointRound::RoundSpeed(c.speed), c.rounded, 1e-12) << c.speed;
    }
}

TEST(TestPointRoundTest, DecimalStep)
{
    struct Case { int n; double step; };
    // The step is 10 to the power −n for n from −6 to 6, and 0 outside that range.
    const Case cases[] = {{-7, 0}, {-6, 1e6}, {-2, 100}, {0, 1}, {3, 0.001}, {6, 1e-6}, {7, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TestPointRound::DecimalStep(c.n), c.step) << c.n;
}

}  // namespace
