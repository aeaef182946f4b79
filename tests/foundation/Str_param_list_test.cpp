/*
 * Exercises StrParamList, a string list with a separate current index. It appends entries under
 * optional empty and duplicate rules, edits entries by index and copies them into a StringList. It
 * also loads and saves itself as an ini section holding a count key, a current index key and one
 * numbered key per entry. The fixture writes raw sections so the loader can be fed oversized
 * counts, out-of-range indices and missing keys.
 */
#include "foundation/Str_param_list.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

namespace {

// Gathers the entries through CopyToStrings into a fresh StringList, so whole lists can be
// compared as one value.
StringList Entries(const StrParamList& list)
{
    StringList lines;
    list.CopyToStrings(&lines, true);
    return lines;
}

StrParamList ListOf(std::initializer_list<const char*> texts)
{
    StrParamList list;
    for (const char* t : texts)
        list.Append(t);
    return list;
}

}  // namespace

TEST(StrParamList, AddFollowsTheEmptyAndDuplicateRules)
{
    struct Case {
        const char* text;
        bool allowEmpty;
        bool allowDuplicates;
        int result;
    };
    // Each case starts from two entries: a result of 2 is the new entry's index, and -1 is a
    // refusal that leaves the count at 2. The duplicate check compares case-sensitively and
    // without trimming.
    const Case cases[] = {
        {"", false, false, -1},
        {"", true, false, 2},
        {"Сталь", false, false, -1},
        {"Сталь", false, true, 2},
        {"сталь", false, false, 2},  // letter case counts
        {"Сталь ", false, false, 2},  // no trimming
        {"Медь", false, false, 2},
    };
    for (const Case& c : cases) {
        StrParamList list = ListOf({"Сталь", "Алюминий"});
        EXPECT_EQ(list.Add(c.text, c.allowEmpty, c.allowDuplicates), c.result) << c.text;
        EXPECT_EQ(list.Count(), c.result < 0 ? 2 : 3) << c.text;
    }
}

TEST(StrParamList, AddAllJudgesAgainstTheGrowingList)
{
    StrParamList series;
    series.Add("Б", false, false);
    series.Add("", false, false);
    series.Add("А", false, false);
    // Each candidate is judged against the list as it grows, so the second В is refused because
    // the first one was just added, and both empties are refused.
    series.AddAll(ListOf({"А", "В", "", "В", "Г"}), false, false);
    EXPECT_EQ(Entries(series), (StringList{"Б", "А", "В", "Г"}));

    StrParamList all = ListOf({"x"});
    all.AddAll(ListOf({"x", "", "y", "y"}), true, true);
    EXPECT_EQ(Entries(all), (StringList{"x", "x", "", "y", "y"}));

    StrParamList self = ListOf({"a", "b"});
    // Appending the list to itself copies only the two entries it held at the start, giving four
    // rather than growing without end.
    self.AddAll(self, true, true);
    EXPECT_EQ(Entries(self), (StringList{"a", "b", "a", "b"}));
}

TEST(StrParamList, EditingByIndex)
{
    StrParamList list = ListOf({"a", "b", "c"});
    // CurrIndex is a plain field that RemoveAt and Clear never adjust.
    list.CurrIndex = 2;
    EXPECT_EQ(list.IndexOf("b"), 1);
    EXPECT_EQ(list.IndexOf("B"), -1);
    EXPECT_TRUE(list.Contains("c"));
    EXPECT_FALSE(list.SetAt(3, "x"));
    EXPECT_FALSE(list.SetAt(-1, "x"));
    EXPECT_TRUE(list.SetAt(1, "B"));
    EXPECT_FALSE(list.RemoveAt(3));
    EXPECT_EQ(Entries(list), (StringList{"a", "B", "c"}));
    EXPECT_TRUE(list.RemoveAt(0));
    EXPECT_EQ(Entries(list), (StringList{"B", "c"}));
    EXPECT_EQ(list.CurrIndex, 2);  // the owner's business
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CurrIndex, 2);

    StrParamList one = ListOf({"only"});
    EXPECT_TRUE(one.RemoveAt(0));
    EXPECT_EQ(one.Count(), 0);
}

TEST(StrParamList, FillStringsOffersOneEmptyLineForAnEmptyList)
{
    struct Case {
        std::initializer_list<const char*> entries;
        bool clearFirst;
        bool noEmptyLine;
        StringList expected;
    };
    // An empty list with clearing yields one empty line unless noEmptyLine is set. Without
    // clearing, the old line stays and no empty line is added even when the list is empty.
    const Case cases[] = {
        {{}, true, false, {""}},
        {{}, true, true, {}},
        {{"a", "b"}, true, false, {"a", "b"}},
        {{}, false, false, {"old"}},
        {{"a"}, false, true, {"old", "a"}},
    };
    for (const Case& c : cases) {
        StringList lines{"old"};
        ListOf(c.entries).FillStrings(&lines, c.clearFirst, c.noEmptyLine);
        EXPECT_EQ(lines, c.expected);
    }
    // A null target is accepted by both copying methods.
    ListOf({"a"}).FillStrings(nullptr, true, false);
    ListOf({"a"}).CopyToStrings(nullptr, true);
}

class StrParamListIni : public ::testing::Test {
protected:
    TempDir dir;
    IniFile ini{dir.File("main.ini")};
    const std::string section = "Параметры образца. Материал";

    // Writes a raw section with the count key, the current index key and keys 0..keys-1 holding
    // e0, e1 and so on, so the count and the keys can be made to disagree.
    void Store(int count, int current, int keys)
    {
        ini.WriteInteger(section, "Количество", count);
        ini.WriteInteger(section, "Текущий индекс", current);
        for (int i = 0; i < keys; ++i)
            ini.WriteString(section, std::to_string(i), "e" + std::to_string(i));
    }
};

TEST_F(StrParamListIni, LoadReadsAtMostAHundredEntries)
{
    // With a stored count of 150, loading keeps only e0..e99. The stored index 120 lies outside
    // those 100 entries, so it becomes -1, and saving then writes a count of 100.
    Store(150, 120, 150);
    StrParamList list;
    list.Load(ini, section);
    ASSERT_EQ(list.Count(), 100);
    EXPECT_EQ(list.IndexOf("e99"), 99);
    EXPECT_FALSE(list.Contains("e100"));
    EXPECT_EQ(list.CurrIndex, -1);
    list.Save(ini, section);
    EXPECT_EQ(ini.ReadInteger(section, "Количество", 0), 100);
}

TEST_F(StrParamListIni, CurrentIndexOutsideTheEntriesBecomesNone)
{
    struct Case {
        int stored;
        int loaded;
    };
    // With three entries, stored indices 0..2 survive, while 3, 5 and a negative index become -1.
    const Case cases[] = {{5, -1}, {3, -1}, {2, 2}, {0, 0}, {-7, -1}};
    for (const Case& c : cases) {
        Store(3, c.stored, 3);
        StrParamList list;
        list.Load(ini, section);
        EXPECT_EQ(list.Count(), 3);
        EXPECT_EQ(list.CurrIndex, c.loaded) << c.stored;
    }
}

TEST_F(StrParamListIni, MissingKeysAndCounts)
{
    Store(3, 1, 3);
    // A missing entry key reads as an empty entry in its slot, so the entries after it keep their
    // positions.
    ini.DeleteKey(section, "1");
    StrParamList list;
    list.Load(ini, section);
    EXPECT_EQ(Entries(list), (StringList{"e0", "", "e2"}));

    // Without entries the current index is not read and the list empties.
    Store(0, 1, 0);
    // Setting 4 first shows that the loader leaves the field exactly as it found it.
    list.CurrIndex = 4;
    list.Load(ini, section);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CurrIndex, 4);

    StrParamList missing = ListOf({"a"});
    // An absent section acts like a zero count and drops the old entry.
    missing.Load(ini, "Нет такой секции");
    EXPECT_EQ(missing.Count(), 0);
}

TEST_F(StrParamListIni, SaveLeavesTheKeysOfALongerListAndLoadIgnoresThem)
{
    // Five old keys come before a two-entry save. The save rewrites the count, the index and keys
    // 0 and 1 but leaves key 4, and loading stops at the new count, so e4 never returns.
    Store(5, 4, 5);
    StrParamList list = ListOf({"Иванов", ""});
    list.CurrIndex = 0;
    list.Save(ini, section);
    ASSERT_TRUE(ini.UpdateFile());

    IniFile reread(ini.FileName());
    EXPECT_EQ(reread.ReadInteger(section, "Количество", -1), 2);
    EXPECT_EQ(reread.ReadInteger(section, "Текущий индекс", -1), 0);
    EXPECT_EQ(reread.ReadString(section, "0", "?"), "Иванов");
    EXPECT_EQ(reread.ReadString(section, "4", "?"), "e4");
    StrParamList loaded;
    loaded.Load(reread, section);
    EXPECT_EQ(Entries(loaded), (StringList{"Иванов", ""}));
    EXPECT_EQ(loaded.CurrIndex, 0);
}

TEST(StrParamList, SectionsOfTheRememberedLists)
{
    // Indices 0 and 12 fall outside the named sections and give an empty name.
    EXPECT_EQ(StrParamList::SectionName(1), "Параметры образца. Наименование продукции");
    EXPECT_EQ(StrParamList::SectionName(5), "Параметры образца. Марка материала");
    EXPECT_EQ(StrParamList::SectionName(11), "Описание. Заключение");
    EXPECT_EQ(StrParamList::SectionName(0), "");
    EXPECT_EQ(StrParamList::SectionName(12), "");
}
