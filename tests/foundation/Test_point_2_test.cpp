/*
 * Checks the TestPoint_2 record: operator== compares all four fields, while SameValues ignores the
 * first. GetTime(10) turns tick 4000000000 into 40000000, and TestPoint_4::GetTime(100) turns 2.5
 * into 0.25. Assign copies into a TestPoint_4, and Clear zeroes both types.
 */
#include "foundation/Test_point_2.h"

#include <gtest/gtest.h>

TEST(TestPoint2, EqualityAndSameValues)
{
    // Each case changes one field of base; a different first field breaks equality but not
    // SameValues.
    const TestPoint_2 base{7, 1.5f, 2.5f, 0.25f};
    struct Case { TestPoint_2 other; bool equal; bool same; };
    const Case cases[] = {
        {{7, 1.5f, 2.5f, 0.25f}, true, true},
        {{8, 1.5f, 2.5f, 0.25f}, false, true},
        {{7, 1.6f, 2.5f, 0.25f}, false, false},
        {{7, 1.5f, 2.6f, 0.25f}, false, false},
        {{7, 1.5f, 2.5f, 0.3f}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base == c.other, c.equal);
        EXPECT_EQ(base.SameValues(c.other), c.same);
    }
}

TEST(TestPoint2, TimeClearAndAssign)
{
    TestPoint_2 p{4000000000u, 1, 2, 3};
    EXPECT_NEAR(static_cast<double>(p.GetTime(10)), 40000000.0, 1e-6); // a tick above 2^31 stays positive
    TestPoint_4 q;
    q.Assign(p);
    // Assign carries the unsigned tick into the double Tick without wrapping.
    EXPECT_EQ(q.Tick, 4000000000.0);
    EXPECT_EQ(q.Strain, 3.0f);
    q.Tick = 2.5;
    EXPECT_NEAR(static_cast<double>(q.GetTime(100)), 0.25, 1e-15);
    p.Clear();
    EXPECT_EQ(p, TestPoint_2());
    q.Clear();
    EXPECT_EQ(q.Tick, 0.0);
    EXPECT_EQ(q.Force, 0.0f);
}
