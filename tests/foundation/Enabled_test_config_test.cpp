/*
 * Checks that EnabledTestConfig::SetDefault resets its drive list to the analog type alone,
 * dropping an earlier Discrete, and its zone list to zones 0 and 1.
 */
#include "foundation/Enabled_test_config.h"

#include <gtest/gtest.h>

TEST(EnabledTestConfig, DefaultAllowsTheAnalogDriveAndBothZones)
{
    EnabledTestConfig enabled;
    enabled.DriveTypeList.Add(DriveType_t::Discrete);
    enabled.SetDefault();
    EXPECT_EQ(enabled.DriveTypeList.CheckType(0), 0);
    EXPECT_EQ(enabled.DriveTypeList.CheckType(4), -1);
    EXPECT_TRUE(enabled.ZoneList.Contains(0));
    EXPECT_TRUE(enabled.ZoneList.Contains(1));
    EXPECT_EQ(enabled.ZoneList.GetAt(2), -1);
}
