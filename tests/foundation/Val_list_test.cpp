/*
 * Tests IntValList and ExtendedValList, lists of integers and long doubles that are parsed from
 * and printed to delimited text. Parse clears the list, then appends pieces in order until the
 * first empty or malformed one, keeping the values before it and returning false. An empty text
 * fails and leaves the list empty. ExtendedValList accepts a comma or a point as decimal separator
 * and prints with a comma.
 */
#include <gtest/gtest.h>

#include "foundation/Extended_val_list.h"
#include "foundation/Int_val_list.h"

TEST(IntValList, Parse)
{
    struct Case {
        const char* text;
        bool ok;
        std::vector<int> values;
    };
    const Case cases[] = {
        {" 1 ; 2 ;3 ", true, {1, 2, 3}},
        {"-5", true, {-5}},
        {"1;;2", false, {1}},
        {"1;", false, {1}},
        {";1", false, {}},
        {"", false, {}},
        {"1; ;2", false, {1}},
        {"1;x", false, {1}},
        {"1;2,5", false, {1}},
    };
    for (const Case& c : cases) {
        IntValList list;
        // The 99 must be gone after every Parse, which shows Parse starts from an empty list.
        list.Add(99);
        EXPECT_EQ(list.Parse(c.text, ';'), c.ok) << c.text;
        ASSERT_EQ(list.Count(), static_cast<int>(c.values.size())) << c.text;
        for (int i = 0; i < list.Count(); ++i)
            EXPECT_EQ(list.Get(i, 0), c.values[static_cast<std::size_t>(i)]) << c.text;
    }
}

TEST(IntValList, TextAddAndGet)
{
    IntValList list;
    EXPECT_EQ(list.ToText(';'), "");
    EXPECT_FALSE(list.AddText(""));
    // AddText rejects an empty or fractional text and adds nothing.
    EXPECT_FALSE(list.AddText("1.5"));
    EXPECT_TRUE(list.AddText("10"));
    EXPECT_TRUE(list.Add(-3));
    EXPECT_EQ(list.ToText(';'), "10;-3");
    // Get returns the given default for any index outside 0..Count-1.
    EXPECT_EQ(list.Get(-1, 7), 7);
    EXPECT_EQ(list.Get(2, 7), 7);
    EXPECT_EQ(list.Get(1, 7), -3);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ExtendedValList, ParseAndText)
{
    ExtendedValList list;
    EXPECT_TRUE(list.Parse("0,5;1.25", ';'));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(0, 0), 0.5L);
    EXPECT_EQ(list.Get(1, 0), 1.25L);
    EXPECT_EQ(list.ToText(';'), "0,5;1,25");
    EXPECT_TRUE(list.Add(1234567.0L));
    // Large values print in exponent form with six significant digits: 1234567 becomes 1,23457E06.
    EXPECT_EQ(list.ToText(' '), "0,5 1,25 1,23457E06");

    // Parsing stops at x, so only 1,5 is kept.
    EXPECT_FALSE(list.Parse("1,5;x;2", ';'));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Parse("1,5;", ';'));
    EXPECT_FALSE(list.Parse("", ';'));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Get(0, 2.5L), 2.5L);
    EXPECT_FALSE(list.AddText(""));
    // A text with both separators is not a number.
    EXPECT_FALSE(list.AddText("1,5.2"));
}
