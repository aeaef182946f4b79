#include "drive/Debug_speed_chars.h"

#include <gtest/gtest.h>

namespace {

ProjectConfig ServiceMode()
{
    ProjectConfig config;
    config.DebugNoPortOn = true;
    return config;
}

TEST(DebugSpeedCharsTest, BuiltInTableOnlyInTheServiceMode)
{
    DebugSpeedChars chars;
    chars.SetUseBuiltIn(true);
    EXPECT_EQ(chars.GetActiveSpeedChar().PointCount(), 0);
    chars.SetProjectConfig(ServiceMode());
    chars.LoadBuiltIn();
    const SpeedChar& builtIn = chars.GetActiveSpeedChar();
    ASSERT_EQ(builtIn.PointCount(), 21);
    EXPECT_EQ(builtIn.CodeAt(0), -2047);
    EXPECT_DOUBLE_EQ(static_cast<double>(builtIn.SpeedAt(0)), -100.006);
    EXPECT_EQ(builtIn.CodeAt(14), 31);
    EXPECT_EQ(builtIn.CodeAt(20), 2047);
    EXPECT_DOUBLE_EQ(static_cast<double>(builtIn.SpeedAt(20)), 97.308);
    const int zero = builtIn.CodeAt(10);
    EXPECT_EQ(zero, 0);
    chars.LoadBuiltIn();  // loading again does not add the points twice
    EXPECT_EQ(chars.GetActiveSpeedChar().PointCount(), 21);
}

TEST(DebugSpeedCharsTest, StoredCharacteristicOnlyInTheServiceMode)
{
    SpeedChar real;
    real.AddPoint(-100, -10);
    real.AddPoint(100, 10);
    DebugSpeedChars chars;
    chars.StoreSpeedChar(real);
    EXPECT_EQ(chars.GetActiveSpeedChar().PointCount(), 0);
    chars.SetProjectConfig(ServiceMode());
    chars.StoreSpeedChar(real);
    EXPECT_EQ(chars.GetActiveSpeedChar().PointCount(), 2);
    chars.LoadBuiltIn();
    chars.SetUseBuiltIn(true);
    EXPECT_EQ(chars.GetActiveSpeedChar().PointCount(), 21);
    chars.SetUseBuiltIn(false);
    EXPECT_EQ(chars.GetActiveSpeedChar().PointCount(), 2);
}

}  // namespace
