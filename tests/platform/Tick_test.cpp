/*
 * Checks elapsed-tick arithmetic when a manual 32-bit tick counter wraps past zero during a sleep.
 */
#include "platform/Tick.h"

#include <gtest/gtest.h>

TEST(Tick, ElapsedSurvivesCounterWrap)
{
    ManualTickSource clock(0xFFFFFFF0u);
    SetTickSource(&clock);
    uint32_t start = GetTickCount32();
    SleepMs(40);
    // 0xFFFFFFF0 plus 40 (0x28) wraps to 0x18.
    EXPECT_EQ(GetTickCount32(), 0x18u);
    EXPECT_EQ(TicksSince(start, GetTickCount32()), 40u);
    SetTickSource(nullptr);
}
