/*
 * Checks the speed range list and its ini storage: the bounds of SpeedRange::IsValid, a list that
 * keeps names unique and sorted by their bytes, a current range that follows removals, and Save
 * and Load under the SpeedRange section. That section holds Count and CurrRange plus indexed Name,
 * RangeK, SpeedK, MaxSpeed, UseOwnSpeedList and SpeedList keys. Each run builds its files through
 * IniFile in a TempDir, either written out with UpdateFile or read back from the same object.
 */
#include "drive/Speed_range_list.h"

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Sets only the name and the two factors, both 1 by default, so a bare Range(name) passes IsValid;
// every other field keeps SpeedRange's own default.
SpeedRange Range(const std::string& name, long double rangeK = 1, long double speedK = 1)
{
    SpeedRange r;
    r.Name = name;
    r.RangeK = rangeK;
    r.SpeedK = speedK;
    return r;
}

TEST(SpeedRangeTest, ValidityBounds)
{
    struct Case { long double rangeK, speedK; bool own; bool valid; };
    // The cases mark the bounds. RangeK 0.0001 and SpeedK 10000 pass, while SpeedK 10001, SpeedK 0
    // and a negative RangeK fail. A RangeK of 0 passes only with UseOwnSpeedList set, and that
    // flag does not rescue a zero SpeedK.
    for (const Case& c : {Case{1, 1, false, true}, Case{0.0001L, 10000, false, true}, Case{0, 1, false, false},
                          Case{0, 1, true, true}, Case{1, 0, true, false}, Case{1, 10001, false, false},
                          Case{-1, 1, false, false}}) {
        SpeedRange r = Range("a", c.rangeK, c.speedK);
        r.UseOwnSpeedList = c.own;
        EXPECT_EQ(r.IsValid(), c.valid) << static_cast<double>(c.rangeK) << " " << static_cast<double>(c.speedK);
    }
}

TEST(SpeedRangeListTest, OrderedByNameBytes)
{
    SpeedRangeList list;
    EXPECT_TRUE(list.Add(Range("b")));
    EXPECT_TRUE(list.Add(Range("a")));
    EXPECT_TRUE(list.Add(Range("B")));
    EXPECT_TRUE(list.Add(Range("я")));
    EXPECT_TRUE(list.Add(Range("ё")));
    EXPECT_TRUE(list.Add(Range("А")));
    // A second "a" is refused whatever its factors, and the first one stays: Find still sees
    // RangeK 1, not 5.
    EXPECT_FALSE(list.Add(Range("a", 5)));
    StringList names;
    list.NamesToStrings(&names);
    // Windows-1251 order: Latin, then "ё" (0xB8) before the Cyrillic alphabet (0xC0..0xFF).
    EXPECT_EQ(names, (StringList{"B", "a", "b", "ё", "А", "я"}));
    EXPECT_EQ(list.Find("a")->RangeK, 1);
    list.NamesToStrings(nullptr);
}

// The file drops blanks at the ends of a name: a range whose name differs from another's only
// there would vanish at the next start.
TEST(SpeedRangeListTest, NamesDifferingOnlyInBlanksAtTheirEndsAreOne)
{
    SpeedRangeList list;
    EXPECT_TRUE(list.Add(Range(" Быстрый\t", 2)));
    // Add stores the name with its end blanks removed, so looking up the bare word finds it at
    // index 0.
    EXPECT_EQ(list.IndexOf("Быстрый"), 0);
    for (const char* name : {"Быстрый ", " Быстрый", "Быстрый\t"})
        EXPECT_FALSE(list.Add(Range(name, 3))) << '"' << name << '"';
    // Names are compared case by case, so the lower-case spelling is a separate range.
    EXPECT_TRUE(list.Add(Range("быстрый", 4)));
    EXPECT_TRUE(list.SetCurrent("Быстрый"));

    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    list.Save(ini);
    // UpdateFile puts the data on disk, so the second IniFile reads the saved file rather than the
    // first object's memory.
    ASSERT_TRUE(ini.UpdateFile());
    IniFile again(dir.File("k.ini"));
    SpeedRangeList back;
    back.Load(again);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Find("Быстрый")->RangeK, 2);
    EXPECT_EQ(back.GetCurrentName(), "Быстрый");
}

TEST(SpeedRangeListTest, CurrentRange)
{
    SpeedRangeList list;
    list.Add(Range("x"));
    list.Add(Range("y", 2));
    EXPECT_EQ(list.GetCurrentRange(), nullptr);
    EXPECT_FALSE(list.SetCurrent("z"));
    EXPECT_TRUE(list.SetCurrent("y"));
    EXPECT_EQ(list.GetCurrentName(), "y");
    EXPECT_EQ(list.GetCurrentIndex(), 1);
    EXPECT_EQ(list.GetCurrentRange()->RangeK, 2);
    EXPECT_FALSE(list.Remove("z"));
    // Removing another range keeps the current one; removing the current range clears it.
    EXPECT_TRUE(list.Remove("x"));
    EXPECT_EQ(list.GetCurrentName(), "y");
    EXPECT_TRUE(list.Remove("y"));
    EXPECT_EQ(list.GetCurrentName(), "");
    EXPECT_EQ(list.GetCurrentRange(), nullptr);
    EXPECT_EQ(list.GetCurrentIndex(), -1);
}

TEST(SpeedRangeListTest, LoadSkipsUnreadableRanges)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    const char* s = "SpeedRange";
    ini.WriteString(s, "CurrRange", "fast");
    ini.WriteInteger(s, "Count", 6);
    struct Entry { const char* name; const char* rangeK; const char* speedK; const char* maxSpeed; };
    // Only two of the six entries load. The empty name, the unparsable RangeK "x" and the empty
    // SpeedK are skipped. The last "fast" repeats a name, so the first one, with its comma decimal
    // "2,5", is the one kept.
    const Entry entries[] = {{"fast", "2,5", "0.5", "300"}, {"", "1", "1", "1"}, {"bad", "x", "1", "1"},
                             {"nospeedk", "1", "", "1"},     {"zero", "1", "1", "0"}, {"fast", "9", "9", "9"}};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        ini.WriteString(s, "Name" + n, entries[i].name);
        ini.WriteString(s, "RangeK" + n, entries[i].rangeK);
        ini.WriteString(s, "SpeedK" + n, entries[i].speedK);
        ini.WriteString(s, "MaxSpeed" + n, entries[i].maxSpeed);
    }
    ini.WriteBool(s, "UseOwnSpeedList0", true);
    ini.WriteString(s, "SpeedList0", "1;2;3");

    SpeedRangeList list;
    list.Load(ini);
    StringList names;
    list.NamesToStrings(&names);
    EXPECT_EQ(names, (StringList{"fast", "zero"}));
    const SpeedRange* fast = list.GetCurrentRange();
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->RangeK, 2.5L);
    EXPECT_EQ(fast->SpeedK, 0.5L);
    EXPECT_TRUE(fast->UseOwnSpeedList);
    EXPECT_EQ(fast->SpeedList, "1;2;3");
    // No MaxSpeedOn key is written: the flag follows from MaxSpeed, on for 300 and off for the 0
    // of "zero".
    EXPECT_TRUE(fast->MaxSpeedOn);
    EXPECT_EQ(fast->MaxSpeed, 300);
    EXPECT_FALSE(list.Find("zero")->MaxSpeedOn);
}

TEST(SpeedRangeListTest, LoadReadsAtMostTenRangesAndForgetsAnUnknownCurrent)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    ini.WriteString("SpeedRange", "CurrRange", "r14");
    ini.WriteInteger("SpeedRange", "Count", 15);
    for (int i = 0; i < 15; ++i) {
        const std::string n = std::to_string(i);
        ini.WriteString("SpeedRange", "Name" + n, "r" + n);
        ini.WriteString("SpeedRange", "RangeK" + n, "1");
        ini.WriteString("SpeedRange", "SpeedK" + n, "1");
    }
    SpeedRangeList list;
    list.Load(ini);
    // Count 15 is cut to 10, and CurrRange "r14" is not among them, so no range becomes current.
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list.GetCurrentName(), "");
    // A negative count loads nothing, and this second Load keeps none of the ten loaded before.
    ini.WriteInteger("SpeedRange", "Count", -3);
    list.Load(ini);
    EXPECT_EQ(list.Count(), 0);
}

TEST(SpeedRangeListTest, SaveWritesEveryRangeAndLoadsBack)
{
    SpeedRangeList list;
    SpeedRange a = Range("a", 0.123456789L, 2);
    a.MaxSpeedOn = false;
    a.MaxSpeed = 0;
    SpeedRange b = Range("b", 3, 0.25L);
    b.UseOwnSpeedList = true;
    b.SpeedList = "5;50";
    b.MaxSpeedOn = true;
    b.MaxSpeed = 120;
    // b is added first, yet Save writes in list order, so a goes to index 0 and b to index 1.
    list.Add(b);
    list.Add(a);
    list.SetCurrent("b");

    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    list.Save(ini);
    EXPECT_EQ(ini.ReadString("SpeedRange", "CurrRange", ""), "b");
    EXPECT_EQ(ini.ReadInteger("SpeedRange", "Count", 0), 2);
    EXPECT_EQ(ini.ReadString("SpeedRange", "Name0", ""), "a");
    // Factors are written with a comma decimal and six significant digits, so 0.123456789 becomes
    // "0,123457".
    EXPECT_EQ(ini.ReadString("SpeedRange", "RangeK0", ""), "0,123457");
    // MaxSpeed is written as its number even when the flag is off; Load below reads 0 back as off
    // and 120 as on.
    EXPECT_EQ(ini.ReadString("SpeedRange", "MaxSpeed0", ""), "0");
    EXPECT_EQ(ini.ReadString("SpeedRange", "SpeedK1", ""), "0,25");
    EXPECT_EQ(ini.ReadString("SpeedRange", "SpeedList1", ""), "5;50");
    EXPECT_TRUE(ini.ReadBool("SpeedRange", "UseOwnSpeedList1", false));

    SpeedRangeList back;
    back.Load(ini);
    ASSERT_NE(back.GetCurrentRange(), nullptr);
    EXPECT_EQ(back.GetCurrentRange()->MaxSpeed, 120);
    EXPECT_TRUE(back.GetCurrentRange()->MaxSpeedOn);
    EXPECT_FALSE(back.Find("a")->MaxSpeedOn);
}

} // namespace
