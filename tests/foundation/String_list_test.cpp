/*
 * Tests StringList: Add returns the new index and Insert past the end appends. Delete ignores
 * out-of-range indices, and IndexOf matches whole strings regardless of case, Cyrillic included.
 * Text joins lines with CRLF, SetText splits on CRLF, LF or CR, and Sort orders by Windows-1251
 * bytes.
 */
#include "foundation/String_list.h"

#include <gtest/gtest.h>

TEST(StringList, AddInsertDeleteKeepOrder)
{
    StringList list;
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("d"), 1);
    list.Insert(0, "a");
    list.Insert(2, "c");
    list.Insert(99, "e");
    EXPECT_EQ(list, (StringList{"a", "b", "c", "d", "e"}));
    list.Delete(1);
    list.Delete(-1);
    list.Delete(4);
    EXPECT_EQ(list, (StringList{"a", "c", "d", "e"}));
    list[0] = "z";
    EXPECT_EQ(list[0], "z");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexOfIgnoresLetterCaseIncludingCyrillic)
{
    const StringList list{"Force", "Сила", "Ёлка", "ёлка"};
    EXPECT_EQ(list.IndexOf("FORCE"), 0);
    EXPECT_EQ(list.IndexOf("СИЛА"), 1);
    EXPECT_EQ(list.IndexOf("сила"), 1);
    EXPECT_EQ(list.IndexOf("ЁЛКА"), 2);
    EXPECT_EQ(list.IndexOf("Сил"), -1);
    EXPECT_EQ(list.IndexOf(""), -1);
}

TEST(StringList, TextJoinsAndSplitsLines)
{
    StringList list{"one", "", "three"};
    EXPECT_EQ(list.Text(), "one\r\n\r\nthree");

    struct Case {
        const char* text;
        StringList lines;
    };
    // A trailing line break yields a final empty line, and empty text yields no lines at all.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n", {"a", ""}},
        {"\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        list.SetText(c.text);
        EXPECT_EQ(list, c.lines) << testing::PrintToString(std::string(c.text));
        // Text always joins with CRLF, so the mixed-ending input is the one case that does not
        // round-trip.
        EXPECT_EQ(list.Text(), c.text == std::string("a\nb\rc") ? "a\r\nb\r\nc" : c.text);
    }
}

TEST(StringList, SortsByWindows1251Bytes)
{
    // In Windows-1251 "Ё" (A8) comes before "А" (C0) and "ё" (B8) before "а" (E0),
    // while in UTF-8 both Ё and ё sort after every letter А..Я.
    StringList list{"б", "ё", "а", "Б", "Ё", "A", "а"};
    list.Sort();
    EXPECT_EQ(list, (StringList{"A", "Ё", "ё", "Б", "а", "а", "б"}));
}
