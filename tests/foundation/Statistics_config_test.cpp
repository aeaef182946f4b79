/*
 * Checks that StatisticsConfig keeps one show switch per statistic row, turns every row back on
 * when its section is absent, writes all eight keys on saving and reads the same switches back. It
 * also checks that StatisticTypeName maps indices to captions, with an empty caption for 10 and
 * -1.
 */
#include "foundation/Statistic_type_name.h"
#include "foundation/Statistics_config.h"
#include "support/Temp_ini_test.h"

#include <gtest/gtest.h>

class StatisticsConfigTest : public TempIniTest {};

TEST_F(StatisticsConfigTest, MissingSectionShowsEveryRow)
{
    StatisticsConfig config;
    // All switches start off, so a count of 8 after loading shows that the load reset every row
    // rather than keeping them.
    config.Show.fill(false);
    IniFile ini = IniWith("[Other]\nMean=0\n");
    config.Load(ini);
    EXPECT_EQ(config.Count(), 8);
}

TEST_F(StatisticsConfigTest, SwitchesSurviveSaveAndLoad)
{
    StatisticsConfig config;
    config.Show[3] = false;  // Sko
    config.Show[7] = false;  // Variation
    EXPECT_EQ(config.Count(), 6);
    IniFile ini = IniWith("");
    config.Save(ini);
    ASSERT_TRUE(ini.UpdateFile());
    // All eight keys are written even though two switches are off, so each switch's state is
    // recorded, not only the shown ones.
    EXPECT_EQ(ini.ReadSection("StatisticsConfig"),
              (std::vector<std::string>{"Mean", "Min", "Max", "Sko", "StDev", "Cv", "MeanStDev", "Variation"}));
    StatisticsConfig loaded;
    loaded.Load(IniFile(path));
    EXPECT_EQ(loaded.Show, config.Show);
    loaded.Reset();
    EXPECT_EQ(loaded.Count(), 8);
}

TEST(StatisticTypeName, Captions)
{
    EXPECT_EQ(StatisticTypeName(0), "Среднее значение");
    EXPECT_EQ(StatisticTypeName(3), "СКО");
    EXPECT_EQ(StatisticTypeName(7), "Коэф. вариации СЗ, %");
    // Index 8 reuses the caption of index 3.
    EXPECT_EQ(StatisticTypeName(8), "СКО");
    EXPECT_EQ(StatisticTypeName(9), "Коэф. вариации, %");
    EXPECT_EQ(StatisticTypeName(10), "");
    EXPECT_EQ(StatisticTypeName(-1), "");
}
