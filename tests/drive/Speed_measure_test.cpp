/*
 * Tests of SpeedMeasure, which turns an encoder counter in each sample into a speed in millimetres
 * per minute. SetEncoder picks the encoder and its microns-per-count factor, SetUpdatePeriod sets
 * the milliseconds per sample, and each Step feeds one sample along with the unit parameters. A
 * window opens at one sample and closes when the tick counter has moved a second's worth of
 * samples. The count change times the factor over the window's duration gives the speed, and the
 * next window starts at the closing sample. An encoder error, Reset or unusable encoder settings
 * clear the speed.
 */
#include "drive/Speed_measure.h"

#include "link/Corvel_params.h"
#include "link/Test_point.h"

#include <gtest/gtest.h>

namespace {

ElongParams Encoder(int number, long double micronsPerCount)
{
    ElongParams p;
    p.EncoderNum = number;
    p.ElongKValid = true;
    p.ElongK = micronsPerCount;
    return p;
}

TestPoint Sample(uint16_t tick, uint32_t count, int encoder = 0)
{
    TestPoint p;
    p.SetTick(tick);
    p.SetCounter(encoder, count);
    return p;
}

class SpeedMeasureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.Set(1, 19, 0x26);
        meter.SetEncoder(Encoder(0, 2));
        // 100 ms per sample makes a window of 10 ticks.
        meter.SetUpdatePeriod(100);
    }

    CorvelParams unit;
    SpeedMeasure meter;
};

TEST_F(SpeedMeasureTest, OneSecondWindowGivesMillimetresPerMinute)
{
    meter.Step(Sample(0, 1000), unit);
    for (uint16_t t = 1; t < 10; ++t) {
        meter.Step(Sample(t, 1000 + 250 * t), unit);
        EXPECT_FALSE(meter.IsValid()) << t;
    }
    meter.Step(Sample(10, 3500), unit);
    ASSERT_TRUE(meter.IsValid());
    // From tick 0 to 10 the count rises by 2500, and 2500 × 2 µm is 5 mm in one second, or 300
    // mm/min.
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetSpeed()), 300.0f);

    // The next window starts at that sample: the old speed stays until it is full.
    meter.Step(Sample(19, 2000), unit);
    // Tick 19 is only 9 ticks into the window that opened at tick 10.
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetSpeed()), 300.0f);
    meter.Step(Sample(20, 1000), unit);
    // Tick 20 closes the window, and the count falls from 3500 to 1000. 2500 counts backwards give
    // -300.
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetSpeed()), -300.0f);
}

TEST_F(SpeedMeasureTest, WindowFollowsTheUpdatePeriod)
{
    struct Case { int period; uint16_t window; };
    // The window is 1000 / period ticks, at least 1: 40 gives 25, 10 gives 100, and 2000 gives 1.
    // For periods of zero or below the cases step 10 ticks, but no speed comes.
    for (const Case& c : {Case{40, 25}, Case{0, 10}, Case{-5, 10}, Case{2000, 1}, Case{1000, 1}, Case{10, 100}}) {
        SpeedMeasure m;
        m.SetEncoder(Encoder(0, 1));
        m.SetUpdatePeriod(c.period);
        m.Step(Sample(100, 0), unit);
        m.Step(Sample(static_cast<uint16_t>(100 + c.window - 1), 10), unit);
        EXPECT_FALSE(m.IsValid()) << c.period;
        m.Step(Sample(static_cast<uint16_t>(100 + c.window), 10), unit);
        EXPECT_EQ(m.IsValid(), c.period > 0) << c.period;
    }
}

TEST_F(SpeedMeasureTest, NonPositivePeriodGivesNoSpeed)
{
    meter.SetUpdatePeriod(-100);
    meter.Step(Sample(0, 0), unit);
    meter.Step(Sample(10, 5000), unit);
    EXPECT_FALSE(meter.IsValid());
    EXPECT_EQ(meter.GetSpeed(), 0);
}

TEST_F(SpeedMeasureTest, LongWindowOfALongPeriodKeepsTheSign)
{
    // 65535 samples of 40 s: the window's duration exceeds what an int holds in milliseconds.
    meter.SetUpdatePeriod(40000);
    meter.Step(Sample(0, 0), unit);
    meter.Step(Sample(65535, 1000), unit);
    ASSERT_TRUE(meter.IsValid());
    // The speed stays positive: 2 mm over 65535 × 40 ms, about 2621 s.
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetSpeed()), static_cast<float>(1000 * 2 * 0.001 / (65535 * 40.0) * 60));
}

TEST_F(SpeedMeasureTest, CountersWrapAroundSafely)
{
    meter.Step(Sample(65530, 0xFFFFFF00u), unit);
    meter.Step(Sample(4, 0x00000100u), unit);  // 10 samples, 512 counts across both wraps
    ASSERT_TRUE(meter.IsValid());
    // Differences wrap with each counter's width: 65530 to 4 is 10 ticks, and 0xFFFFFF00 to 0x100
    // is 512 counts, so 512 × 2 µm per second, times 60.
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetSpeed()), 512 * 2 * 0.001f * 60);
}

TEST_F(SpeedMeasureTest, EncoderErrorClearsTheSpeedAndRestartsTheWindow)
{
    meter.Step(Sample(0, 0), unit);
    meter.Step(Sample(10, 2500), unit);
    ASSERT_TRUE(meter.IsValid());
    TestPoint bad = Sample(11, 2600);
    // Setting bit 8 of the status word is the encoder error this test feeds in.
    bad.SetStatusWord(unit, 1 << 8);
    meter.Step(bad, unit);
    EXPECT_FALSE(meter.IsValid());
    EXPECT_EQ(meter.GetSpeed(), 0);
    meter.Step(Sample(12, 3000), unit);  // opens a new window
    meter.Step(Sample(21, 3000 + 2500), unit);
    // Tick 21 is 9 ticks into the window that opened at 12, and tick 22 fills it.
    EXPECT_FALSE(meter.IsValid());
    meter.Step(Sample(22, 3000 + 2500), unit);
    EXPECT_TRUE(meter.IsValid());
}

TEST_F(SpeedMeasureTest, WithoutUsableEncoderNothingIsMeasured)
{
    struct Case { const char* what; int encoder; bool factorValid; int unitType; int model; };
    // Each case leaves no usable encoder: its factor is not valid, no encoder is chosen, or the
    // unit model lacks encoder 1.
    for (const Case& c : {Case{"factor not valid", 0, false, 1, 19}, Case{"no encoder chosen", -1, true, 1, 19},
                          Case{"unit without that encoder", 1, true, 1, 17}}) {
        CorvelParams u;
        u.Set(c.unitType, c.model, 0x26);
        ElongParams p = Encoder(c.encoder, 2);
        p.ElongKValid = c.factorValid;
        SpeedMeasure m;
        m.SetEncoder(p);
        for (uint16_t t = 0; t <= 20; ++t)
            m.Step(Sample(t, 100u * t, c.encoder < 0 ? 0 : c.encoder), u);
        EXPECT_FALSE(m.IsValid()) << c.what;
        EXPECT_EQ(m.GetSpeed(), 0) << c.what;
    }
}

TEST_F(SpeedMeasureTest, NewEncoderSettingsInvalidateButKeepTheWindow)
{
    meter.Step(Sample(0, 0), unit);
    meter.Step(Sample(10, 2500), unit);
    // The new factor clears the speed but keeps the window from tick 10. At tick 20, 2500 counts ×
    // 4 µm is 10 mm per second, or 600 mm/min.
    meter.SetEncoder(Encoder(0, 4));
    EXPECT_FALSE(meter.IsValid());
    meter.Step(Sample(20, 5000), unit);
    ASSERT_TRUE(meter.IsValid());
    EXPECT_FLOAT_EQ(static_cast<float>(meter.GetSpeed()), 600.0f);
    meter.Reset();
    EXPECT_FALSE(meter.IsValid());
    meter.Step(Sample(30, 7500), unit);
    EXPECT_FALSE(meter.IsValid());  // the first sample after a reset opens a window
}

} // namespace
