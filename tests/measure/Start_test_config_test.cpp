/*
 * Checks StartTestConfig. Reset puts every tested field back to its not-chosen value: -1 for ids,
 * 100 for the periods, zero times and an empty range name. GetTestName falls back to the standard
 * name for the test type and model when Name is empty. CopyTo fills the reduced StartTestConfig_2,
 * which follows the same naming and reset rules.
 */
#include "measure/Start_test_config.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config_2.h"

TEST(StartTestConfig, ResetValues)
{
    StartTestConfig c;
    c.TestTypeId = 8;
    c.SavePeriod = 40;
    c.SpeedRangeName = "Диапазон";
    c.Reset();
    EXPECT_EQ(c.TestTypeId, -1);
    EXPECT_EQ(c.ModelIndex, -1);
    EXPECT_EQ(c.Configuration, -1);
    EXPECT_EQ(c.Version, 0);
    EXPECT_EQ(c.SavePeriod, 100u);
    EXPECT_EQ(c.DeviceCountPeriod, 100u);
    EXPECT_EQ(c.SpeedRangeName, "");
    EXPECT_EQ(c.StrainMeasMode, -1);
    EXPECT_EQ(c.StrainSensorType, -1);
    EXPECT_EQ(c.Zone, -1);
    EXPECT_EQ(c.EndReason, -1);
    EXPECT_EQ(c.EndTime, 0);
}

TEST(StartTestConfig, TestNameFallsBackToTheStandardName)
{
    StartTestConfig c;
    c.TestTypeId = 8;
    c.ModelIndex = 0;
    const std::string standard = StandardTestTypeName(8, 0);
    // The fallback case means something only if type 8 with model 0 has a standard name.
    ASSERT_FALSE(standard.empty());
    EXPECT_EQ(c.GetTestName(), standard);
    c.Name = "Моя проба";
    EXPECT_EQ(c.GetTestName(), "Моя проба");

    StartTestConfig_2 reduced;
    c.GrDistValid = true;
    c.GrDist = 50;
    c.SavePeriod = 200;
    c.StrainSensorNominal = 2.5L;
    c.StartTime = 45000.5;
    c.EndReason = 3;
    c.CopyTo(reduced);
    EXPECT_EQ(reduced.Name, "Моя проба");
    EXPECT_TRUE(reduced.GrDistValid);
    EXPECT_EQ(reduced.GrDist, 50);
    EXPECT_EQ(reduced.SavePeriod, 200u);
    EXPECT_EQ(reduced.StrainSensorNominal, 2.5L);
    EXPECT_EQ(reduced.StartTime, 45000.5);
    reduced.Name.clear();
    EXPECT_EQ(reduced.GetTestName(), standard);
    reduced.Reset();
    EXPECT_EQ(reduced.TestTypeId, -1);
    EXPECT_EQ(reduced.DeviceCountPeriod, 100u);
}
