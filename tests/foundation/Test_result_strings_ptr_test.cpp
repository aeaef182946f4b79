/*
 * TestResultStringsPtr maps a test type id to a calculation kind and holds, for some kinds, a set
 * of slots that can be bound to StringList columns. ForCalcKind returns the set for a kind, or
 * null for kinds without one. Writers such as AddText and AddEmptyRow reach only the slots bound
 * in the set of the current TestTypeId's kind. With TestTypeId at -1 nothing is bound, and they do
 * nothing.
 */
#include "foundation/Test_result_strings_ptr.h"

#include <gtest/gtest.h>

TEST(TestResultStringsPtr, FreshAggregateHasNoSet)
{
    TestResultStringsPtr columns;
    EXPECT_EQ(columns.TestTypeId, -1);
    EXPECT_TRUE(columns.IsNoneBound());
    columns.AddEmptyRow();  // nothing to write to, nothing happens
    columns.ClearLists();
}

TEST(TestResultStringsPtr, KindsWithoutSeriesTableHaveNoSet)
{
    for (int kind : {1, 2, 5, 7, 12, 31, 32, 33, -1, 41})
        EXPECT_EQ(TestResultStringsPtr().ForCalcKind(kind), nullptr) << kind;
    // Kind and slot count of each set present; a Bind at or past the count is ignored, as the next
    // test shows with slot 51.
    const std::pair<int, int> slots[] = {{0, 31}, {3, 5}, {8, 51}, {25, 38}, {27, 4}, {37, 20}, {40, 20}};
    TestResultStringsPtr columns;
    for (const auto& [kind, count] : slots) {
        ASSERT_NE(columns.ForCalcKind(kind), nullptr) << kind;
        EXPECT_EQ(columns.ForCalcKind(kind)->SlotCount(), count) << kind;
    }
}

TEST(TestResultStringsPtr, WritersReachOnlyTheBoundSlotsOfTheTestTypesKind)
{
    StringList number, value, other;
    TestResultStringsPtr columns;
    columns.TestTypeId = 8;  // calculation kind 8
    columns.ForCalcKind(8)->Bind(0, &number);
    columns.ForCalcKind(8)->Bind(3, &value);
    columns.ForCalcKind(8)->Bind(51, &other);  // beyond the set: ignored
    columns.ForCalcKind(0)->Bind(3, &other);
    EXPECT_FALSE(columns.IsNoneBound());
    columns.AddText("x");
    columns.AddEmptyRow();
    EXPECT_EQ(number, (StringList{"x", ""}));
    EXPECT_EQ(value, (StringList{"x", ""}));
    EXPECT_TRUE(other.IsEmpty());
    columns.ClearLists();
    EXPECT_TRUE(number.IsEmpty());
}

// A binding in kind 40's set counts for IsNoneBound only once TestTypeId selects that kind.
TEST(TestResultStringsPtr, SpringKindsHaveSetsOfTheirOwn)
{
    StringList list;
    TestResultStringsPtr columns;
    columns.TestTypeId = 97;  // kind 37
    columns.ForCalcKind(40)->Bind(0, &list);
    EXPECT_TRUE(columns.IsNoneBound());
    columns.TestTypeId = 96;  // kind 40
    EXPECT_FALSE(columns.IsNoneBound());
}
