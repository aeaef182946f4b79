/*
 * Tests of DiscrInputFuncList, which keeps a function code and a speed range name for the on and
 * off state of discrete inputs 4 to 8. It stores them as di<N><state>Func and
 * di<N><state>SpeedRangeName keys of the DiscrInputFunc section. Load first clears every entry and
 * reads codes outside 0..10 as 0, while Save writes whatever the entries hold. DiscrInputFuncName
 * gives the display name of a code.
 */
#include "drive/Discr_input_func_list.h"

#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DiscrInputFuncListTest, MissingSectionGivesNoFunctions)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    DiscrInputFuncList list;
    // These values must be cleared by Load even though the file has no section.
    list.Items[3].Func = 5;
    list.Items[3].SpeedRangeName = "x";
    list.Load(ini);
    for (const DiscrInputFuncParams& item : list.Items) {
        EXPECT_EQ(item.Func, 0);
        EXPECT_EQ(item.SpeedRangeName, "");
    }
}

TEST(DiscrInputFuncListTest, CodesOutsideTheTableReadAsNone)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    struct Case { const char* stored; int read; };
    // "11" and "-1" fall outside 0..10 and "x" does not parse, so each reads as 0.
    const Case cases[] = {{"11", 0}, {"-1", 0}, {"10", 10}, {"0", 0}, {"1", 1}, {"x", 0}};
    for (const Case& c : cases) {
        ini.WriteString("DiscrInputFunc", "di6offFunc", c.stored);
        DiscrInputFuncList list;
        list.Load(ini);
        // Entry(6, false) and Items[5] are the same slot: the index is (input - 4) * 2, plus 1 for
        // the off state.
        EXPECT_EQ(list.Entry(6, false).Func, c.read) << c.stored;
        EXPECT_EQ(list.Items[5].Func, c.read) << c.stored;
    }
}

TEST(DiscrInputFuncListTest, SaveAfterLoadWritesTheKeysInOrderWithNormalizedCodes)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    ini.WriteInteger("DiscrInputFunc", "di4onFunc", 1);
    ini.WriteString("DiscrInputFunc", "di4onSpeedRangeName", "Быстрый диапазон");
    // 42 is out of range, so Load turns it into 0, which is later saved as "0"; its speed range
    // name is kept.
    ini.WriteInteger("DiscrInputFunc", "di8offFunc", 42);
    ini.WriteString("DiscrInputFunc", "di8offSpeedRangeName", "Медленный");
    ini.WriteInteger("DiscrInputFunc", "di7onFunc", 9);

    DiscrInputFuncList list;
    list.Load(ini);
    EXPECT_EQ(list.Items[0].Func, 1);
    EXPECT_EQ(list.Items[0].SpeedRangeName, "Быстрый диапазон");
    EXPECT_EQ(list.Items[6].Func, 9);

    IniFile out(dir.File("out.ini"));
    list.Save(out);
    std::vector<std::string> keys;
    // Save writes all ten entries, even those absent from the source file. They go in input order
    // 4 to 8, on before off, with each Func key before its SpeedRangeName key.
    for (int input = 4; input <= 8; ++input)
        for (const char* state : {"on", "off"}) {
            keys.push_back("di" + std::to_string(input) + state + "Func");
            keys.push_back("di" + std::to_string(input) + state + "SpeedRangeName");
        }
    EXPECT_EQ(out.ReadSection("DiscrInputFunc"), keys);
    EXPECT_EQ(out.ReadString("DiscrInputFunc", "di8offFunc", ""), "0");
    EXPECT_EQ(out.ReadString("DiscrInputFunc", "di8offSpeedRangeName", ""), "Медленный");
    EXPECT_EQ(out.ReadString("DiscrInputFunc", "di7onFunc", ""), "9");
    EXPECT_EQ(out.ReadString("DiscrInputFunc", "di4onSpeedRangeName", ""), "Быстрый диапазон");
}

TEST(DiscrInputFuncListTest, SaveDoesNotNormalize)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    DiscrInputFuncList list;
    // Entry returns a reference into the list, so this sets the stored code directly.
    list.Entry(5, true).Func = 12;
    list.Save(ini);
    EXPECT_EQ(ini.ReadInteger("DiscrInputFunc", "di5onFunc", 0), 12);
}

TEST(DiscrInputFuncListTest, FunctionNames)
{
    EXPECT_STREQ(DiscrInputFuncName(0), "Не используется");
    EXPECT_STREQ(DiscrInputFuncName(4), "Прекратить движение");
    EXPECT_STREQ(DiscrInputFuncName(10), "Арретир");
    // Codes outside 0..10 have an empty name.
    EXPECT_STREQ(DiscrInputFuncName(11), "");
    EXPECT_STREQ(DiscrInputFuncName(-1), "");
}

}
