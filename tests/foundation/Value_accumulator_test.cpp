#include "foundation/Value_accumulator.h"

#include <gtest/gtest.h>

TEST(ValueAccumulatorAddMany, AddsNEqualValuesAtOnce)
{
    ValueAccumulator acc;
    acc.AddMany(2, 3);
    EXPECT_EQ(acc.Count, 3u);
    EXPECT_EQ(acc.Sum, 6);
    EXPECT_EQ(acc.Min, 2);
    EXPECT_EQ(acc.Max, 2);
    acc.AddMany(9, 0);  // nothing
    EXPECT_EQ(acc.Count, 3u);
    EXPECT_EQ(acc.Max, 2);
    acc.AddMany(-1, 1);
    EXPECT_EQ(acc.Min, -1);
    EXPECT_EQ(acc.Mean(), 5.0f / 4);

    // A multi-day hold at one force: 4 × 10^9 samples of 1000.1 N summed in one step each way.
    ValueAccumulator hold;
    hold.AddMany(1000.1f, 2'000'000'000u);
    hold.AddMany(1000.1f, 2'000'000'000u);
    EXPECT_EQ(hold.Count, 4'000'000'000u);
    EXPECT_EQ(hold.Mean(), 1000.1f);
}
