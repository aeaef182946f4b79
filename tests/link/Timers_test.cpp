/*
 * Checks the tick-based timers and the masked discrete inputs against a tick count driven by hand.
 * The fixture installs its ManualTickSource, starting at 1000, as the tick source before each test
 * and removes it after. Every Delay and SystemTimer in those tests therefore sees time move only
 * through ticks.Advance and ticks.Set. The input tests use no ticks and run without the fixture.
 */
#include "link/Delay.h"
#include "link/Discrete_input.h"
#include "link/Discrete_inputs.h"
#include "link/System_timer.h"

#include <gtest/gtest.h>

#include "platform/Tick.h"

namespace {

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override { SetTickSource(&ticks); }
    void TearDown() override { SetTickSource(nullptr); }

    ManualTickSource ticks{1000};
};

TEST_F(TimersTest, DelayNeverStartedIsElapsed)
{
    Delay delay;
    // A Delay that was never started counts as elapsed, and so does one that was stopped. One
    // started for 100 ms turns elapsed exactly on the 100th tick, not the 99th.
    EXPECT_TRUE(delay.IsElapsed());
    delay.Start(100);
    ticks.Advance(99);
    EXPECT_FALSE(delay.IsElapsed());
    ticks.Advance(1);
    EXPECT_TRUE(delay.IsElapsed());
    delay.Start(100);
    delay.Stop();
    EXPECT_TRUE(delay.IsElapsed());
}

TEST_F(TimersTest, DelayAcrossTheTickWrap)
{
    // 0xFFFFFF00 plus 256 wraps to 0, so a 500 ms delay started here has 500 − 256 = 244 ms left
    // after the wrap: it is still running at 243 and elapsed at 244.
    ticks.Set(0xFFFFFFFFu - 255);  // 256 ms before the count wraps to 0
    Delay delay;
    delay.Start(500);
    ticks.Set(243);
    EXPECT_FALSE(delay.IsElapsed());
    ticks.Set(244);
    EXPECT_TRUE(delay.IsElapsed());
}

TEST_F(TimersTest, NegativeDelayIsElapsedAtOnce)
{
    Delay delay;
    delay.Start(-5);
    EXPECT_TRUE(delay.IsElapsed());
}

TEST_F(TimersTest, SystemTimer)
{
    SystemTimer timer;
    EXPECT_TRUE(timer.IsElapsed());
    EXPECT_EQ(timer.GetLength(), 0u);
    // Set with false stores the length without starting, so the timer stays elapsed but reports
    // 1000; Restart later reuses that stored length.
    timer.Set(false, 1000);
    EXPECT_TRUE(timer.IsElapsed());
    EXPECT_EQ(timer.GetLength(), 1000u);
    timer.Start(1000);
    ticks.Advance(999);
    EXPECT_FALSE(timer.IsElapsed());
    timer.Restart();
    ticks.Advance(999);
    EXPECT_FALSE(timer.IsElapsed());
    ticks.Advance(1);
    EXPECT_TRUE(timer.IsElapsed());
    // Restarted at 0xFFFFFF00 with the stored 1000 ms, the timer elapses at 1000 − 256 = 744,
    // which is 0x2E8.
    ticks.Set(0xFFFFFF00u);
    timer.Restart();
    ticks.Set(0x2E7);
    EXPECT_FALSE(timer.IsElapsed());
    ticks.Set(0x2E8);
    EXPECT_TRUE(timer.IsElapsed());
}

TEST(DiscreteInputTest, MaskedChanges)
{
    DiscreteInput input(0x0100);
    EXPECT_FALSE(input.IsValid());
    EXPECT_FALSE(input.IsOn());
    EXPECT_FALSE(input.IsOff());
    // Only bit 0x0100 is read: 0x0101 turns it on and 0x0001 turns it off. 0x00FF differs only in
    // bits outside the mask, so it is no change.
    input.Update(0x0101);
    EXPECT_TRUE(input.IsValid());
    EXPECT_TRUE(input.IsChanged());
    EXPECT_TRUE(input.IsOn());
    input.Update(0x0001);
    EXPECT_TRUE(input.IsChanged());
    EXPECT_TRUE(input.IsOff());
    input.Update(0x00FF);
    EXPECT_FALSE(input.IsChanged());
    input.Reset();
    EXPECT_FALSE(input.IsValid());
    input.Update(0x0000);
    EXPECT_TRUE(input.IsChanged());  // the first value after a reset
    EXPECT_TRUE(input.IsOff());
}

TEST(DiscreteInputsTest, SafetyInputs)
{
    DiscreteInputs inputs;
    // 0x0C and 0x04 differ only in bit 3, which none of these inputs reads, so the second update
    // is no change; 0x04 alone is the lower limit.
    inputs.Update(0x0C);
    EXPECT_TRUE(inputs.IsChanged());
    EXPECT_TRUE(inputs.IsLowerLimit());
    EXPECT_FALSE(inputs.IsUpperLimit());
    EXPECT_FALSE(inputs.IsEmergencyStop());
    EXPECT_TRUE(inputs.IsAnyActive());
    inputs.Update(0x04);
    EXPECT_FALSE(inputs.IsChanged());
    inputs.Update(0x03);
    EXPECT_TRUE(inputs.IsChanged());
    EXPECT_TRUE(inputs.IsEmergencyStop());
    EXPECT_TRUE(inputs.IsUpperLimit());
    inputs.Reset();
    EXPECT_FALSE(inputs.IsAnyActive());
    inputs.Update(0);
    EXPECT_TRUE(inputs.IsChanged());
    EXPECT_FALSE(inputs.IsAnyActive());
}

}
