/*
 * Checks that a TestResultListCursor walks a TestResultList on its own position. Two BaseStatData
 * sources nest their walks over one list, and neither walk nor the list's own First moves the
 * other. Excluded tests are skipped. It also checks that the cursor returns null on an empty list,
 * past the end, after the list shrinks and with no list.
 */
#include "results/statistics/Test_result_list_cursor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "results/statistics/Base_stat_data.h"
#include "results/statistics/Test_result_list.h"

namespace {

TestResult_2 Named(const std::string& name, bool excluded = false)
{
    TestResult_2 t;
    t.FileName = name;
    t.Excluded = excluded;
    return t;
}

// The number in the file name as the value.
class NumberSource : public BaseStatData {
public:
    using BaseStatData::BaseStatData;
    bool GetValue(const TestResult_2& test, float& value, int) const override
    {
        // The value is std::stof of the file name, so "3" gives 3.0, and every test reports a
        // value.
        value = std::stof(test.FileName);
        return true;
    }
};

TEST(TestResultListCursor, WalksSideBySideWithoutMovingEachOther)
{
    TestResultList list;
    for (const char* name : {"1", "2", "3"})
        list.Add(Named(name, std::string(name) == "2"));
    NumberSource outer(&list, 0);
    NumberSource inner(&list, 0);
    std::vector<float> pairs;
    float a = 0;
    for (bool more = outer.GetFirst(a); more; more = outer.GetNext(a)) {
        float b = 0;
        for (bool in = inner.GetFirst(b); in; in = inner.GetNext(b))
            pairs.push_back(a * 10 + b);
        list.First();  // the list's own walk moves nothing either
    }
    // The excluded test 2 is skipped by both walks.
    EXPECT_EQ(pairs, (std::vector<float>{11, 13, 31, 33}));
}

TEST(TestResultListCursor, EndsAtTheEndAndWhenTheListChangesLength)
{
    TestResultList list;
    TestResultListCursor cursor(&list);
    EXPECT_EQ(cursor.First(), nullptr);
    EXPECT_EQ(cursor.Next(), nullptr);
    list.Add(Named("a"));
    list.Add(Named("b"));
    ASSERT_NE(cursor.First(), nullptr);
    EXPECT_EQ(cursor.Next()->FileName, "b");
    EXPECT_EQ(cursor.Index(), 1);
    EXPECT_EQ(cursor.Next(), nullptr);
    EXPECT_EQ(cursor.Next(), nullptr);
    EXPECT_EQ(cursor.First()->FileName, "a");
    list.Delete(1);
    // After the delete only one test remains, so stepping on from index 0 finds nothing.
    EXPECT_EQ(cursor.Next(), nullptr);  // a stale position is never read
    TestResultListCursor none(nullptr);
    EXPECT_EQ(none.First(), nullptr);
}

}  // namespace
