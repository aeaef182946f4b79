/*
 * Tests of DebugSpeedChars, which holds a built-in speed characteristic and a stored one and hands
 * out one of them as the active characteristic. A stored characteristic is only taken in once the
 * project configuration sets DebugNoPortOn, and the tests load the built-in table only after
 * setting it. The order of calls they follow is: set the configuration, then load or store, then
 * pick the source with SetUseBuiltIn.
 */
#include "drive/Debug_speed_chars.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Builds a configuration with only DebugNoPortOn set, the case the tests call the service mode.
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
    // Choosing the built-in table loads nothing by itself, so before LoadBuiltIn the active
    // characteristic has no points.
    EXPECT_EQ(chars.GetActiveSpeedChar().PointCount(), 0);
    // The earlier SetUseBuiltIn(true) still holds after the configuration changes, so the loaded
    // table becomes the active one.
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
    // Outside the service mode the stored characteristic is dropped, so the active one stays
    // empty.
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

TEST(DebugSpeedCharsTest, BuiltInTableInItsOrder)
{
    const std::pair<int, double> table[] = {
        {-2047, -100.006}, {-1023, -49.222}, {-511, -25.146}, {-255, -12.518}, {-127, -6.246}, {-63, -3.114},
        {-31, -1.534},     {-15, -0.722},    {-7, -0.306},    {-3, -0.094},    {0, 0},          {3, 0.122},
        {7, 0.334},        {15, 0.748},      {31, 1.562},     {63, 3.134},     {127, 6.242},    {255, 12.476},
        {511, 25.03},      {1023, 49.868},   {2047, 97.308}};
    DebugSpeedChars chars;
    chars.SetProjectConfig(ServiceMode());
    chars.LoadBuiltIn();
    chars.SetUseBuiltIn(true);
    const SpeedChar& builtIn = chars.GetActiveSpeedChar();
    ASSERT_EQ(builtIn.PointCount(), 21);
    // Each of the 21 points is compared at its index, so a point inserted or moved out of place
    // fails at that index.
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(builtIn.CodeAt(i), table[i].first);
        EXPECT_NEAR(static_cast<double>(builtIn.SpeedAt(i)), table[i].second, 1e-12);
    }
}

}  // namespace
