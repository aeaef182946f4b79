/*
 * Checks that ChartArea adds the absolute area of each trapezoid between successive points, so a
 * step back in x still adds area, and that Reset empties it.
 */
#include "series/Chart_area.h"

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
