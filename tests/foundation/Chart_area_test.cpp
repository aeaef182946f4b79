#include "foundation/Chart_area.h"

#include <gtest/gtest.h>

TEST(ChartArea, TrapezoidsCountAsPositiveArea)
{
    ChartArea area;
    EXPECT_TRUE(area.IsEmpty());
    area.AddPoint(0, 0);
    EXPECT_TRUE(area.IsEmpty());
    area.AddPoint(2, 10);   // 10
    EXPECT_FALSE(area.IsEmpty());
    area.AddPoint(4, 10);   // 20
    area.AddPoint(3, 10);   // a step back adds 10 more
    area.AddPoint(5, -10);  // |0 * 2 * 0.5| = 0
    EXPECT_FLOAT_EQ(area.GetArea(), 40);
    area.Reset();
    EXPECT_TRUE(area.IsEmpty());
    EXPECT_EQ(area.GetArea(), 0);
}

TEST(ChartArea, SignedTrapezoidsTakeAStepBackOff)
{
    // The polyline of the test above: 10 + 20 - 10 + 0 = 20, where every trapezoid taken as
    // positive gives 40. Reset keeps the rule: the step back alone, (10 + 10) x (3 - 4) / 2 = -10.
    ChartArea area(ChartArea::Rule::Signed);
    area.AddPoint(0, 0);
    area.AddPoint(2, 10);
    area.AddPoint(4, 10);
    area.AddPoint(3, 10);
    area.AddPoint(5, -10);
    EXPECT_FLOAT_EQ(area.GetArea(), 20);
    area.Reset();
    EXPECT_TRUE(area.IsEmpty());
    area.AddPoint(4, 10);
    area.AddPoint(3, 10);
    EXPECT_FLOAT_EQ(area.GetArea(), -10);
}

TEST(ChartArea, MillionsOfSmallTrapezoidsDoNotDrift)
{
    // Two million unit steps under a force of 0.1: the work of a long creep test in small pieces.
    ChartArea area;
    for (int i = 0; i <= 2000000; ++i)
        area.AddPoint(static_cast<float>(i), 0.1f);
    EXPECT_NEAR(area.GetArea(), 200000.0f, 0.5f);
}
