/*
 * Tests the text form of the cycling settings and its transfer to CycleTestParams. CycleQuantity
 * picks which pair of limits matters: 0 force, 1 displacement, 2 strain, as the case names show.
 * Validate returns 0 or the code of the first bad field, and returns 0 whenever fCycle is off.
 * Load and Save move the texts through the CycleTestParams INI section, and Assign copies each
 * parsed limit with its Valid flag.
 */
#include "drive/procedures/Cycle_test_str_params.h"

#include "drive/procedures/Cycle_test_params.h"
#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every limit is set to 1, so only the field a case spoils or the cycle count can fail.
CycleTestStrParams Cycling(int quantity)
{
    CycleTestStrParams s;
    s.fCycle = true;
    s.CycleQuantity = quantity;
    s.NumCycles = 3;
    for (ExtendedParam* p : {&s.ForceMin, &s.ForceMax, &s.ElongMin, &s.ElongMax, &s.StrainMin, &s.StrainMax})
        p->Text = "1";
    s.Parse();
    return s;
}

TEST(CycleTestStrParamsTest, ValidateReportsTheFirstBadFieldOfTheCycledQuantity)
{
    // bad names a limit that is made unparsable. The codes are 1 for a quantity outside 0 to 2, 2
    // for a count outside 1 to 10000, and 3 to 8 for the minimum and maximum of force,
    // displacement and strain.
    struct Case { const char* what; int quantity; int numCycles; ExtendedParam CycleTestStrParams::*bad; int result; };
    for (const Case& c : {
             Case{"good force cycling", 0, 3, nullptr, 0},
             Case{"unknown quantity", 3, 3, nullptr, 1},
             Case{"no quantity", -1, 3, nullptr, 1},
             Case{"no cycles", 0, 0, nullptr, 2},
             Case{"too many cycles", 0, 10001, nullptr, 2},
             Case{"most cycles", 0, 10000, nullptr, 0},
             Case{"force minimum", 0, 3, &CycleTestStrParams::ForceMin, 3},
             Case{"force maximum", 0, 3, &CycleTestStrParams::ForceMax, 4},
             Case{"displacement minimum", 1, 3, &CycleTestStrParams::ElongMin, 5},
             Case{"displacement maximum", 1, 3, &CycleTestStrParams::ElongMax, 6},
             Case{"strain minimum", 2, 3, &CycleTestStrParams::StrainMin, 7},
             Case{"strain maximum", 2, 3, &CycleTestStrParams::StrainMax, 8},
             Case{"another quantity's limit does not matter", 1, 3, &CycleTestStrParams::ForceMin, 0},
         }) {
        CycleTestStrParams s = Cycling(c.quantity);
        s.NumCycles = c.numCycles;
        if (c.bad) {
            (s.*c.bad).Text = "abc";
            s.Parse();
        }
        EXPECT_EQ(s.Validate(), c.result) << c.what;
        // Turning cycling off must hide every error, including the quantity and the count.
        s.fCycle = false;
        EXPECT_EQ(s.Validate(), 0) << c.what << " with cycling off";
    }
}

TEST(CycleTestStrParamsTest, ALowerLimitAboveTheUpperOneIsABadUpperLimit)
{
    struct Case { int quantity; const char* min; const char* max; int result; };
    // A minimum above its maximum is reported with the maximum's code, 4, 6 or 8, even when it is
    // only 0,01 above, as with 5 and 4,99. Equal limits and ordered negative limits pass.
    for (const Case& c : {
             Case{0, "100", "10", 4},
             Case{1, "5", "4,99", 6},
             Case{2, "0,3", "-0,3", 8},
             Case{0, "10", "10", 0},
             Case{0, "-100", "-10", 0},
             Case{2, "0,1", "0,3", 0},
         }) {
        CycleTestStrParams s = Cycling(c.quantity);
        // The rows are indexed by quantity, so pairs[c.quantity] is the cycled pair.
        ExtendedParam* pairs[][2] = {{&s.ForceMin, &s.ForceMax}, {&s.ElongMin, &s.ElongMax}, {&s.StrainMin, &s.StrainMax}};
        pairs[c.quantity][0]->Text = c.min;
        pairs[c.quantity][1]->Text = c.max;
        if (c.quantity != 1)
            s.ElongMin.Text = "50";  // above ElongMax: another quantity's order does not matter
        // Parse only returns true when every text parses, which rules out a parse failure as the
        // cause of the code.
        ASSERT_TRUE(s.Parse()) << c.min << " " << c.max;
        EXPECT_EQ(s.Validate(), c.result) << c.quantity << ": " << c.min << " " << c.max;
    }
}

TEST(CycleTestStrParamsTest, LoadClampsTheCycleCountAndParsesTheLimits)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    struct Case { const char* stored; int numCycles; };
    // The stored count is clamped to 1 to 10000: 0, -5 and an empty text give 1, and 10001 gives
    // 10000.
    for (const Case& c : {Case{"0", 1}, Case{"-5", 1}, Case{"10000", 10000}, Case{"10001", 10000}, Case{"", 1}}) {
        ini.WriteString("CycleTestParams", "NumCycles", c.stored);
        CycleTestStrParams s;
        s.Load(ini);
        EXPECT_EQ(s.NumCycles, c.numCycles) << c.stored;
    }

    ini.WriteBool("CycleTestParams", "fCycle", true);
    ini.WriteInteger("CycleTestParams", "CycleQuantity", 1);
    ini.WriteString("CycleTestParams", "ElongMin", "0,5");
    // Both a comma and a point are read as decimal separators, as the values 0.5 and 12.25 below
    // show.
    ini.WriteString("CycleTestParams", "ElongMax", "12.25");
    CycleTestStrParams s;
    EXPECT_TRUE(s.ForceMin.Text.empty());
    s.Load(ini);
    EXPECT_TRUE(s.fCycle);
    EXPECT_EQ(s.CycleQuantity, 1);
    EXPECT_TRUE(s.ElongMin.Valid);
    EXPECT_EQ(s.ElongMin.Value, 0.5L);
    EXPECT_EQ(s.ElongMax.Value, 12.25L);
    // No ForceMin entry was written, so ForceMin stays invalid after Load.
    EXPECT_FALSE(s.ForceMin.Valid);
    EXPECT_FALSE(s.Parse());  // the empty force and strain texts do not parse
}

TEST(CycleTestStrParamsTest, SaveThenLoadKeepsTheTextsAsTyped)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    CycleTestStrParams s = Cycling(2);
    // The text comes back exactly as typed, trailing zero included, while its value parses to 2.5.
    // The unparsable "x" is saved and loaded as well, and stays invalid.
    s.StrainMax.Text = "2,50";
    s.ForceMax.Text = "x";
    s.Save(ini);
    CycleTestStrParams back;
    back.Load(ini);
    EXPECT_TRUE(back.fCycle);
    EXPECT_EQ(back.CycleQuantity, 2);
    EXPECT_EQ(back.NumCycles, 3);
    EXPECT_EQ(back.StrainMax.Text, "2,50");
    EXPECT_EQ(back.StrainMax.Value, 2.5L);
    EXPECT_EQ(back.ForceMax.Text, "x");
    EXPECT_FALSE(back.ForceMax.Valid);
}

TEST(CycleTestParamsTest, AssignCopiesEveryLimitWithItsFlag)
{
    CycleTestStrParams s = Cycling(0);
    // "x" and the empty text do not parse, so ElongMin and StrainMax arrive with their flags
    // cleared.
    const std::string texts[] = {"-1", "2", "x", "4", "5,5", ""};
    ExtendedParam* slots[] = {&s.ForceMin, &s.ForceMax, &s.ElongMin, &s.ElongMax, &s.StrainMin, &s.StrainMax};
    for (int i = 0; i < 6; ++i)
        slots[i]->Text = texts[i];
    s.Parse();
    CycleTestParams p;
    p.Assign(s);
    EXPECT_TRUE(p.fCycle);
    EXPECT_EQ(p.CycleQuantity, 0);
    EXPECT_EQ(p.NumCycles, 3);
    EXPECT_TRUE(p.ForceMinValid);
    EXPECT_EQ(p.ForceMin, -1);
    EXPECT_TRUE(p.ForceMaxValid);
    EXPECT_EQ(p.ForceMax, 2);
    EXPECT_FALSE(p.ElongMinValid);
    EXPECT_EQ(p.ElongMin, 1);  // an unparsed text keeps the value it had
    EXPECT_TRUE(p.ElongMaxValid);
    EXPECT_EQ(p.ElongMax, 4);
    EXPECT_TRUE(p.StrainMinValid);
    EXPECT_EQ(p.StrainMin, 5.5L);
    EXPECT_FALSE(p.StrainMaxValid);
}

}  // namespace
