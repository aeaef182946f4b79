/*
 * Tests Shift parsing, validation and duration, and ShiftList ordering by begin time, lookup of
 * the shift for a time of day, the Fill* text lists, and loading and saving through an ini with a
 * count limit. MakeShift sets the texts and then calls Parse, which has to run before Validate,
 * DurationText or insertion can see parsed times. The ShiftListTest fixture comes from
 * TempIniTest, which supplies the path and IniWith used by the load and save tests.
 */
#include "foundation/Shift_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/Temp_ini_test.h"

namespace {

// Parse is called last, since the parsed begin and end are derived from the texts set just before
// it.
Shift MakeShift(const std::string& name, const std::string& begin, const std::string& end)
{
    Shift s;
    s.Name = name;
    s.BeginText = begin;
    s.EndText = end;
    s.Parse();
    return s;
}

std::vector<std::string> Names(const ShiftList& list)
{
    StringList names;
    list.FillNames(&names);
    return names.Items();
}

class ShiftListTest : public TempIniTest {};

}

TEST(Shift, ValidateAndDuration)
{
    struct Case {
        const char* name;
        const char* begin;
        const char* end;
        int validate;
        const char* duration;
    };
    // Validate gives 0 when valid, 1 for an empty name, 2 for a name with "/" or a leading ".", 3
    // for an unparsed begin such as 24:00 or 08:60, and 4 for an empty end. The duration wraps
    // past midnight (22:00 to 06:00 is 08:00), is 00:00 for equal times, and is empty when either
    // time is unparsed.
    const Case cases[] = {
        {"Ночная", "22:00", "06:00", 0, "08:00"},
        {"Утренняя", "08:00", "16:00", 0, "08:00"},
        {"Вечерняя", "16:00", "00:30", 0, "08:30"},
        {"Сутки", "08:00", "08:00", 0, "00:00"},
        {"A", "8:05", "17:50", 0, "09:45"},
        {"", "08:00", "16:00", 1, "08:00"},
        {"A/B", "08:00", "16:00", 2, "08:00"},
        {".A", "08:00", "16:00", 2, "08:00"},
        {"A", "24:00", "16:00", 3, ""},
        {"A", "08:00", "", 4, ""},
        {"A", "08:60", "x", 3, ""},
    };
    for (const Case& c : cases) {
        const Shift s = MakeShift(c.name, c.begin, c.end);
        EXPECT_EQ(s.Validate(), c.validate) << c.name << " " << c.begin << " " << c.end;
        EXPECT_EQ(s.DurationText(), c.duration) << c.name << " " << c.begin << " " << c.end;
    }
}

TEST(ShiftList, InsertOrdersByBeginWithUnparsedLast)
{
    ShiftList list;
    struct Case {
        const char* name;
        const char* begin;
        int position;
    };
    // Insert returns the new position. Shifts are ordered by begin, and an equal begin goes behind
    // the existing one ("утро 2" at 1). Unparsed begins go last in insertion order, so "плохая"
    // lands at 5, behind "без начала".
    const Case cases[] = {
        {"без начала", "", 0}, {"вечер", "16:00", 0}, {"утро", "08:00", 0},
        {"утро 2", "08:00", 1}, {"ночь", "00:30", 0}, {"плохая", "25:00", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Insert(MakeShift(c.name, c.begin, "")), c.position) << c.name;
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ночь", "утро", "утро 2", "вечер", "без начала", "плохая"}));
    // Valid indices are 0 to Count-1; with 6 shifts, 6 and -1 are refused.
    EXPECT_FALSE(list.Delete(6));
    EXPECT_FALSE(list.Delete(-1));
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.At(0)->Name, "утро");
}

TEST(ShiftList, FindShiftByTimeOfDay)
{
    ShiftList list;
    list.Insert(MakeShift("Утренняя", "08:00", "16:00"));
    list.Insert(MakeShift("Вечерняя", "16:00", "00:30"));
    list.Insert(MakeShift("Ночная", "00:30", "08:00"));
    // A shift without a parsed begin takes no part in the lookup.
    list.Insert(MakeShift("Неверная", "x", "y"));
    const double day = 46003;  // a working day of 2025
    struct Case {
        int hour;
        int minute;
        const char* name;
        bool previousDay;
    };
    const Case cases[] = {
        {12, 0, "Утренняя", false}, {23, 59, "Вечерняя", false}, {0, 10, "Вечерняя", true},
        {0, 30, "Ночная", false},   {8, 0, "Утренняя", false},   {7, 59, "Ночная", false},
        {0, 0, "Вечерняя", true},   {16, 0, "Вечерняя", false},
    };
    for (const Case& c : cases) {
        // The time is a fraction of a day; 12:00 is 720/1440 = 0.5. It is tried alone and also
        // added to a whole day number, so only the fraction must decide the result.
        const double time = (c.hour * 60 + c.minute) / 1440.0;
        for (const double dateTime : {time, day + time}) {
            std::string name = "?";
            // Preset to the opposite of the expected value, so the test sees that FindShift writes
            // it.
            bool previousDay = !c.previousDay;
            EXPECT_TRUE(list.FindShift(dateTime, name, previousDay)) << dateTime;
            EXPECT_EQ(name, c.name) << dateTime;
            EXPECT_EQ(previousDay, c.previousDay) << dateTime;
        }
    }
}

TEST(ShiftList, FindShiftWithoutParsedBegins)
{
    ShiftList list;
    std::string name = "unchanged";
    bool previousDay = false;
    // An empty list, or one holding only unparsed begins, finds nothing and leaves the name
    // untouched.
    EXPECT_FALSE(list.FindShift(0.5, name, previousDay));
    list.Insert(MakeShift("A", "", "08:00"));
    EXPECT_FALSE(list.FindShift(0.5, name, previousDay));
    EXPECT_EQ(name, "unchanged");
    // Of equal latest begins the first one answers before every begin.
    list.Insert(MakeShift("B", "10:00", ""));
    list.Insert(MakeShift("C", "10:00", ""));
    // 0.25 is 06:00, before every begin, so the first of the two latest begins answers, for the
    // previous day. At 0.5 (12:00), C answers instead.
    EXPECT_TRUE(list.FindShift(0.25, name, previousDay));
    EXPECT_EQ(name, "B");
    EXPECT_TRUE(previousDay);
    EXPECT_TRUE(list.FindShift(0.5, name, previousDay));
    EXPECT_EQ(name, "C");
    EXPECT_FALSE(previousDay);
}

TEST(ShiftList, FillTextsWithOptionalFirstLine)
{
    ShiftList list;
    list.Insert(MakeShift("Ночная", "22:00", "06:00"));
    list.Insert(MakeShift("Дневная", "08:00", "x"));
    StringList lines{"old"};
    // Each Fill call replaces the target's content ("old" disappears), lists shifts in begin
    // order, and puts a given first line at the top.
    list.FillBegins(&lines, std::string("Начало"));
    EXPECT_EQ(lines.Items(), (std::vector<std::string>{"Начало", "08:00", "22:00"}));
    list.FillEnds(&lines);
    EXPECT_EQ(lines.Items(), (std::vector<std::string>{"x", "06:00"}));
    // An empty string still adds an empty first line. Дневная's duration is empty because its end
    // "x" is unparsed.
    list.FillDurations(&lines, std::string());
    EXPECT_EQ(lines.Items(), (std::vector<std::string>{"", "", "08:00"}));
    list.FillNames(nullptr);
}

TEST_F(ShiftListTest, LoadNormalizesSortsAndLimitsTheCount)
{
    // Load accepts loose times such as "8:5" and " 16 : 0", writes them back as 08:05 and 16:00,
    // sorts by begin, and puts the empty entry last.
    IniFile ini = IniWith("[ShiftList]\nGroupByShift=1\nCount=4\n"
                          "Name0=Вечерняя\nBegin0=16:00\nEnd0=0:30\n"
                          "Name1=Утренняя\nBegin1=8:5\nEnd1= 16 : 0\n"
                          "Name2=\nBegin2=\nEnd2=\n"
                          "Name3=Ночная\nBegin3=0:30\nEnd3=8:00\n");
    ShiftList list;
    list.Load(ini, "ShiftList");
    EXPECT_TRUE(list.GroupByShift);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Ночная", "Утренняя", "Вечерняя", ""}));
    StringList lines;
    list.FillBegins(&lines);
    EXPECT_EQ(lines.Items(), (std::vector<std::string>{"00:30", "08:05", "16:00", ""}));
    list.FillEnds(&lines);
    EXPECT_EQ(lines.Items(), (std::vector<std::string>{"08:00", "16:00", "00:30", ""}));
    EXPECT_TRUE(list.At(1)->BeginValid);
    EXPECT_FALSE(list.At(3)->BeginValid);

    struct Case {
        int count;
        int loaded;
    };
    // With 120 names present, a count of 150 loads 100 shifts, and a zero or negative count loads
    // none; GroupByShift is read each time.
    const Case cases[] = {{150, 100}, {0, 0}, {-5, 0}, {3, 3}};
    for (const Case& c : cases) {
        std::string text = "[ShiftList]\nGroupByShift=1\nCount=" + std::to_string(c.count) + "\n";
        for (int i = 0; i < 120; ++i)
            text += "Name" + std::to_string(i) + "=S" + std::to_string(i) + "\n";
        IniFile many = IniWith(text);
        list.Load(many, "ShiftList");
        EXPECT_EQ(list.Count(), c.loaded) << c.count;
        EXPECT_TRUE(list.GroupByShift) << c.count;
    }
}

TEST_F(ShiftListTest, SaveWritesTheListInOrderAndReloadsEqual)
{
    ShiftList list;
    list.GroupByShift = true;
    list.Insert(MakeShift("Вечерняя", "16:00", "00:30"));
    list.Insert(MakeShift("Утренняя", "08:00", "16:00"));
    list.Insert(MakeShift("Черновик", "утро", ""));
    {
        IniFile ini(path);
        list.Save(ini, "ShiftList");
        ASSERT_TRUE(ini.UpdateFile());
    }
    IniFile ini(path);
    // Save writes the shifts in list order, so Утренняя comes before Вечерняя. An unparsed begin
    // such as "утро" is written as its text.
    EXPECT_EQ(ini.ReadSectionValues("ShiftList"),
              (std::vector<std::string>{"GroupByShift=1", "Count=3", "Name0=Утренняя", "Begin0=08:00", "End0=16:00",
                                        "Name1=Вечерняя", "Begin1=16:00", "End1=00:30", "Name2=Черновик",
                                        "Begin2=утро", "End2="}));
    ShiftList loaded;
    loaded.Load(ini, "ShiftList");
    EXPECT_TRUE(loaded.GroupByShift);
    EXPECT_EQ(Names(loaded), Names(list));
    StringList before;
    StringList after;
    list.FillDurations(&before);
    loaded.FillDurations(&after);
    EXPECT_EQ(after, before);
}

TEST_F(ShiftListTest, AFullListRefusesWhatALoadWouldNotReadBack)
{
    ShiftList list;
    for (int i = 0; i < ShiftList::MaxCount; ++i)
        ASSERT_EQ(list.Insert(MakeShift("С" + std::to_string(i), "08:00", "16:00")), i);
    EXPECT_EQ(list.Insert(MakeShift("Лишняя", "07:00", "08:00")), -1);
    EXPECT_EQ(list.Count(), ShiftList::MaxCount);
    {
        IniFile ini(path);
        list.Save(ini, "ShiftList");
        ASSERT_TRUE(ini.UpdateFile());
    }
    ShiftList loaded;
    loaded.Load(IniFile(path), "ShiftList");
    EXPECT_EQ(Names(loaded), Names(list));
}
