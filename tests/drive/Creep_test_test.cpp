/*
 * Drives the creep procedure through a fixture that supplies a sample point, force rounding, a
 * recording client and a traverse whose speed and direction can be read back. Start announces the
 * target and sets the working speed. Each Step then takes one sample: during the rise the speed is
 * rescaled from the force rate over the last two seconds, at the target the procedure holds with
 * its own corrections, and it finishes after the hold time. Every call is followed by
 * traverse.Poll before the speed or direction is checked.
 */
#include "drive/procedures/Creep_test.h"

#include "drive/procedures/Creep_test_client.h"
#include "drive/procedures/Creep_tension_result.h"
#include "support/Procedure_test_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Target 1000 N, rise 300 s, hold 10 s within 2 %, working speed 10 mm/min, hold speeds up to
// 20 mm/min, loading upwards; samples every 100 ms.
class CreepTestTest : public ProcedureTestFixture<CreepTest, CreepTestParams, ICreepTestClient> {
public:
    void SetUp() override
    {
        ProcedureTestFixture::SetUp();
        params.CreepQuantity = 0;
        params.RiseSeconds = 300;
        params.MaxForceHold = 1000;
        params.HoldSeconds = 10;
        params.ValueDev = 2;
        params.MaxSpeed = 20;
        params.WorkSpeed = 10;
        params.Direction = 1;
        rounding.SetForceRange(5000);
        sample.SetTick(0);
    }

    using ProcedureTestFixture::Begin;
    // This overload is for restarting a given CreepTest object. The 100 is the update period in
    // ms, which makes two seconds twenty counter steps.
    void Begin(CreepTest& t)
    {
        t.Start(params, &client, sample, rounding, 100);
        traverse.Poll();
    }

    // The operator's drive setting in force before the samples come.
    void WriteSpeed(long double speed)
    {
        // Polling after the write makes Speed() report it before the first sample, so a test can
        // tell an unchanged speed from a correction.
        traverse.GetDrive().SetSpeed(speed, 1, false);
        traverse.Poll();
    }

    long double Speed() const { return traverse.GetDrive().GetSpeed(); }
};

TEST_F(CreepTestTest, StartAnnouncesTheTargetAndSetsTheWorkingSpeedWithoutNotice)
{
    Begin();
    EXPECT_EQ(client.lines, Lines{"Нагружение до максимального усилия 1000,0 Н"});
    EXPECT_EQ(traverse.GetDirection(), 1);
    EXPECT_EQ(Speed(), 10);
    // The working speed reaches the drive through a write but raises no notice.
    EXPECT_TRUE(context.notices.empty());
    EXPECT_FALSE(context.writes.empty());
    EXPECT_FALSE(test.IsDone());
    EXPECT_FALSE(test.HasResult());
}

TEST_F(CreepTestTest, RiseCorrectionAfterTwoSecondsOfSamples)
{
    const long double twoThirds = 0.6666666666666666667L;
    // Samples 1..21: force start + slope × i, position rising unless held; the correction comes with
    // sample 21, twenty counter steps (2000 ms) after the first.
    struct Case {
        const char* what;
        int riseSeconds;
        long double target;
        long double written;  // speed of the drive before the samples
        float start;
        float slope;
        bool moving;
        long double expected;
    };
    // In the reach case, sample 21 is at 420 N and rising 20 N per sample, which leaves 80 N to
    // the 500 N target, and the speed is expected unchanged. With the position held at 0, the
    // speed is also left alone.
    for (const Case& c : {
             // Worked numbers at sample 21, with 21 N after 2100 ms and a measured 20 N per 2000
             // ms. With 300 s, 979 N over 297900 ms needs about a third of that rate, which is
             // limited to two thirds of the speed. With 80 s, 979 N over 77900 ms needs 1.257
             // times the rate, about 6.28. With no time left, 5 × 1.2 = 6, 9 × 1.2 is capped at
             // 10, and 0.5 × 1.2 is raised to 1, a tenth of the working speed.
             Case{"too fast: slowed by at most a third", 300, 1000, 10, 0, 1, true, 10 * twoThirds},
             Case{"scaled to the remaining time", 80, 1000, 5, 0, 1, true,
                  5 * ((1000.0L - 21) / (80000.0L - 2100) / (20.0L / 2000))},
             Case{"no rise time left: boosted by a fifth", 0, 1000, 5, 0, 1, true, 6},
             Case{"boost stays within the working speed", 0, 1000, 9, 0, 1, true, 10},
             Case{"boost is at least a tenth of the working speed", 0, 1000, 0.5L, 0, 1, true, 1},
             Case{"falling force: boosted", 300, 1000, 5, 500, -1, true, 6},
             Case{"target within reach: unchanged", 3, 500, 5, 0, 20, true, 5},
             Case{"crosshead not moving: unchanged", 300, 1000, 5, 0, 1, false, 5},
             Case{"constant force: the mean rate since the start", 300, 1000, 5, 100, 0, true, 5 * twoThirds},
         }) {
        // Each case gets a fresh context, tick 0 and a new CreepTest, so nothing from the previous
        // case enters the look-back.
        RecordingTraverseContext ctx;
        traverse.SetContext(&ctx);
        sample.SetTick(0);
        params.RiseSeconds = c.riseSeconds;
        params.MaxForceHold = c.target;
        CreepTest t;
        t.Start(params, &client, sample, rounding, 100);
        traverse.Poll();
        WriteSpeed(c.written);
        for (int i = 1; i <= 21; ++i) {
            sample.IncrementTick();
            // The position rises by 0.01 per sample only when moving is set; otherwise it stays at
            // 0.
            t.Step(sample, TestPoint_2{sample.GetTick(), c.start + c.slope * i, c.moving ? 0.01f * i : 0, 0});
            traverse.Poll();
            // At sample 20 the span from sample 1 is only 19 steps, one short of two seconds.
            if (i == 20) {
                EXPECT_EQ(Speed(), c.written) << c.what << ": nothing before two seconds";
            }
        }
        // A tolerance is used because values such as 10 × two thirds are not exact in binary.
        EXPECT_NEAR(static_cast<double>(Speed()), static_cast<double>(c.expected), 1e-9) << c.what;
        EXPECT_EQ(traverse.GetDirection(), 1) << c.what;
        EXPECT_FALSE(t.IsDone()) << c.what;
    }
}

TEST_F(CreepTestTest, ShortUpdatePeriodsStillCorrectAfterTwoSeconds)
{
    // At 10 and 20 ms two seconds span 200 and 100 counter steps: the look-back must reach that far.
    for (const int period : {10, 20}) {
        RecordingTraverseContext ctx;
        traverse.SetContext(&ctx);
        sample.SetTick(0);
        CreepTest t;
        t.Start(params, &client, sample, rounding, period);
        traverse.Poll();
        WriteSpeed(10);
        // steps is 200 at 10 ms and 100 at 20 ms. The correction must come with sample steps + 1
        // and not before.
        const int steps = 2000 / period;
        for (int i = 1; i <= steps + 1; ++i) {
            sample.IncrementTick();
            t.Step(sample, TestPoint_2{sample.GetTick(), 0.2f * i, 0.001f * i, 0});
            traverse.Poll();
            if (i == steps) {
                EXPECT_EQ(Speed(), 10) << period << " ms: nothing before two seconds";
            }
        }
        // 0.2 N per step is still far faster than a 300 s rise to 1000 N needs, so the two-thirds
        // limit applies again.
        EXPECT_NEAR(static_cast<double>(Speed()), 10.0 * 2 / 3, 1e-9) << period << " ms";
    }
}

TEST_F(CreepTestTest, ADifferentSpeedCodeEndsTheLookBack)
{
    Begin();
    for (int i = 1; i <= 10; ++i)
        Feed(i, 0.01f * i);
    WriteSpeed(8);  // samples from 11 on carry the new code
    for (int i = 11; i <= 30; ++i)
        Feed(i, 0.01f * i);
    // At sample 30 only 19 steps have passed since sample 11, so the operator's 8 is still in
    // place.
    EXPECT_EQ(Speed(), 8);
    Feed(31, 0.31f);  // twenty steps after sample 11
    EXPECT_NEAR(static_cast<double>(Speed()), 8.0 * 2 / 3, 1e-9);
}

TEST_F(CreepTestTest, TheHoldBeginsAtTheTargetAndEndsAfterTheHoldTime)
{
    params.HoldSeconds = 3;
    Begin();
    Feed(500, 1);
    Feed(1000, 2);
    // Reaching 1000 N ends the rise: the hold is announced and speed 0 is set, with the direction
    // kept at 1.
    EXPECT_EQ(client.lines.back(), "Удержание максимального усилия");
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(traverse.GetDirection(), 1);
    ASSERT_TRUE(test.HasResult());
    // result is filled in beforehand, so the checks show that GetResult clears it first:
    // MaxPointValid and the quantity return to their cleared values.
    CreepTensionResult result;
    result.MaxPointValid = true;
    result.TestParams.CreepQuantity = 0;
    test.GetResult(result);
    EXPECT_FALSE(result.MaxPointValid);
    EXPECT_EQ(result.TestParams.CreepQuantity, -1);
    EXPECT_TRUE(result.HoldStartValid);
    // The hold starts at the sample that reached the target, tick 2.
    EXPECT_EQ(result.HoldStart, (TestPoint_2{2, 1000, 2, 0}));
    EXPECT_FALSE(result.HoldEndValid);

    Feed(995, 2, 1, 6);  // a gap of six periods counts nothing
    // A 3 s hold at 100 ms needs thirty counted steps. The gap sample adds none, these 29 fall one
    // short, and the next sample ends the hold.
    for (int i = 0; i < 29; ++i)
        Feed(995, 2);
    EXPECT_FALSE(test.IsDone());
    Feed(995, 2.5f);
    EXPECT_TRUE(test.IsDone());
    EXPECT_EQ(client.lines.back(), "Удержание максимального усилия завершено");
    // Finishing the hold also stops the traverse.
    EXPECT_TRUE(traverse.IsStopped());
    test.GetResult(result);
    EXPECT_TRUE(result.HoldEndValid);
    EXPECT_EQ(result.HoldEnd.Position, 2.5f);
    EXPECT_EQ(result.HoldStart.Tick, 2u);
}

TEST_F(CreepTestTest, HoldCorrections)
{
    // The hold begins with the first sample at 1000 N (speed 0 upwards, or the given speed downwards
    // set right after); the correction comes with the 21st sample after it, from the force of that sample.
    struct Case { const char* what; long double valueDev; float force; long double down; bool written; long double speed;
                  int direction; };
    for (const Case& c : {
             // With 2 of 1000 as the tolerance band: 990 N is inside and writes nothing, and 1005
             // N is inside but above, so speed 0 is written. 950 N is too low and gets 2, a tenth
             // of MaxSpeed 20. 1050 N reverses to direction 2 at 0.7 × 0, or at 2 when already
             // running down at 10.
             Case{"inside the tolerance below the target: kept", 2, 990, 0, false, 0, 1},
             Case{"inside the tolerance above the target: speed 0", 2, 1005, 0, true, 0, 1},
             Case{"too low: a tenth of the hold maximum", 2, 950, 0, true, 2, 1},
             Case{"too high while running the other way: at most 0.7 of the speed", 2, 1050, 0, true, 0, 2},
             Case{"too high while running down: at most a tenth of the hold maximum", 2, 1050, 10, true, 2, 2},
             Case{"no deviation allowed: every evaluation writes", 0, 1000, 0, true, 0, 1},
         }) {
        RecordingTraverseContext ctx;
        traverse.SetContext(&ctx);
        sample.SetTick(0);
        params.ValueDev = c.valueDev;
        CreepTest t;
        t.Start(params, &client, sample, rounding, 100);
        traverse.Poll();
        sample.IncrementTick();
        t.Step(sample, TestPoint_2{sample.GetTick(), 1000, 1, 0});
        traverse.Poll();
        // A positive down value makes the drive run downwards at that speed after the hold has
        // begun.
        if (c.down > 0) {
            traverse.GetDrive().SetSpeed(c.down, 2, false);
            traverse.Poll();
        }
        for (int i = 1; i <= 21; ++i) {
            // The log is cleared before each sample, so writes shows only what that sample caused.
            // The first 20 samples must cause nothing.
            ctx.ClearLog();
            sample.IncrementTick();
            t.Step(sample, TestPoint_2{sample.GetTick(), c.force, 1, 0});
            traverse.Poll();
            if (i < 21) {
                EXPECT_TRUE(ctx.writes.empty()) << c.what << " sample " << i;
            }
        }
        EXPECT_EQ(!ctx.writes.empty(), c.written) << c.what;
        EXPECT_EQ(Speed(), c.speed) << c.what;
        EXPECT_EQ(traverse.GetDirection(), c.direction) << c.what;
    }
}

TEST_F(CreepTestTest, FallingForceInTheHoldIsCorrectedAtLeastAtTheRateOfTheRise)
{
    params.RiseSeconds = 300;
    Begin();
    for (int i = 1; i <= 21; ++i)
        Feed(i, 0.01f * i);  // 20 N in 2000 ms at 10 mm/min: gain 10 × 2000 / 20 = 1000
    Feed(1000, 1);
    for (int i = 1; i <= 21; ++i)
        Feed(980 - 0.5f * i, 1);  // 10 N less in 2000 ms
    EXPECT_NEAR(static_cast<double>(Speed()), 5.0, 1e-6);  // 10 × 1000 / 2000, above the 2 from the deviation
    EXPECT_EQ(traverse.GetDirection(), 1);

    // The next test starts afresh: reached at its first sample, its gain is 0, not the earlier test's.
    CreepTest& second = test;
    // Resetting the tick gives the restarted run the same start tick 0 as the first run.
    sample.SetTick(0);
    Begin(second);
    Feed(1000, 1);
    for (int i = 1; i <= 21; ++i)
        Feed(980 - 0.5f * i, 1);
    EXPECT_NEAR(static_cast<double>(Speed()), 2.0, 1e-9);
}

TEST_F(CreepTestTest, TheStartSampleIsSkippedAcrossTheCounterWrap)
{
    sample.SetTick(65530);
    params.HoldSeconds = 0;
    Begin();
    // Moving the counter back one makes the next Feed land on the start tick 65530 again.
    sample.SetTick(65529);
    Feed(2000, 1);  // the start tick again: skipped
    // Only Start's announcement is present, so the repeated start sample did not reach the hold.
    EXPECT_EQ(client.lines.size(), 1u);
    Feed(2000, 1, 1, 6);  // tick 0 after the wrap
    EXPECT_EQ(client.lines.back(), "Удержание максимального усилия");
}

TEST_F(CreepTestTest, FailuresFinishTheProcedureWithTheirLine)
{
    struct Case { const char* what; std::function<void(CreepTestTest&)> arrange; std::function<void(CreepTestTest&)> act;
                  const char* line; bool done; };
    // Drive type 5 fails the speed setting at Start, and the drive-type check after Start. A zero
    // target with a zero-force sample ends with the exception line.
    for (const Case& c : {
             Case{"drive without speed control at start", [](CreepTestTest& f) { f.traverse.SetDriveType(5); },
                  [](CreepTestTest&) {}, "Ошибка при установке скорости", true},
             Case{"speed refused at start", [](CreepTestTest& f) { f.context.hasSpeedRange = false; },
                  [](CreepTestTest&) {}, "Ошибка при установке скорости", true},
             Case{"drive type changed after the start", [](CreepTestTest&) {},
                  [](CreepTestTest& f) { f.traverse.SetDriveType(5); f.Feed(10, 0); }, "Неверный тип привода", true},
             Case{"speed refused at the hold", [](CreepTestTest&) {},
                  [](CreepTestTest& f) { f.context.hasSpeedRange = false; f.Feed(1000, 0); },
                  "Ошибка при установке скорости", true},
             Case{"a computation without a result", [](CreepTestTest& f) { f.params.MaxForceHold = 0; },
                  [](CreepTestTest& f) { f.Feed(0, 0); }, "Испытание прервано из-за исключения", true},
         }) {
        // The fixture object is shared across cases. Each case therefore first restores a working
        // drive type, the speed range, the target and empty client lines, then builds a fresh
        // CreepTest.
        CreepTestTest& f = *this;
        f.context.hasSpeedRange = true;
        f.traverse.SetDriveType(0);
        f.params.MaxForceHold = 1000;
        f.client.lines.clear();
        c.arrange(f);
        f.test = CreepTest();
        f.test.Start(f.params, &f.client, f.sample, f.rounding, 100);
        c.act(f);
        EXPECT_EQ(f.client.lines.back(), c.line) << c.what;
        EXPECT_EQ(f.test.IsDone(), c.done) << c.what;
        EXPECT_TRUE(f.traverse.IsStopped()) << c.what;
        f.Feed(1000, 0);
        EXPECT_EQ(f.client.lines.back(), c.line) << c.what << ": no step after the finish";
    }
}

TEST_F(CreepTestTest, WithoutClientOrLoadingDirectionTheProcedureStaysInactive)
{
    // Without a client the procedure stays inactive: a sample far above the target neither
    // finishes it nor produces a result.
    test.Start(params, nullptr, sample, rounding, 100);
    Feed(2000, 1);
    EXPECT_FALSE(test.IsDone());
    EXPECT_FALSE(test.HasResult());
    // Directions 0 and 3 give no loading direction, so Begin posts no line and the traverse stays
    // stopped.
    for (int dir : {0, 3}) {
        params.Direction = dir;
        Begin();
        Feed(2000, 1);
        EXPECT_TRUE(client.lines.empty()) << dir;
        EXPECT_FALSE(test.IsDone()) << dir;
        EXPECT_TRUE(traverse.IsStopped()) << dir;
    }
}

}  // namespace
