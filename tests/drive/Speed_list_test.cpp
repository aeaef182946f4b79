/*
 * Tests of SpeedList, an ascending list of unique speeds kept as shown with a decimal comma.
 * AddValue and AddText return 1 when a speed is added, 0 for a duplicate, -1 for input that is not
 * a number, and -2 below the limit set by SetMinSpeed. The Remove calls return 1 when a speed is
 * removed, 0 when it is absent and -1 for input that is not a number. Speeds convert to and from a
 * semicolon-separated text, string lists and an ini section of Count and S<i> keys.
 */
#include "drive/Speed_list.h"

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SpeedListTest, KeepsValuesAscendingAndUnique)
{
    SpeedList list;
    EXPECT_EQ(list.AddValue(10), 1);
    EXPECT_EQ(list.AddValue(5), 1);
    EXPECT_EQ(list.AddValue(20), 1);
    EXPECT_EQ(list.AddValue(5), 0);
    EXPECT_EQ(list.AddValue(std::numeric_limits<long double>::quiet_NaN()), -1);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ValueAt(0), 5);
    EXPECT_EQ(list.ValueAt(2), 20);
    // An index out of range gives value 0 and an empty text.
    EXPECT_EQ(list.ValueAt(3), 0);
    EXPECT_EQ(list.TextAt(-1), "");
    EXPECT_EQ(list.RemoveValue(10), 1);
    EXPECT_EQ(list.RemoveValue(10), 0);
    // With 10 removed, 20 moves to index 1.
    EXPECT_EQ(list.IndexOfValue(20), 1);
}

TEST(SpeedListTest, LowerLimitRefusesSmallerSpeeds)
{
    SpeedList list;
    // Without SetMinSpeed a negative speed is accepted.
    EXPECT_EQ(list.AddValue(-1), 1);
    list.Clear();
    list.SetMinSpeed(0);
    EXPECT_EQ(list.AddValue(-1), -2);
    EXPECT_EQ(list.AddValue(0), 1);
    EXPECT_EQ(list.AddText("-0,5"), -2);
}

TEST(SpeedListTest, TextsAreStoredAsShown)
{
    SpeedList list;
    EXPECT_EQ(list.AddText("12,3456789"), 1);
    // A text is rounded to six significant digits before it is stored. The dotted "12.3456789"
    // therefore rounds to the same value and counts as a duplicate.
    EXPECT_EQ(list.TextAt(0), "12,3457");
    EXPECT_EQ(list.IndexOfText("12,3457"), 0);
    EXPECT_EQ(list.AddText("12.3456789"), 0);
    EXPECT_EQ(list.AddText("abc"), -1);
    EXPECT_EQ(list.IndexOfText("abc"), -1);
    EXPECT_EQ(list.RemoveText(""), -1);
    EXPECT_EQ(list.RemoveText("12,3457"), 1);
}

TEST(SpeedListTest, NeighboursOfASpeed)
{
    SpeedList list;
    for (long double v : {5.0L, 10.0L, 20.0L})
        list.AddValue(v);
    struct Case { long double x; int above; int below; };
    // IndexAbove gives the first index with a value strictly above x, and IndexBelow the last
    // strictly below. Each gives -1 when there is none, as for 20 above and 5 below.
    for (const Case& c : {Case{20, -1, 1}, Case{7, 1, 0}, Case{5, 1, -1}, Case{12, 2, 1}, Case{1, 0, -1},
                          Case{25, -1, 2}}) {
        EXPECT_EQ(list.IndexAbove(c.x), c.above) << static_cast<double>(c.x);
        EXPECT_EQ(list.IndexBelow(c.x), c.below) << static_cast<double>(c.x);
    }
}

TEST(SpeedListTest, FromTextStopsAtTheFirstBadEntry)
{
    struct Case { const char* text; std::vector<long double> values; };
    // FromText first clears the list, so the 99 is gone, and trims spaces around entries. An empty
    // or non-numeric entry ends the reading, so 30 is never added in the first two cases. In
    // "3;3;-1" neither the repeated 3 nor the -1 below the limit is added.
    for (const Case& c : {Case{"20;5;;30", {5, 20}}, Case{"20;x;30", {20}}, Case{" 2,5 ; 1.5 ;10", {1.5L, 2.5L, 10}},
                          Case{"", {}}, Case{"3;3;-1", {3}}}) {
        SpeedList list;
        list.SetMinSpeed(0);
        list.AddValue(99);
        list.FromText(c.text);
        ASSERT_EQ(list.Count(), static_cast<int>(c.values.size())) << c.text;
        for (int i = 0; i < list.Count(); ++i)
            EXPECT_EQ(list.ValueAt(i), c.values[i]) << c.text;
    }
}

// Speeds read from a series text are kept as the list shows them, like typed ones.
TEST(SpeedListTest, FromTextKeepsSpeedsAsShown)
{
    SpeedList list;
    // 1,2345678 and 1,2345679 both round to 1,23457, so the second is a duplicate, yet reading
    // goes on to 12,3456789.
    list.FromText("1,2345678;1,2345679;12,3456789");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOfText("1,23457"), 0);
    EXPECT_EQ(list.IndexOfText(list.TextAt(1)), 1);
    EXPECT_EQ(list.ToText(), "1,23457;12,3457");
    SpeedList typed;
    typed.AddText("12,3456789");
    EXPECT_EQ(list.ValueAt(1), typed.ValueAt(0));
}

TEST(SpeedListTest, TextsOfTheList)
{
    SpeedList list;
    for (long double v : {0.5L, 2.0L, 100.0L})
        list.AddValue(v);
    // Speeds are joined by ";" with trailing zeros dropped, so 2 is written as "2".
    EXPECT_EQ(list.ToText(), "0,5;2;100");
    StringList strings{"old"};
    list.ToStrings(strings);
    EXPECT_EQ(strings, (StringList{"0,5", "2", "100"}));
    // Each speed is multiplied by 0.1 before it is formatted.
    list.ToStringsScaled(strings, 0.1L);
    EXPECT_EQ(strings, (StringList{"0,05", "0,2", "10"}));
}

TEST(SpeedListTest, LoadsAndSavesItsSection)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    ini.WriteInteger("Speed", "Count", 5);
    ini.WriteString("Speed", "S0", "10");
    ini.WriteString("Speed", "S1", "2,5");
    ini.WriteString("Speed", "S2", "x");
    ini.WriteString("Speed", "S3", "10");
    ini.WriteString("Speed", "S4", "-1");
    // "x" is not a number, the second "10" is a duplicate, and -1 is below the limit 0, so only 10
    // and 2.5 are kept and Load returns false.
    SpeedList list;
    list.SetMinSpeed(0);
    EXPECT_FALSE(list.Load(ini, "Speed"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ValueAt(0), 2.5L);

    list.Save(ini, "Saved");
    EXPECT_EQ(ini.ReadInteger("Saved", "Count", -1), 2);
    EXPECT_EQ(ini.ReadString("Saved", "S0", ""), "2,5");
    EXPECT_EQ(ini.ReadString("Saved", "S1", ""), "10");
    SpeedList back;
    EXPECT_TRUE(back.Load(ini, "Saved"));
    EXPECT_EQ(back.ToText(), "2,5;10");
}

TEST(SpeedListTest, LoadReadsAtMostOneHundredSpeeds)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    ini.WriteInteger("Speed", "Count", 150);
    for (int i = 0; i < 150; ++i)
        ini.WriteString("Speed", "S" + std::to_string(i), std::to_string(i + 1));
    SpeedList list;
    EXPECT_TRUE(list.Load(ini, "Speed"));
    EXPECT_EQ(list.Count(), 100);
    // Count is capped at 100 reads, and a negative Count clears the list.
    ini.WriteInteger("Speed", "Count", -3);
    EXPECT_TRUE(list.Load(ini, "Speed"));
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
