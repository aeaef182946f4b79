/*
 * Tests TangentLine, the line y = K x + B carrying a Valid flag, a FirstIndex window start and an
 * Automatic flag. Queries fail on an invalid line, and solving for x also fails on a zero slope,
 * leaving the output unchanged.
 */
#include "foundation/Tangent_line.h"

#include <gtest/gtest.h>

TEST(TangentLine, ThroughTwoPoints)
{
    TangentLine line;
    line.FirstIndex = 3;
    line.Automatic = false;
    // Through (1,5) and (3,9): K = 4 / 2 = 2 and B = 5 - 2 = 3.
    ASSERT_TRUE(line.SetThroughPoints(1, 5, 3, 9));
    EXPECT_TRUE(line.Valid);
    EXPECT_FLOAT_EQ(line.K, 2);
    EXPECT_FLOAT_EQ(line.B, 3);
    EXPECT_EQ(line.FirstIndex, 3);  // the window stays
    EXPECT_FALSE(line.Automatic);

    // Equal x values give no line: Valid drops and K and B reset to 0.
    EXPECT_FALSE(line.SetThroughPoints(2, 1, 2, 7));
    EXPECT_FALSE(line.Valid);
    EXPECT_EQ(line.K, 0);
    EXPECT_EQ(line.B, 0);
}

TEST(TangentLine, QueriesFailOnInvalidLineOrZeroSlope)
{
    float x = 99;
    TangentLine line(2, -4);
    ASSERT_TRUE(line.GetX(x, 0));
    EXPECT_FLOAT_EQ(x, 2);
    float y = 0;
    ASSERT_TRUE(line.GetY(3, y));
    EXPECT_FLOAT_EQ(y, 2);
    float dx = 0;
    ASSERT_TRUE(line.GetXIncrement(dx, 10));
    EXPECT_FLOAT_EQ(dx, 5);

    TangentLine flat(0, 5);
    x = 99;
    EXPECT_FALSE(flat.GetX(x, 0));
    EXPECT_FALSE(flat.GetXIncrement(x, 1));
    EXPECT_EQ(x, 99);

    TangentLine invalid;
    EXPECT_FALSE(invalid.GetY(1, y));
    EXPECT_FALSE(invalid.GetX(x, 1));
    EXPECT_EQ(invalid.FirstIndex, -1);
    EXPECT_TRUE(invalid.Automatic);
}

TEST(TangentLine, RescaleWritesBothOrNeither)
{
    TangentLine line(200, 10);
    // K becomes 200 × 2 / 0.5 = 800 and B becomes 10 × 2 = 20.
    ASSERT_TRUE(line.Rescale(0.5f, 2));
    EXPECT_FLOAT_EQ(line.K, 800);
    EXPECT_FLOAT_EQ(line.B, 20);
    EXPECT_FALSE(line.Rescale(0, 2));
    EXPECT_FLOAT_EQ(line.K, 800);
    EXPECT_FLOAT_EQ(line.B, 20);
    TangentLine invalid;
    EXPECT_FALSE(invalid.Rescale(1, 1));
}

TEST(TangentLine, ShiftAndMoveActWhateverTheFlag)
{
    TangentLine line(2, 1);
    // Shifting by 3 gives B = 1 - 2 × 3 = -5.
    line.ShiftX(3);
    EXPECT_FLOAT_EQ(line.B, -5);
    line.Clear();
    line.K = 4;
    // B = 10 - 4 × 1 = 6, and Valid stays off.
    line.MoveThrough(1, 10);
    EXPECT_FLOAT_EQ(line.B, 6);
    EXPECT_FALSE(line.Valid);
}
