/*
 * Checks TestEndConditionsStrParams, which keeps each end-condition limit as typed text beside its
 * parsed value, along with a flag per limit. Load and Save move flags and texts to the
 * "TestEndConditionsParams" section of an IniFile. Parse turns the texts into values, the Check
 * methods judge those values, and TestEndConditionsParams::Assign copies the parsed values out.
 * The per-type variants use a section named after the current entry of a UserTestTypeList and act
 * according to that entry's TestEndConditionsParamsAction.
 */
#include "drive/Test_end_conditions_str_params.h"

#include "drive/Test_end_conditions_params.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Every field is seeded with a non-default so that Assign must overwrite each one. The expected
// fallbacks are 0 for the four limits and 101, 100, 101, 500 for the two drop percents and their
// times.
void ExpectDefaultValues(const TestEndConditionsStrParams& s)
{
    TestEndConditionsParams p{true, 9, true, 9, true, 9, true, 9, 9, 9, 9, 9};
    p.Assign(s);
    EXPECT_EQ(p.TestEndForce, 0);
    EXPECT_EQ(p.TestEndElong, 0);
    EXPECT_EQ(p.TestEndStrain, 0);
    EXPECT_EQ(p.TestEndTime, 0);
    EXPECT_EQ(p.DynRecessF, 101);
    EXPECT_EQ(p.DynRecessFTime, 100);
    EXPECT_EQ(p.RecessFromMaxF, 101);
    EXPECT_EQ(p.RecessFromMaxFTime, 500);
}

TEST(TestEndConditionsStrParamsTest, SectionWithoutNumbersGivesDefaults)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    // Only the time flag is written, so every text key is missing from the section.
    ini.WriteBool("TestEndConditionsParams", "fTestEndAtTime", true);
    TestEndConditionsStrParams s;
    // Setting a text before Load shows that a key missing from the file clears the text instead of
    // keeping it.
    s.TestEndForce.Text = "5";
    s.Load(&ini);
    EXPECT_TRUE(s.fTestEndAtTime);
    EXPECT_FALSE(s.fTestEndAtForce);
    EXPECT_EQ(s.TestEndForce.Text, "");
    EXPECT_EQ(s.DynRecessF.Text, "");
    ExpectDefaultValues(s);
}

TEST(TestEndConditionsStrParamsTest, TextsThatAreNotNumbersGiveDefaults)
{
    TestEndConditionsStrParams s;
    for (IntParam* slot : {&s.TestEndTime, &s.DynRecessF, &s.DynRecessFTime, &s.RecessFromMaxF, &s.RecessFromMaxFTime})
        slot->Text = "7";
    // A comma is taken as the decimal separator, so "1,5" parses to 1.5.
    s.TestEndForce.Text = "1,5";
    s.Parse();
    EXPECT_EQ(s.TestEndForce.Value, 1.5L);
    EXPECT_EQ(s.RecessFromMaxFTime.Value, 7);
    for (IntParam* slot : {&s.TestEndTime, &s.DynRecessF, &s.DynRecessFTime, &s.RecessFromMaxF, &s.RecessFromMaxFTime})
        slot->Text = "x";
    // Trailing characters, an empty text and a lone "-" all fail to parse. Each failure leaves the
    // field's default value rather than the value parsed before.
    s.TestEndForce.Text = "1,5 N";
    s.TestEndElong.Text = "";
    s.TestEndStrain.Text = "-";
    s.Parse();
    ExpectDefaultValues(s);
    // The force limit falls back to 0, which its check rejects, while the drop percent falls back
    // to 101, which its check accepts.
    EXPECT_FALSE(s.CheckTestEndForce());
    EXPECT_TRUE(s.CheckDynRecessF());  // empty or bad: the check is off, which is acceptable
}

TEST(TestEndConditionsStrParamsTest, SaveWritesTheTypedTextsAndLoadReadsThemBack)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    TestEndConditionsStrParams s;
    s.fTestEndAtForce = true;
    s.TestEndForce.Text = "1,50";
    s.fTestEndAtStrain = true;
    s.TestEndStrain.Text = "0.5";
    s.DynRecessF.Text = "20";
    s.RecessFromMaxFTime.Text = "abc";
    // Save writes the typed texts verbatim, so "1,50" and the unparsable "abc" reach the file
    // unchanged, and flags are stored as "1".
    s.Save(&ini);
    EXPECT_EQ(ini.ReadString("TestEndConditionsParams", "TestEndForce", "?"), "1,50");
    EXPECT_EQ(ini.ReadString("TestEndConditionsParams", "fTestEndAtForce", "?"), "1");
    EXPECT_EQ(ini.ReadString("TestEndConditionsParams", "RecessFromMaxFTime", "?"), "abc");
    // Keys come out in a fixed order: each limit's flag before its text, then the two drop
    // percents, each followed by its time.
    EXPECT_EQ(ini.ReadSection("TestEndConditionsParams"),
              (std::vector<std::string>{"fTestEndAtForce", "TestEndForce", "fTestEndAtElong", "TestEndElong",
                                        "fTestEndAtStrain", "TestEndStrain", "fTestEndAtTime", "TestEndTime",
                                        "DynRecessF", "DynRecessFTime", "RecessFromMaxF", "RecessFromMaxFTime"}));

    TestEndConditionsStrParams loaded;
    loaded.Load(&ini);
    EXPECT_TRUE(loaded.fTestEndAtForce);
    EXPECT_TRUE(loaded.fTestEndAtStrain);
    EXPECT_FALSE(loaded.fTestEndAtElong);
    EXPECT_EQ(loaded.TestEndForce.Text, "1,50");
    EXPECT_EQ(loaded.TestEndForce.Value, 1.5L);
    EXPECT_EQ(loaded.TestEndStrain.Value, 0.5L);
    EXPECT_EQ(loaded.DynRecessF.Value, 20);
    // An unparsable text is kept as typed, while its value takes the default 500.
    EXPECT_EQ(loaded.RecessFromMaxFTime.Text, "abc");
    EXPECT_EQ(loaded.RecessFromMaxFTime.Value, 500);

    // Loading from no file resets the flags to false and the values to their defaults.
    loaded.Load(nullptr);
    EXPECT_FALSE(loaded.fTestEndAtForce);
    ExpectDefaultValues(loaded);
}

TEST(TestEndConditionsStrParamsTest, AcceptableValues)
{
    // percent tells whether the value passes both percent checks; dropTime tells whether it passes
    // both time checks.
    struct Case { int value; bool percent; bool dropTime; };
    // Percents pass from 1 to 101 and fail at 0, 102, 150, 5000, 5100 and -100. Of these values,
    // only 100 and 5000 pass the time checks.
    const Case cases[] = {
        {0, false, false}, {1, true, false}, {101, true, false}, {102, false, false},
        {100, true, true}, {150, false, false}, {5000, false, true}, {5100, false, false}, {-100, false, false},
    };
    for (const Case& c : cases) {
        TestEndConditionsStrParams s;
        s.DynRecessF.Value = s.RecessFromMaxF.Value = c.value;
        s.DynRecessFTime.Value = s.RecessFromMaxFTime.Value = c.value;
        EXPECT_EQ(s.CheckDynRecessF(), c.percent) << c.value;
        EXPECT_EQ(s.CheckRecessFromMaxF(), c.percent) << c.value;
        EXPECT_EQ(s.CheckDynRecessFTime(), c.dropTime) << c.value;
        EXPECT_EQ(s.CheckRecessFromMaxFTime(), c.dropTime) << c.value;
    }
    TestEndConditionsStrParams s;
    s.TestEndTime.Value = 1;
    s.TestEndElong.Value = 0.001L;
    s.TestEndStrain.Value = -1;
    EXPECT_TRUE(s.CheckTestEndTime());
    EXPECT_TRUE(s.CheckTestEndElong());
    EXPECT_FALSE(s.CheckTestEndStrain());
}

class TestEndConditionsForTypeTest : public ::testing::Test {
protected:
    void SetCurrent(const std::string& name, int action)
    {
        // The list is replaced by a single type that becomes current, so the per-type methods see
        // exactly this name and action.
        types.Clear();
        UserTestType3 type;
        type.Name = name;
        type.TestEndConditionsParamsAction = action;
        types.Add(type);
        types.CurrIndex = 0;
    }

    TempDir dir;
    IniFile ini{dir.File("main.ini")};
    UserTestTypeList types;
};

TEST_F(TestEndConditionsForTypeTest, SavedAndLoadedByAction)
{
    TestEndConditionsStrParams typed;
    typed.fTestEndAtElong = true;
    typed.TestEndElong.Text = "12";
    struct Case { int action; bool saveConstants; bool saved; };
    // Action 0 never saves, action 1 saves even without saveConstants, and action 2 saves only
    // when saveConstants is true. The section name is the base section, a space, then the type
    // name.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}, Case{2, true, true}}) {
        ini.Clear();
        SetCurrent("Сталь", c.action);
        typed.SaveForUserTestType(&ini, types, c.saveConstants);
        EXPECT_EQ(ini.SectionExists("TestEndConditionsParams Сталь"), c.saved) << c.action;
    }

    SetCurrent("Сталь", 2);
    typed.SaveForUserTestType(&ini, types, true);
    // Both actions that save also load the type's section back.
    for (int action : {1, 2}) {
        SetCurrent("Сталь", action);
        TestEndConditionsStrParams s;
        s.LoadForUserTestType(&ini, types);
        EXPECT_TRUE(s.fTestEndAtElong);
        EXPECT_EQ(s.TestEndElong.Value, 12);
    }
    // Action 0 leaves the object as it was, so the typed "3" survives the load.
    SetCurrent("Сталь", 0);
    TestEndConditionsStrParams kept;
    kept.TestEndForce.Text = "3";
    kept.LoadForUserTestType(&ini, types);
    EXPECT_EQ(kept.TestEndForce.Text, "3");
}

TEST_F(TestEndConditionsForTypeTest, EmptyTypeNameIsNeitherReadNorWritten)
{
    // A section named with the base name and the trailing space, as an empty type name would
    // produce, is planted to see whether it gets read or overwritten.
    ini.WriteString("TestEndConditionsParams ", "TestEndForce", "9");
    SetCurrent("", 1);
    TestEndConditionsStrParams s;
    s.fTestEndAtForce = true;
    s.TestEndForce.Text = "3";
    s.TestEndForce.Parse();
    s.SaveForUserTestType(&ini, types, true);
    // The planted "9" remains, so nothing was written for the empty name.
    EXPECT_EQ(ini.ReadString("TestEndConditionsParams ", "TestEndForce", ""), "9");
    s.LoadForUserTestType(&ini, types);
    // Loading with an empty name does not read the planted "9". It resets flags, texts and values
    // to their defaults instead.
    EXPECT_FALSE(s.fTestEndAtForce);
    EXPECT_EQ(s.TestEndForce.Text, "");
    ExpectDefaultValues(s);

    // With no current type, the load changes nothing.
    types.CurrIndex = -1;
    s.TestEndForce.Text = "4";
    s.LoadForUserTestType(&ini, types);
    EXPECT_EQ(s.TestEndForce.Text, "4");
}

}
