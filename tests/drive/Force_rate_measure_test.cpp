/*
 * Tests of ForceRateMeasure, which derives the rate of change of force from samples tagged with a
 * 16-bit tick counter. A window opens at one sample and closes once the ticks since then span one
 * second at the update period. The rate is the force change over that second, and the next window
 * starts at the closing sample. An invalid force, Reset, a period of zero or below, or an infinite
 * force leave no rate.
 */
#include "drive/Force_rate_measure.h"

#include "link/Test_point.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TestPoint Tick(uint16_t tick)
{
    TestPoint p;
    p.SetTick(tick);
    return p;
}

TEST(ForceRateMeasureTest, RateOverOneSecond)
{
    ForceRateMeasure meter;
    meter.Step(Tick(65533), true, 10.0f);
    meter.Step(Tick(5), true, 9.7f);
    EXPECT_FALSE(meter.IsValid());
    meter.Step(Tick(7), true, 9.5f);  // 10 samples across the counter's wrap
    ASSERT_TRUE(meter.IsValid());
    // From tick 65533 to 7 is 10 ticks across the wrap, a full window at the default period. The
    // force falls by 0.5 over that second.
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetRate()), -0.5f);

    meter.SetUpdatePeriod(40);
    meter.Step(Tick(31), true, 9.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetRate()), -0.5f);
    // At 40 ms per sample a window needs 25 ticks, and from tick 7 to 32 the force rises by 10.
    meter.Step(Tick(32), true, 19.5f);  // 25 samples of 40 ms
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetRate()), 10.0f);
}

TEST(ForceRateMeasureTest, InvalidForceClosesTheWindow)
{
    ForceRateMeasure meter;
    meter.Step(Tick(0), true, 0);
    meter.Step(Tick(10), true, 5);
    ASSERT_TRUE(meter.IsValid());
    // The invalid force clears the rate and drops the window. The valid sample at tick 12 opens a
    // new one, which is full at tick 22: 200 minus 100 in one second.
    meter.Step(Tick(11), false, 5);
    EXPECT_FALSE(meter.IsValid());
    EXPECT_EQ(meter.GetRate(), 0);
    meter.Step(Tick(12), true, 100);
    meter.Step(Tick(21), true, 200);
    EXPECT_FALSE(meter.IsValid());
    meter.Step(Tick(22), true, 200);
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetRate()), 100.0f);
}

TEST(ForceRateMeasureTest, ClearValueKeepsTheWindowOpen)
{
    ForceRateMeasure meter;
    meter.Step(Tick(0), true, 0);
    // ClearValue drops only the rate and leaves the window open from tick 0. Reset also drops the
    // window, so tick 20 only opens a new one.
    meter.ClearValue();
    meter.Step(Tick(10), true, 3);
    EXPECT_TRUE(meter.IsValid());
    meter.Reset();
    meter.Step(Tick(20), true, 6);
    EXPECT_FALSE(meter.IsValid());
}

TEST(ForceRateMeasureTest, NoRateWithoutATimeBaseOrFromAnUnboundedForce)
{
    struct Case { const char* what; int period; float force; };
    for (const Case& c : {Case{"period 0", 0, 5}, Case{"negative period", -100, 5},
                          Case{"infinite force", 100, std::numeric_limits<float>::infinity()}}) {
        ForceRateMeasure meter;
        meter.SetUpdatePeriod(c.period);
        meter.Step(Tick(0), true, 0);
        meter.Step(Tick(10), true, c.force);
        // A period of zero or below gives no time base, and an infinite force gives no finite
        // rate.
        EXPECT_FALSE(meter.IsValid()) << c.what;
        EXPECT_EQ(meter.GetRate(), 0) << c.what;
    }
}

} // namespace
