/*
 * Runs the cycling procedure against a traverse with a recording context, a work thread that
 * collects diagnostic lines, and a manual tick source. Start takes the config and params, and
 * SetStartPoint records the start sample. Each Step then reads one sample's force, displacement or
 * strain, and ApplyMotion passes the chosen direction and speed to the traverse. The procedure
 * reverses at the maximum and turns back at the minimum, posting a line with the count in half
 * cycles, and stops after NumCycles.
 */
#include "drive/procedures/Cycle_test.h"

#include "link/Readings.h"
#include "link/Test_point.h"
#include "drive/Traverse.h"
#include "drive/procedures/Cycle_test_params.h"
#include "foundation/Const.h"
#include "foundation/Test_config.h"
#include "platform/Tick.h"
#include "support/Recording_traverse_context.h"
#include "support/Recording_work_thread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Scans ids 0 to 114 for the first tension type, so that zone 1 gives loading direction 1. If none
// is found, it returns 115.
int FirstTensionTestType()
{
    int id = 0;
    while (id < 115 && !IsTensionTestType(id))
        ++id;
    return id;
}

// Force cycling between 10 and 100 N at 50 mm/min, loading upwards; one sample per call.
class CycleTestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manual tick source times the stop-time pause. It starts at 1000 and moves only
        // through Advance.
        SetTickSource(&ticks);
        traverse.SetContext(&context);
        traverse.SetDriveType(0);
        config.TestType = FirstTensionTestType();
        config.Zone = 1;
        config.WorkSpeed.Value = 50;
        config.StopTimeCycle.Value = 0;
        params.fCycle = true;
        params.CycleQuantity = 0;
        params.NumCycles = 1;
        params.ForceMin = 10;
        params.ForceMax = 100;
        // The start sample is tick 500, and each Feed adds one, so no fed sample repeats the start
        // tick.
        sample.SetTick(500);
    }
    void TearDown() override { SetTickSource(nullptr); }

    void Begin()
    {
        // The direction comes from TestType and Zone, and every test here assumes upward loading.
        ASSERT_EQ(config.Direction(), 1);
        test.Start(config, params);
        test.SetStartPoint(sample);
        test.ApplyMotion(traverse);
    }

    // The next sample with these readings, then the motion step.
    void Feed(float force, float displacement = 0, float strain = 0)
    {
        sample.IncrementTick();
        Readings values;
        values.Force = force;
        values.Displacement = displacement;
        values.Strain = strain;
        test.Step(sample, values, thread);
        // ApplyMotion follows each Step, so the checks see the motion chosen for that sample.
        test.ApplyMotion(traverse);
    }

    void ExpectMotion(int direction, long double speed, const char* when)
    {
        EXPECT_EQ(traverse.GetDirection(), direction) << when;
        EXPECT_EQ(traverse.GetDrive().GetSpeed(), speed) << when;
    }

    ManualTickSource ticks{1000};
    RecordingTraverseContext context;
    Traverse traverse;
    RecordingWorkThread thread;
    TestConfig config;
    CycleTestParams params;
    TestPoint sample;
    CycleTest test;
};

TEST_F(CycleTestTest, OneCycleReversesAtTheMaximumAndEndsAtTheMinimum)
{
    Begin();
    ExpectMotion(1, 50, "start");
    Feed(60);
    Feed(99.9f);
    EXPECT_TRUE(thread.DiagLines().empty());
    // Exactly 100 counts as the maximum, while 99.9 before it did not.
    Feed(100);
    EXPECT_EQ(thread.DiagLines(), Lines{"Цикл 0.5 из 1"});
    ExpectMotion(2, 50, "towards the minimum");
    Feed(100);  // the maximum is not tested on the way down
    Feed(10.1f);
    EXPECT_FALSE(test.IsFinished());
    Feed(10);
    EXPECT_EQ(thread.DiagLines(), (Lines{"Цикл 0.5 из 1", "Цикл 1.0 из 1"}));
    EXPECT_TRUE(test.IsFinished());
    EXPECT_TRUE(traverse.IsStopped());
}

TEST_F(CycleTestTest, CountsCyclesAndTurnsBackToTheLoadingDirection)
{
    params.NumCycles = 2;
    Begin();
    Feed(100);
    // 5 is below the minimum of 10, so an overshoot also counts. With a cycle left, the motion
    // turns back to direction 1.
    Feed(5);
    ExpectMotion(1, 50, "second cycle");
    EXPECT_FALSE(test.IsFinished());
    Feed(120);
    Feed(0);
    EXPECT_EQ(thread.DiagLines(), (Lines{"Цикл 0.5 из 2", "Цикл 1.0 из 2", "Цикл 1.5 из 2", "Цикл 2.0 из 2"}));
    EXPECT_TRUE(test.IsFinished());
}

TEST_F(CycleTestTest, StopTimeHoldsSpeedZeroInTheNewDirectionWithoutTestingLimits)
{
    config.StopTimeCycle.Value = 1000;
    Begin();
    Feed(100);
    ExpectMotion(2, 0, "held at the maximum");
    // After 999 ms the 1000 ms pause is not over, so the limits are not tested.
    ticks.Advance(999);
    Feed(0);  // below the minimum, but the pause is not over
    ExpectMotion(2, 0, "still held");
    EXPECT_EQ(thread.DiagLines(), Lines{"Цикл 0.5 из 1"});
    // At exactly 1000 ms the pause ends, and the working speed returns in direction 2.
    ticks.Advance(1);
    Feed(50);
    ExpectMotion(2, 50, "moving after the pause");
    Feed(10);
    ExpectMotion(0, 0, "finished at the minimum");
    EXPECT_TRUE(test.IsFinished());
    EXPECT_EQ(thread.DiagLines().size(), 2u);
}

TEST_F(CycleTestTest, OnlyTheSampleOfTheStartTickIsSkippedAcrossTheCounterWrap)
{
    config.StopTimeCycle.Value = 0;
    params.NumCycles = 2;
    sample.SetTick(65535);
    Begin();
    Feed(100);  // tick 0 after the wrap counts
    EXPECT_EQ(thread.DiagLines(), Lines{"Цикл 0.5 из 2"});
    // Setting 65534 makes the next Feed land on the start tick 65535 again. Only that tick is
    // skipped, since the next sample counts.
    sample.SetTick(65534);
    Feed(0);  // tick 65535 again: skipped
    EXPECT_EQ(thread.DiagLines().size(), 1u);
    Feed(0);
    EXPECT_EQ(thread.DiagLines().size(), 2u);
}

TEST_F(CycleTestTest, TheCycledQuantityChoosesTheReadingAndItsLimits)
{
    struct Case { int quantity; float force; float displacement; float strain; bool reached; };
    // Quantity 1 compares displacement with ElongMax 2: 2 reaches it, and 1.9 does not, even with
    // a force of 500. Quantity 2 compares strain with 0.3. Quantity 3 reaches nothing.
    for (const Case& c : {Case{1, 0, 2, 0, true}, Case{1, 500, 1.9f, 0, false}, Case{2, 0, 0, 0.3f, true},
                          Case{2, 500, 5, 0.29f, false}, Case{3, 500, 5, 5, false}}) {
        CycleTest t;
        params.CycleQuantity = c.quantity;
        params.ElongMax = 2;
        params.StrainMax = 0.3L;
        t.Start(config, params);
        t.SetStartPoint(sample);
        TestPoint next = sample;
        next.IncrementTick();
        RecordingWorkThread lines;
        t.Step(next, Readings{.Force = c.force, .Displacement = c.displacement, .Strain = c.strain}, lines);
        EXPECT_EQ(lines.DiagLines().size(), c.reached ? 1u : 0u) << c.quantity;
    }
}

TEST_F(CycleTestTest, WithoutCountingTheFirstMaximumFinishes)
{
    // With NumCycles 0 the first maximum finishes the procedure without posting a line.
    params.NumCycles = 0;
    Begin();
    Feed(100);
    EXPECT_TRUE(thread.DiagLines().empty());
    EXPECT_TRUE(test.IsFinished());
    EXPECT_TRUE(traverse.IsStopped());
}

TEST_F(CycleTestTest, WithCyclingOffOnlyTheWorkingSpeedIsSet)
{
    // With cycling off only the working speed is set, and no reading reverses or finishes the
    // procedure.
    params.fCycle = false;
    Begin();
    ExpectMotion(1, 50, "start");
    Feed(1000);
    Feed(-1000);
    EXPECT_FALSE(test.IsFinished());
    EXPECT_TRUE(thread.DiagLines().empty());
    ExpectMotion(1, 50, "unchanged");
}

TEST_F(CycleTestTest, UnknownLoadingDirectionNeverStarts)
{
    // Zone -1 gives no loading direction, so Start finishes at once and ApplyMotion leaves the
    // traverse stopped.
    config.Zone = -1;
    test.Start(config, params);
    test.ApplyMotion(traverse);
    EXPECT_TRUE(test.IsFinished());
    EXPECT_TRUE(traverse.IsStopped());
}

TEST_F(CycleTestTest, ADriveWithoutSpeedControlGetsNoSpeedsButTheCyclesStillCount)
{
    // Drive type 5 gets no speed writes, yet the limits are still tested and the cycles counted
    // from the readings.
    traverse.SetDriveType(5);
    Begin();
    Feed(100);
    Feed(10);
    EXPECT_EQ(thread.DiagLines(), (Lines{"Цикл 0.5 из 1", "Цикл 1.0 из 1"}));
    EXPECT_TRUE(test.IsFinished());
    EXPECT_TRUE(context.writes.empty());
}

}  // namespace
