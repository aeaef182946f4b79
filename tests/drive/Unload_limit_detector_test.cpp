/*
 * For update periods from 0 to 1000, this test checks the number of updates UnloadLimitDetector
 * takes to reach its limit with samples of 20 after Start(0, 10, period). It also checks how long
 * checking stays open with samples of 50 after Start(100, 10, period). Each case builds three
 * fresh detectors, so no state is carried from one check to the next.
 */
#include "drive/Unload_limit_detector.h"

#include <gtest/gtest.h>

namespace {

TEST(UnloadLimitDetectorTest, WindowsByUpdatePeriod)
{
    // The window shrinks as the period grows, and needed is 60% of it. Periods up to 10 give a
    // window of 100 needing 60, period 11 gives 50 needing 30, and 101 and above give 5 needing 3.
    // farSide drops from 2 to 1 only past period 200.
    struct Case { int period; int checkWindow; int needed; int farSide; };
    const Case cases[] = {
        {0, 100, 60, 25}, {10, 100, 60, 25}, {11, 50, 30, 15}, {20, 50, 30, 15}, {40, 25, 15, 8},
        {100, 10, 6, 4}, {101, 5, 3, 2}, {200, 5, 3, 2}, {201, 5, 3, 1}, {1000, 5, 3, 1},
    };
    for (const Case& c : cases) {
        UnloadLimitDetector far;
        far.Start(0, 10, c.period);
        int n = 0;
        // The cap of 1000 updates ends the loop if the limit is never reached, and the count then
        // fails the farSide comparison.
        while (!far.IsLimitReached() && n < 1000) {
            far.Update(20);
            ++n;
        }
        EXPECT_EQ(n, c.farSide) << c.period;

        // every sample of the window qualifies: checking ends with the window
        UnloadLimitDetector all;
        all.Start(100, 10, c.period);
        for (int i = 0; i < c.checkWindow; ++i) {
            EXPECT_TRUE(all.IsChecking()) << c.period;
            all.Update(50);
        }
        EXPECT_FALSE(all.IsChecking()) << c.period;

        // one qualifying sample short of the need: checking goes on for good
        UnloadLimitDetector few;
        few.Start(100, 10, c.period);
        for (int i = 0; i < c.checkWindow; ++i)
            few.Update(i < c.needed - 1 ? 50 : 150);
        // After the window has closed with too few qualifying samples, one more qualifying sample
        // does not end checking either.
        few.Update(50);
        EXPECT_TRUE(few.IsChecking()) << c.period;
    }
}

}
