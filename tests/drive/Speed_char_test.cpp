/*
 * Tests of SpeedChar conversion between speeds and codes. The drive type picks the zero-speed code
 * and the absolute code limits. Points hold codes relative to the zero-speed code and are kept in
 * code order with unique codes. SpeedToCode finds the point pair around a speed, interpolates or
 * extrapolates a relative code, adds the zero-speed code and clamps to the limits, and CodeToSpeed
 * works the other way. Fewer than two points, or a speed that is not finite, give the zero-speed
 * code or speed 0.
 */
#include "drive/Speed_char.h"

#include "foundation/Drive_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// On the default drive type this gives three points: relative code -2048 at speed -100, 0 at 0,
// and 2047 at 100.
SpeedChar DefaultAnalogChar()
{
    SpeedChar c;
    c.SetDefaultPoints();
    return c;
}

TEST(SpeedCharTest, DefaultsFollowTheDriveType)
{
    struct Case { int type, null, min, max; };
    // Types 0 and 4 and the unknown type -1 share zero-speed code 2048 and limits 0..4095.
    for (const Case& c : {Case{0, 2048, 0, 4095}, Case{1, 6000, 0, 12000}, Case{3, 30000, 26000, 34000},
                          Case{4, 2048, 0, 4095}, Case{-1, 2048, 0, 4095}}) {
        SpeedChar ch(c.type);
        EXPECT_EQ(ch.GetNullSpeedCode(), c.null) << c.type;
        EXPECT_EQ(ch.GetMinAbsCode(), c.min) << c.type;
        EXPECT_EQ(ch.GetMaxAbsCode(), c.max) << c.type;
        EXPECT_EQ(DefaultNullSpeedCode(c.type), c.null);
    }
}

TEST(SpeedCharTest, SetDriveTypeResetsLimitsButKeepsPoints)
{
    SpeedChar ch(0);
    ch.SetNullSpeedCode(100);
    ch.AddPoint(5, 1);
    ch.AddPoint(-5, -1);
    // The type's defaults replace the zero-speed code set to 100, but the points stay. Reset then
    // clears the points and keeps type 3.
    ch.SetDriveType(3);
    EXPECT_EQ(ch.GetNullSpeedCode(), 30000);
    EXPECT_EQ(ch.GetMinAbsCode(), 26000);
    EXPECT_EQ(ch.PointCount(), 2);
    ch.Reset();
    EXPECT_EQ(ch.GetDriveType(), 3);
    EXPECT_EQ(ch.PointCount(), 0);
}

TEST(SpeedCharTest, FewerThanTwoPointsGiveTheZeroCodeAndZeroSpeed)
{
    SpeedChar ch(1);
    EXPECT_EQ(ch.SpeedToCode(50), 6000);
    EXPECT_EQ(ch.CodeToSpeed(7000), 0);
    ch.AddPoint(100, 10);
    EXPECT_EQ(ch.SpeedToCode(10), 6000);
    EXPECT_EQ(ch.CodeToSpeed(6100), 0);
    // A zero-speed code outside the limits is still held inside them.
    ch.SetNullSpeedCode(20000);
    // 20000 is held at the top limit 12000.
    EXPECT_EQ(ch.SpeedToCode(0), 12000);
}

TEST(SpeedCharTest, DefaultPointsOfTheAnalogDrive)
{
    SpeedChar ch = DefaultAnalogChar();
    ASSERT_EQ(ch.PointCount(), 3);
    EXPECT_EQ(ch.CodeAt(0), -2048);
    EXPECT_EQ(ch.CodeAt(2), 2047);
    EXPECT_EQ(ch.SpeedAt(0), -100);
    // An index past the end gives speed 0, and index -1 gives code 0.
    EXPECT_EQ(ch.SpeedAt(3), 0);
    EXPECT_EQ(ch.CodeAt(-1), 0);
}

TEST(SpeedCharTest, SpeedToCodeOnTheDefaultCharacteristic)
{
    const SpeedChar ch = DefaultAnalogChar();
    struct Case { long double speed; int code; };
    // Speed 50 maps to 50/100 of 2047, which is 1023.5 and rounds to 1024, so the code is 3072.
    // Speed 0.03 gives 0.61, which rounds to 1, so the code is 2049. Speeds beyond ±100 are
    // clamped to 0 and 4095.
    for (const Case& c : {Case{50, 3072}, Case{-50, 1024}, Case{0, 2048}, Case{100, 4095}, Case{-100, 0},
                          Case{150, 4095}, Case{-150, 0}, Case{1e30L, 4095}, Case{-1e30L, 0},
                          Case{0.01L, 2048}, Case{0.03L, 2049}})
        EXPECT_EQ(ch.SpeedToCode(c.speed), c.code) << static_cast<double>(c.speed);
}

TEST(SpeedCharTest, NonFiniteSpeedGivesTheZeroSpeedCode)
{
    const SpeedChar ch = DefaultAnalogChar();
    EXPECT_EQ(ch.SpeedToCode(std::numeric_limits<long double>::quiet_NaN()), 2048);
    EXPECT_EQ(ch.SpeedToCode(std::numeric_limits<long double>::infinity()), 2048);
    EXPECT_EQ(ch.SpeedToCode(-std::numeric_limits<long double>::infinity()), 2048);
}

TEST(SpeedCharTest, OverflowingSpeedsAfterScalingGiveTheZeroSpeedCode)
{
    SpeedChar ch = DefaultAnalogChar();
    ch.ScaleSpeeds(std::numeric_limits<long double>::max());
    // The speeds are now infinite: no code can be derived from them.
    EXPECT_EQ(ch.SpeedToCode(5), 2048);
}

TEST(SpeedCharTest, ExactMatchesOnBothSidesTakeTheMiddleCode)
{
    SpeedChar ch(0);
    // Speed 7 equals the speed at both -60 and 100, so the code is their mean, (-60 + 100) / 2 =
    // 20. A single exact match gives that point's own code.
    ch.AddPoint(100, 7);
    ch.AddPoint(-60, 7);
    ch.AddPoint(300, 20);
    EXPECT_EQ(ch.SpeedToCode(7), 2048 + 20);
    SpeedChar one(0);
    one.AddPoint(-60, -3);
    one.AddPoint(100, 7);
    EXPECT_EQ(one.SpeedToCode(-3), 2048 - 60);
}

TEST(SpeedCharTest, NearlyFlatPairGivesTheTruncatedMeanCode)
{
    SpeedChar ch(0);
    ch.AddPoint(-11, 5);
    // The two speeds barely differ, so the code is the mean (-11 + 20) / 2 = 4.5, truncated to 4.
    ch.AddPoint(20, 5.0005L);
    EXPECT_EQ(ch.SpeedToCode(5.0002L), 2048 + 4);
}

TEST(SpeedCharTest, FallingCharacteristicExtrapolatesOutward)
{
    SpeedChar ch(0);
    ch.AddPoint(-1000, 50);
    ch.AddPoint(0, 0);
    ch.AddPoint(1000, -50);
    // Speed 25 lies halfway between 50 at -1000 and 0 at 0, giving -500. Past either end, the end
    // pair's slope of 50 per 1000 codes gives ±1200 for ±60.
    EXPECT_EQ(ch.SpeedToCode(25), 2048 - 500);
    EXPECT_EQ(ch.SpeedToCode(-60), 2048 + 1200);
    EXPECT_EQ(ch.SpeedToCode(60), 2048 - 1200);
}

TEST(SpeedCharTest, ExtrapolatedCodeNeverFallsBackInsideTheEndPair)
{
    // Beyond the first point of a rising characteristic whose first pair falls the line
    // would point back inward; the guard holds the code at the end point.
    SpeedChar ch(0);
    ch.AddPoint(-100, 10);
    ch.AddPoint(0, 5);
    ch.AddPoint(100, 30);
    // The first pair's line would put speed 2 at code 60, inside -100..0, so the code is held at
    // -100.
    EXPECT_EQ(ch.SpeedToCode(2), 2048 - 100);
}

TEST(SpeedCharTest, CodeToSpeedInterpolatesAndExtrapolates)
{
    const SpeedChar ch = DefaultAnalogChar();
    EXPECT_EQ(ch.CodeToSpeed(2048), 0);
    EXPECT_EQ(ch.CodeToSpeed(0), -100);
    // Relative code 1000 lies on the pair from 0 to 2047 at speed 100. The two-point table
    // extrapolates past both of its ends.
    EXPECT_NEAR(static_cast<double>(ch.CodeToSpeed(2048 + 1000)), 100.0 * 1000 / 2047, 1e-9);
    EXPECT_NEAR(static_cast<double>(ch.CodeToSpeed(2048 - 512)), -25.0, 1e-9);
    SpeedChar two(0);
    two.AddPoint(0, 0);
    two.AddPoint(100, 10);
    EXPECT_NEAR(static_cast<double>(two.CodeToSpeed(2048 + 300)), 30.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(two.CodeToSpeed(2048 - 100)), -10.0, 1e-9);
}

TEST(SpeedCharTest, CodesAreCheckedAndClampedAgainstTheUnitLimits)
{
    SpeedChar ch(0);
    EXPECT_TRUE(ch.IsCodeInRange(2047));
    EXPECT_FALSE(ch.IsCodeInRange(2048));
    EXPECT_FALSE(ch.IsCodeInRange(-2049));
    EXPECT_EQ(ch.AbsCode(5000), 4095);
    EXPECT_EQ(ch.AbsCode(-5000), 0);
    // Range checks use relative codes, so 2047 is the last valid one (2048 + 2047 = 4095). AbsCode
    // and CodeOffset clamp to the limits.
    EXPECT_EQ(ch.CodeOffset(9000), 2047);
    // The zero-speed code plus a relative code now exceeds what an int holds, yet the result is
    // still out of range and clamped to 4095.
    ch.SetNullSpeedCode(std::numeric_limits<int>::max());
    EXPECT_FALSE(ch.IsCodeInRange(std::numeric_limits<int>::max()));
    EXPECT_EQ(ch.AbsCode(std::numeric_limits<int>::max()), 4095);
}

TEST(SpeedCharTest, PointsStayInCodeOrderWithUniqueCodes)
{
    SpeedChar ch(0);
    EXPECT_TRUE(ch.AddPoint(10, 1));
    EXPECT_TRUE(ch.AddPoint(-10, -1));
    // AddPoint refuses a code already present, and ScaleSpeeds multiplies every speed.
    EXPECT_TRUE(ch.InsertPoint(SpeedCharPoint{0, 0, 3, 4}));
    EXPECT_FALSE(ch.AddPoint(10, 99));
    EXPECT_EQ(ch.CodeAt(0), -10);
    EXPECT_EQ(ch.CodeAt(1), 0);
    EXPECT_EQ(ch.SpeedAt(2), 1);
    ch.ScaleSpeeds(2);
    EXPECT_EQ(ch.SpeedAt(0), -2);
}

} // namespace
