/*
 * Exercises SpeedTestStrParams, whose four fields each keep an entered Text beside a parsed Value.
 * Parse turns the texts into values, Assign copies the values into SpeedTestParams, and Load and
 * Save keep the texts under the SpeedTestParams section.
 */
#include "drive/Speed_test_str_params.h"

#include "drive/Speed_test_params.h"
#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

TEST(SpeedTestStrParamsTest, ParseStopsAtTheFirstBadText)
{
    SpeedTestStrParams s;
    s.SetupTime.Text = "7";
    s.MeasTimeMin.Text = "x";
    s.MeasTimeMax.Text = "99";
    s.StopTime.Text = "3";
    // Parse returns the position of the first bad text, 2 for MeasTimeMin, and parses no field
    // after it.
    EXPECT_EQ(s.Parse(), 2);
    SpeedTestParams p{0, 0, 0, 0};
    p.Assign(s);
    EXPECT_EQ(p.SetupTime, 7);
    // The failed field and those after it keep their defaults of 60, 120 and 1, while SetupTime
    // takes the 7 parsed before the failure.
    EXPECT_EQ(p.MeasTimeMin, 60);
    EXPECT_EQ(p.MeasTimeMax, 120);
    EXPECT_EQ(p.StopTime, 1);
    s.MeasTimeMin.Text = "30";
    EXPECT_EQ(s.Parse(), 0);
    p.Assign(s);
    EXPECT_EQ(p.MeasTimeMax, 99);
    EXPECT_EQ(p.StopTime, 3);
}

TEST(SpeedTestStrParamsTest, LoadAndSave)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    SpeedTestStrParams s;
    s.SetupTime.Text = "9";
    s.Load(ini);
    // An empty file replaces the entered "9" with the default text "5" and its value.
    EXPECT_EQ(s.SetupTime.Text, "5");
    EXPECT_EQ(s.SetupTime.Value, 5);
    EXPECT_EQ(s.MeasTimeMax.Text, "120");

    s.MeasTimeMin.Text = "45";
    s.StopTime.Text = "abc";
    s.Save(ini);
    EXPECT_EQ(ini.ReadSection("SpeedTestParams"), (Log{"SetupTime", "MeasTimeMin", "MeasTimeMax", "StopTime"}));
    // Save writes the text as entered, even one that does not parse.
    EXPECT_EQ(ini.ReadString("SpeedTestParams", "StopTime", ""), "abc");
    SpeedTestStrParams loaded;
    loaded.Load(ini);
    EXPECT_EQ(loaded.MeasTimeMin.Value, 45);
    EXPECT_EQ(loaded.StopTime.Text, "abc");
    // Loading "abc" keeps the text but leaves the value at its default of 1.
    EXPECT_EQ(loaded.StopTime.Value, 1);
}

}
