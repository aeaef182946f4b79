/*
 * Exercises CorvelDebug, a simulated unit whose Sample is filled step by step. After a reset it
 * calibrates for 5000 ms worth of sample periods, then counts ticks. Move turns crosshead travel
 * into encoder counts through Elong, TakeEncoder copies a real encoder, and Assign merges panel
 * settings into a running copy. The last fixture checks DebugTpCounter, which splits ticks from an
 * installed tick source into whole sample periods.
 */
#include "drive/Corvel_debug.h"
#include "link/Debug_tp_counter.h"

#include "drive/Traverse.h"
#include "platform/Tick.h"
#include "support/Recording_traverse_context.h"

#include <gtest/gtest.h>

namespace {

// Builds unit parameters of the given type; the other two arguments of Set are the same for every
// test.
CorvelParams Unit(int type)
{
    CorvelParams unit;
    unit.Set(type, 0, 40);
    return unit;
}

// A simulated type-1 unit whose encoder 0 follows the crosshead at 0.5 µm per count.
CorvelDebug MeasuringUnit()
{
    CorvelDebug unit;
    unit.Unit = Unit(UnitTypeCorvelIm);
    // SetAdcCodes also ends calibration (see MidScaleCodesFollowTheChannelResolution), so units
    // built here measure at once.
    unit.SetAdcCodes();
    unit.Elong.EncoderNum = 0;
    unit.Elong.ElongKValid = true;
    unit.Elong.ElongK = 0.5L;
    return unit;
}

// With drive type 5, Move follows ManualSpeed and ManualDirection instead of a drive speed.
Traverse Uncontrolled()
{
    Traverse traverse;
    traverse.SetDriveType(5);
    return traverse;
}

TEST(CorvelDebugTest, NewUnitCalibratesForFiveSeconds)
{
    struct Case { int period; int calibratingSamples; };
    // Calibration lasts 5000 ms of sample periods. At 100 ms that is 50 steps, 49 still
    // calibrating and the 50th ending it. At 20 ms it is 250 steps, and at 10000 ms the first step
    // already ends it.
    for (const Case& c : {Case{100, 49}, Case{20, 249}, Case{10000, 0}}) {
        CorvelDebug unit;
        unit.Unit = Unit(UnitTypeCorvelShd);
        unit.ResetState();
        unit.SamplePeriod = c.period;
        for (int i = 0; i < c.calibratingSamples; ++i) {
            unit.Step();
            ASSERT_TRUE(unit.IsCalibrating()) << c.period << " " << i;
            ASSERT_EQ(unit.Sample.GetTick(), 0) << c.period;
        }
        unit.Step();  // the calibration ends with this sample
        EXPECT_FALSE(unit.IsCalibrating()) << c.period;
        // When calibration ends the tick is still 0, words 4 to 6 hold 0x8000 and word 15 is
        // cleared. From then on the tick rises by one per step.
        EXPECT_EQ(unit.Sample.GetTick(), 0);
        EXPECT_EQ(unit.CalibrationCounter, 0);
        for (int word = 4; word <= 6; ++word)
            EXPECT_EQ(unit.Sample.GetWord(word), 0x8000) << word;
        EXPECT_EQ(unit.Sample.GetWord(15), 0);
        unit.Step();
        unit.Step();
        EXPECT_EQ(unit.Sample.GetTick(), 2);
    }
}

TEST(CorvelDebugTest, SwitchedOffUnitReportsTickZero)
{
    CorvelDebug unit = MeasuringUnit();
    unit.Step();
    unit.Step();
    // A disabled unit keeps reporting tick 0; Reset enables it again and restarts calibration.
    unit.Disable();
    unit.Step();
    EXPECT_EQ(unit.Sample.GetTick(), 0);
    unit.Reset();
    EXPECT_TRUE(unit.IsEnabled());
    EXPECT_TRUE(unit.IsCalibrating());
}

TEST(CorvelDebugTest, MidScaleCodesFollowTheChannelResolution)
{
    CorvelDebug unit;
    unit.Unit = Unit(UnitTypeCorvelIm);
    unit.ResetState();
    unit.Sample.SetTick(7);
    ASSERT_TRUE(unit.IsCalibrating());
    // SetAdcCodes ends calibration early and puts the tick back to 0, though it was 7.
    unit.SetAdcCodes();
    EXPECT_FALSE(unit.IsCalibrating());
    EXPECT_EQ(unit.Sample.GetTick(), 0);
    for (int channel = 0; channel <= 2; ++channel)
        EXPECT_EQ(unit.Sample.GetAdcCode17(channel), 0x10000u) << channel;
}

TEST(CorvelDebugTest, ManualCrossheadMovesTheEncoder)
{
    struct Case { int direction; long double step; int32_t counts; };
    // At 60 mm/min and the default period, each Move travels 0.1 mm. At 0.5 µm per count that is
    // 100 / 0.5 = 200 counts. Direction 1 moves up, 2 moves down and 0 does not move.
    for (const Case& c : {Case{1, 0.1L, 200}, Case{2, -0.1L, -200}, Case{0, 0, 0}}) {
        CorvelDebug unit = MeasuringUnit();
        unit.ManualSpeed = 60;
        unit.ManualDirection = c.direction;
        const Traverse traverse = Uncontrolled();
        for (int i = 1; i <= 3; ++i) {
            unit.Move(traverse, false);
            EXPECT_NEAR(static_cast<double>(unit.GetPosition()), static_cast<double>(i * c.step), 1e-12);
            EXPECT_EQ(static_cast<int32_t>(unit.Sample.GetCounter(0)), i * c.counts) << c.direction;
        }
    }
}

TEST(CorvelDebugTest, TooSmallFactorLeavesTheCounter)
{
    CorvelDebug unit = MeasuringUnit();
    // With this factor the position still moves 0.1, but the counter keeps its earlier 1234.
    unit.Elong.ElongK = 0.0005L;
    unit.Sample.SetCounter(0, 1234);
    unit.ManualSpeed = 60;
    unit.ManualDirection = 1;
    unit.Move(Uncontrolled(), false);
    EXPECT_NEAR(static_cast<double>(unit.GetPosition()), 0.1, 1e-12);
    EXPECT_EQ(unit.Sample.GetCounter(0), 1234u);
}

TEST(CorvelDebugTest, CrossheadStandsWhenTheEncoderDoesNotFollow)
{
    struct Case { const char* why; void (*spoil)(CorvelDebug&); };
    // Each case spoils a single condition, and any one of them keeps the position at 0.
    const Case cases[] = {
        {"no encoder on the unit", [](CorvelDebug& u) { u.Elong.EncoderNum = -1; }},
        {"switched off", [](CorvelDebug& u) { u.Disable(); }},
        {"calibrating", [](CorvelDebug& u) { u.ResetState(); }},
        {"not following", [](CorvelDebug& u) { u.FollowCrosshead = false; }},
    };
    for (const auto& c : cases) {
        CorvelDebug unit = MeasuringUnit();
        unit.ManualSpeed = 60;
        unit.ManualDirection = 1;
        c.spoil(unit);
        unit.Move(Uncontrolled(), false);
        EXPECT_EQ(unit.GetPosition(), 0) << c.why;
    }
}

TEST(CorvelDebugTest, SpeedTestMovesUpWhileTheDriveRuns)
{
    RecordingTraverseContext context;
    Traverse traverse;
    traverse.SetContext(&context);
    traverse.SetDriveType(0);
    CorvelDebug unit = MeasuringUnit();
    // In speed-test mode (second argument true) the unit moves only while DriveRun is set, and at
    // DriveSpeed. Two moves of 30 / 60 × 0.1 give 0.1 mm and 200 counts.
    unit.DriveSpeed = 30;
    unit.Move(traverse, true);
    EXPECT_EQ(unit.GetPosition(), 0);
    unit.DriveRun = true;
    unit.Move(traverse, true);
    unit.Move(traverse, true);
    EXPECT_NEAR(static_cast<double>(unit.GetPosition()), 0.1, 1e-12);
    EXPECT_EQ(unit.Sample.GetCounter(0), 200u);
}

TEST(CorvelDebugTest, AnalogDriveMovesAtItsSpeedInItsDirection)
{
    RecordingTraverseContext context;
    Traverse traverse;
    traverse.SetContext(&context);
    traverse.SetDriveType(0);
    // Direction 2 makes the travel negative. With a 1000 ms period, one Move covers the drive's
    // reported speed divided by 60.
    ASSERT_TRUE(traverse.GetDrive().SetSpeed(6, 2));
    CorvelDebug unit = MeasuringUnit();
    unit.SamplePeriod = 1000;
    unit.Move(traverse, false);
    EXPECT_NEAR(static_cast<double>(unit.GetPosition()),
                -static_cast<double>(traverse.GetDrive().GetSpeed()) / 60, 1e-12);
    EXPECT_LT(unit.GetPosition(), 0);
}

TEST(CorvelDebugTest, EncoderOfARealSampleIsTakenWhileFollowing)
{
    TestPoint real;
    real.SetCounter(0, 777);
    real.SetCounter(1, 555);
    CorvelDebug unit = MeasuringUnit();
    // Only counter 0, the unit's EncoderNum, is copied and counter 1 stays 0. A unit that does not
    // follow the crosshead copies nothing.
    unit.TakeEncoder(real);
    EXPECT_EQ(unit.Sample.GetCounter(0), 777u);
    EXPECT_EQ(unit.Sample.GetCounter(1), 0u);
    CorvelDebug off = MeasuringUnit();
    off.FollowCrosshead = false;
    off.TakeEncoder(real);
    EXPECT_EQ(off.Sample.GetCounter(0), 0u);
}

TEST(CorvelDebugTest, AssignKeepsOrTakesPositionAndTick)
{
    CorvelDebug panel = MeasuringUnit();
    panel.Position = 5;
    panel.Sample.SetTick(40);
    panel.Sample.SetCounter(1, 99);
    panel.ManualSpeed = 12;
    panel.ManualDirection = 2;
    panel.LinkUp = false;
    panel.SamplePeriod = 20;
    panel.DacCode = 1;
    panel.CalibrationCounter = 3;

    CorvelDebug running = MeasuringUnit();
    running.Position = 1;
    running.Sample.SetTick(7);
    // An enabled unit takes the panel's counters and settings but keeps its own position, tick,
    // DacCode and calibration counter.
    running.Assign(panel);
    EXPECT_EQ(running.GetPosition(), 1);
    EXPECT_EQ(running.Sample.GetTick(), 7);
    EXPECT_EQ(running.Sample.GetCounter(1), 99u);
    EXPECT_EQ(running.ManualSpeed, 12);
    EXPECT_EQ(running.ManualDirection, 2);
    EXPECT_FALSE(running.LinkUp);
    EXPECT_EQ(running.SamplePeriod, 20);
    EXPECT_EQ(running.DacCode, 2048);  // the thread's own
    EXPECT_EQ(running.CalibrationCounter, 0);

    CorvelDebug off = MeasuringUnit();
    off.Disable();
    off.Position = 1;
    off.Sample.SetTick(7);
    // A disabled unit is enabled by Assign and takes position 5 and tick 40 from the panel.
    off.Assign(panel);
    EXPECT_TRUE(off.IsEnabled());
    EXPECT_EQ(off.GetPosition(), 5);
    EXPECT_EQ(off.Sample.GetTick(), 40);
}

// The manual source is installed for each test and removed in TearDown, before the fixture and its
// ticks are destroyed.
class DebugTpCounterTest : public ::testing::Test {
protected:
    void SetUp() override { SetTickSource(&ticks); }
    void TearDown() override { SetTickSource(nullptr); }

    // The start is 256 below the wrap, so the first Advance(1000) already carries the count past
    // it.
    ManualTickSource ticks{0xFFFFFF00u};  // close to the wrap of the count
};

// TakeDue returns the whole periods since the last call and keeps the rest. 250 gives 2 and leaves
// 50, 49 more give 0, and 1 more completes a period.
TEST_F(DebugTpCounterTest, DueSamplesKeepTheRemainder)
{
    DebugTpCounter counter;
    ticks.Advance(1000);
    EXPECT_EQ(counter.TakeDue(100), 0);  // not started
    counter.Start();
    ticks.Advance(250);
    EXPECT_EQ(counter.TakeDue(100), 2);
    ticks.Advance(49);
    EXPECT_EQ(counter.TakeDue(100), 0);
    ticks.Advance(1);
    EXPECT_EQ(counter.TakeDue(100), 1);
    ticks.Advance(1000);
    // Periods of 1, 0 or below return 0 and do not consume the time, so the following call with
    // 100 still gets 1000 / 100 = 10.
    EXPECT_EQ(counter.TakeDue(1), 0);
    EXPECT_EQ(counter.TakeDue(0), 0);
    EXPECT_EQ(counter.TakeDue(-100), 0);
    EXPECT_EQ(counter.TakeDue(100), 10);
}

}  // namespace
