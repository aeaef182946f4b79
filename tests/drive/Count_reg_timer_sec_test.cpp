/*
 * Checks CountRegTimerSec, which adds up time from 16-bit sample ticks. Start takes the limit in
 * seconds, the start tick, the sample period and the longest step that still counts. Each Update
 * adds the tick difference times the period when that product is within the step. IsReached turns
 * true once the total meets the limit.
 */
#include "drive/procedures/Count_reg_timer_sec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One scenario: the limit and start tick given to Start, the ticks passed to Update, and the
// expected total and reached flag.
struct TimerCase {
    const char* what;
    int limit;
    uint16_t startTick;
    std::vector<uint16_t> ticks;
    long double elapsedMs;
    bool reached;
};

TEST(CountRegTimerSecTest, CountsSampleStepsOfAtMostTheMaxStep)
{
    // Period 100 ms, max step 500 ms.
    for (const TimerCase& c : {
             // Ticks 6 and 12 come 600 ms apart, above the 500 ms step, so only 12 to 13 adds 100
             // ms. 65530 to 65535, and across the wrap to 4, are 5 periods each, 1000 ms in all.
             TimerCase{"ten steps make a second", 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1000, true},
             TimerCase{"below the limit", 2, 0, {5, 10, 15}, 1500, false},
             TimerCase{"a step of five periods counts", 1, 0, {5, 10}, 1000, true},
             TimerCase{"a gap of six periods adds nothing", 1, 0, {6, 12, 13}, 100, false},
             TimerCase{"the counter wraps", 1, 65530, {65535, 4}, 1000, true},
             TimerCase{"limit 0 is reached at the first update", 0, 7, {7}, 0, true},
             TimerCase{"a repeated tick adds nothing", 1, 3, {3, 3, 3}, 0, false},
         }) {
        CountRegTimerSec timer;
        timer.Start(c.limit, c.startTick, 100, 500);
        for (uint16_t t : c.ticks)
            timer.Update(t);
        EXPECT_EQ(timer.ElapsedMs(), c.elapsedMs) << c.what;
        EXPECT_EQ(timer.IsReached(), c.reached) << c.what;
    }
}

TEST(CountRegTimerSecTest, MillisecondsCarryIntoSecondsAndReachedStays)
{
    CountRegTimerSec timer;
    // The limit is reached only at 2100 ms, the first total of at least 2 s. The new Start then
    // clears both the total and the flag.
    timer.Start(2, 0, 300, 1500);
    timer.Update(3);  // 900 ms
    EXPECT_EQ(timer.ElapsedMs(), 900);
    timer.Update(5);  // +600: 1 s 500 ms
    EXPECT_EQ(timer.ElapsedMs(), 1500);
    timer.Update(7);  // +600: 2 s 100 ms
    EXPECT_EQ(timer.ElapsedMs(), 2100);
    EXPECT_TRUE(timer.IsReached());
    timer.Start(5, 7, 300, 1500);
    EXPECT_FALSE(timer.IsReached());
    EXPECT_EQ(timer.ElapsedMs(), 0);
}

TEST(CountRegTimerSecTest, CountsNothingUntilStartedOrAfterStop)
{
    CountRegTimerSec timer;
    // An Update before Start counts nothing, and after Stop the step 12 to 14 is ignored, leaving
    // 2 × 100 = 200 ms.
    timer.Update(10);
    EXPECT_EQ(timer.ElapsedMs(), 0);
    EXPECT_FALSE(timer.IsReached());
    timer.Start(1, 10, 100, 500);
    timer.Update(12);
    timer.Stop();
    timer.Update(14);
    EXPECT_EQ(timer.ElapsedMs(), 200);
}

}  // namespace
