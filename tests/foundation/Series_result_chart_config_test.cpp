/*
 * Tests ColorsList editing by position, its ini reading and writing, and SeriesResultChartConfig's
 * defaults, ini round trip and choice of curve colour. Colors copies a list through Get, so each
 * check compares the whole list in order.
 */
#include "foundation/Series_result_chart_config.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/Ini_file.h"

namespace {

std::vector<uint32_t> Colors(const ColorsList& list)
{
    std::vector<uint32_t> colors;
    for (int i = 0; i < list.GetCount(); ++i)
        colors.push_back(list.Get(i));
    return colors;
}

}  // namespace

TEST(ColorsList, EditingByPosition)
{
    ColorsList list;
    EXPECT_TRUE(list.Insert(7, 1));  // an empty list appends whatever the position
    EXPECT_TRUE(list.Insert(0, 2));
    EXPECT_TRUE(list.Insert(0, 3));  // after position 0
    // Once the list is not empty, only positions 0 to count-1 are accepted; with 3 items, position
    // 3 is refused.
    EXPECT_FALSE(list.Insert(3, 4));
    EXPECT_EQ(Colors(list), (std::vector<uint32_t>{1, 3, 2}));
    // [1,3,2]: moving index 0 up stays at 0; index 2 up gives [1,2,3] at 1; the last index down
    // stays at 2; index 0 down gives [2,1,3] at 1; index 3 is out of range and gives -1.
    EXPECT_EQ(list.MoveUp(0), 0);
    EXPECT_EQ(list.MoveUp(2), 1);
    EXPECT_EQ(list.MoveDown(2), 2);
    EXPECT_EQ(list.MoveDown(0), 1);
    EXPECT_EQ(list.MoveDown(3), -1);
    EXPECT_EQ(Colors(list), (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_FALSE(list.Set(3, 9));
    EXPECT_EQ(list.Get(-1), 0u);
    // Deleting index 1 leaves [2,3], so index 2 no longer exists.
    EXPECT_TRUE(list.Delete(1));
    EXPECT_FALSE(list.Delete(2));
    list.SetDefaults();
    EXPECT_EQ(list.GetCount(), 16);
    EXPECT_EQ(list.Get(1), 255u);
    EXPECT_EQ(list.Get(3), 16711680u);
    EXPECT_EQ(list.Get(15), 12632256u);
}

TEST(ColorsList, IniCountClampedBadEntriesSkippedStaleKeysKept)
{
    // count text -> colours read from "0" = 255, "1" = "x", "2" = 65280, "3".."149" = 1
    const struct {
        const char* count;
        int colors;
    } cases[] = {{"150", 99}, {"-3", 0}, {"3", 2}, {"abc", 0}};
    for (const auto& c : cases) {
        IniFile ini("");
        ini.WriteString("C", "Count", c.count);
        ini.WriteString("C", "0", "255");
        ini.WriteString("C", "1", "x");
        ini.WriteString("C", "2", "65280");
        for (int k = 3; k < 150; ++k)
            ini.WriteInteger("C", std::to_string(k), 1);
        ColorsList list;
        list.ReadIni(ini, "C");
        EXPECT_EQ(list.GetCount(), c.colors) << c.count;
        if (c.colors >= 2) {
            // With the bad entry skipped, position 1 holds the value of key "2".
            EXPECT_EQ(list.Get(1), 65280u);
        }
    }
    IniFile ini("");
    ColorsList list;
    list.SetDefaults();
    // The second write overwrites Count and key 0 but does not remove keys 1 to 15 from the first
    // write.
    list.WriteIni(ini, "C");
    list.Clear();
    list.Insert(0, 255);
    list.WriteIni(ini, "C");
    EXPECT_EQ(ini.ReadInteger("C", "Count", -1), 1);
    EXPECT_EQ(ini.ReadInteger("C", "0", -1), 255);
    EXPECT_TRUE(ini.ValueExists("C", "15"));
}

TEST(SeriesResultChartConfig, ResetAndAbsentValuesDiffer)
{
    SeriesResultChartConfig fresh;
    EXPECT_FALSE(fresh.AllColorsBlack);
    EXPECT_EQ(fresh.ChartNamePosition, 4);
    EXPECT_TRUE(fresh.Name);

    IniFile empty("");
    SeriesResultChartConfig read;
    // Reading an empty ini gives values unlike the constructor's: black colours on, name position
    // 0 and an empty palette.
    read.ReadIni(empty);
    EXPECT_TRUE(read.AllColorsBlack);
    EXPECT_EQ(read.ChartNamePosition, 0);
    EXPECT_EQ(read.Colors.GetCount(), 0);

    SeriesResultChartConfig edited;
    edited.Colors.SetDefaults();
    edited.Material = true;
    edited.ChartNamePosition = 2;
    IniFile ini("");
    edited.WriteIni(ini);
    SeriesResultChartConfig back;
    back.ReadIni(ini);
    EXPECT_TRUE(back.Material);
    EXPECT_FALSE(back.AllColorsBlack);
    EXPECT_EQ(back.ChartNamePosition, 2);
    EXPECT_EQ(back.Colors.GetCount(), 16);
    // The config's SetDefaults empties the palette, unlike ColorsList::SetDefaults, which fills 16
    // entries.
    back.SetDefaults();
    EXPECT_EQ(back.Colors.GetCount(), 0);
    EXPECT_FALSE(back.Material);
}

TEST(SeriesResultChartConfig, CurveColoursRepeatThePalette)
{
    SeriesResultChartConfig config;
    EXPECT_EQ(config.GetCurveColor(3), 0u);  // empty palette
    config.Colors.Insert(0, 10);
    config.Colors.Insert(0, 20);
    // The three inserts give [10,20,30], so curve i takes colour i mod 3. Index -1 and the
    // all-black setting give 0.
    config.Colors.Insert(1, 30);
    std::vector<uint32_t> curves;
    for (int i = 0; i < 7; ++i)
        curves.push_back(config.GetCurveColor(i));
    EXPECT_EQ(curves, (std::vector<uint32_t>{10, 20, 30, 10, 20, 30, 10}));
    EXPECT_EQ(config.GetCurveColor(-1), 0u);
    config.AllColorsBlack = true;
    EXPECT_EQ(config.GetCurveColor(1), 0u);
}
