/*
 * These tests check which chart view codes ChartViewList offers for a test type and a second
 * argument, given either as an int or as two bools. They also check the lookups that map positions
 * to codes, fall back to a default, fill a string list and name a code.
 */
#include "foundation/Chart_view_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/String_list.h"

namespace {

// Copies the codes into a vector so that EXPECT_EQ can compare them with a brace list and print
// both sides on failure.
std::vector<int> Codes(const ChartViewList& list)
{
    return {list.GetCodes().begin(), list.GetCodes().end()};
}

}  // namespace

// For type 0, the int arguments -1, 0 and 4 all give the short list {0, 2, 4}, and only 2 adds the
// other six codes. Among the bool forms, (true, true) drops code 3, and the forms starting with
// false keep the short list. Type 38 has codes of its own, and 14 is missing only with -1.
TEST(ChartViewList, OfferedViewsByTestAndStrain)
{
    const int tension = 0;
    // (list) -> codes
    const struct {
        ChartViewList list;
        std::vector<int> codes;
    } cases[] = {
        {ChartViewList(tension, -1), {0, 2, 4}},
        {ChartViewList(tension, 0), {0, 2, 4}},
        {ChartViewList(tension, 2), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {ChartViewList(tension, 4), {0, 2, 4}},
        {ChartViewList(tension, true, true), {0, 1, 2, 4, 5, 6, 7, 8}},
        {ChartViewList(tension, false, true), {0, 2, 4}},
        {ChartViewList(tension, true, false), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {ChartViewList(38, 1), {10, 11, 12, 2, 13, 14}},
        {ChartViewList(38, -1), {10, 11, 12, 2, 13}},
        {ChartViewList(38, true, true), {10, 11, 12, 2, 13, 14}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Codes(cases[i].list), cases[i].codes) << i;
}

TEST(ChartViewList, PositionsCodesAndFallback)
{
    const ChartViewList plain(0, -1);
    // Position 3 is past the end of the three-code list, so the result is -1, as it is for -1.
    EXPECT_EQ(plain.GetCode(3), -1);
    EXPECT_EQ(plain.GetCode(-1), -1);
    EXPECT_EQ(plain.GetCode(2), 4);
    EXPECT_EQ(plain.IndexOf(3), -1);
    EXPECT_EQ(plain.IndexOf(4), 2);
    // Validate returns a code unchanged when the list holds it, and otherwise returns the list's
    // first code. Code 7 is absent from {0, 2, 4}, so the result is 0. Type 38 starts at code 10,
    // so 0 maps to 10.
    EXPECT_EQ(plain.Validate(7), 0);
    EXPECT_EQ(plain.Validate(2), 2);
    EXPECT_EQ(ChartViewList(38, -1).Validate(0), 10);

    StringList items{"old", "items", "here", "and", "more"};
    // The five old items are replaced entirely by six names, one per code, in code order: code 2
    // yields "P(t)" between "KQ(f)" and "f(t)".
    ChartViewList(38, 3).FillStrings(&items);
    EXPECT_EQ(items.Items(), (std::vector<std::string>{"P(f)", "σ(f)", "KQ(f)", "P(t)", "f(t)", "D(t)"}));
    // A null target is accepted; the only requirement here is that the call returns.
    plain.FillStrings(nullptr);

    // GetName is static and takes a code, not a position. Codes outside 0 to 14 give an empty
    // string.
    EXPECT_EQ(ChartViewList::GetName(3), "P(L),P(l)");
    EXPECT_EQ(ChartViewList::GetName(9), "σ(√e)");
    EXPECT_EQ(ChartViewList::GetName(15), "");
    EXPECT_EQ(ChartViewList::GetName(-1), "");
}
