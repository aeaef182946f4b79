/*
 * Checks TestResultNumList, a list of ints for grid rows in which -1 marks a row without a test:
 * indexed reads, lookup, range maxima and appending.
 */
#include "results/statistics/Test_result_num_list.h"

#include <gtest/gtest.h>

namespace {

// Rows of a series grid: title, three tests, a statistics row, a fourth test.
TestResultNumList NumRows()
{
    TestResultNumList rows;
    rows.Add(-1);
    rows.Add(0);
    rows.Add(2);
    rows.Add(1);
    // Adds -1 twice; the counts 0 and -3 on the next two lines add nothing, so NumRows holds -1,
    // 0, 2, 1, -1, -1, 3.
    rows.AddRepeated(-1, 2);
    rows.AddRepeated(9, 0);
    rows.AddRepeated(9, -3);
    rows.Add(3);
    return rows;
}

}  // namespace

TEST(TestResultNumList, GetAndIndexOf)
{
    const TestResultNumList rows = NumRows();
    EXPECT_EQ(rows.GetCount(), 7);
    // The out-of-range indices -1 and 7 read as -1, the same as the -1 rows themselves.
    const int gets[][2] = {{-1, -1}, {0, -1}, {1, 0}, {2, 2}, {6, 3}, {7, -1}};
    for (const auto& g : gets)
        EXPECT_EQ(rows.Get(g[0]), g[1]) << g[0];
    // IndexOf gives the first position of a value; -1 is stored at index 0, yet it is reported as
    // missing.
    const int indexes[][2] = {{-1, -1}, {0, 1}, {2, 2}, {3, 6}, {5, -1}};
    for (const auto& i : indexes)
        EXPECT_EQ(rows.IndexOf(i[0]), i[1]) << i[0];
}

TEST(TestResultNumList, MaximaInARange)
{
    const TestResultNumList rows = NumRows();
    // first, last, limit, MaxInRange, MaxInRangeBelow
    const int cases[][5] = {{0, 6, 3, 3, 2},   {0, 3, 2, 2, 1},   {2, 2, 2, 2, -1}, {4, 5, 9, -1, -1},
                            {7, 20, 9, -1, -1}, {-5, 0, 9, -1, -1}, {3, 1, 9, -1, -1}, {-5, 1, 9, 0, 0}};
    // Ranges are clipped to 0..6, and an empty or reversed range gives -1, so -5..1 reads 0..1 and
    // gives 0. The Below variant takes the largest value under the limit: 0..6 below 3 gives 2.
    for (const auto& c : cases) {
        EXPECT_EQ(rows.MaxInRange(c[0], c[1]), c[3]) << c[0] << ".." << c[1];
        EXPECT_EQ(rows.MaxInRangeBelow(c[0], c[1], c[2]), c[4]) << c[0] << ".." << c[1] << " < " << c[2];
    }
}

TEST(TestResultNumList, AddAllAppendsInOrder)
{
    TestResultNumList a;
    a.Add(4);
    TestResultNumList b = NumRows();
    a.AddAll(b);
    EXPECT_EQ(a.GetCount(), 8);
    EXPECT_EQ(a.Get(0), 4);
    EXPECT_EQ(a.Get(7), 3);
    EXPECT_EQ(b.GetCount(), 7);
    // Appending a list to itself doubles it, from 8 to 16.
    a.AddAll(a);
    EXPECT_EQ(a.GetCount(), 16);
    a.Clear();
    EXPECT_EQ(a.Get(0), -1);
}
