/*
 * Checks TraverseReturn, which moves a Traverse back to the configured ReturnTarget. Start takes
 * the position, the start force, a threshold T, the config, a range factor, a Deceleration table
 * and the sampling period. On each cycle, Step takes a sample and may post a message to the main
 * thread, and ApplyMotion turns the outcome into a speed and direction or a stop on the drive. The
 * speed comes from the table, scaled by the range factor, for the remaining distance. A start
 * force above T first unloads at BackPowerSpeed and pauses until ClearPending. Four samples in a
 * row beyond the band of ±T on the counted side end the move with IsUnloadLimitExceeded.
 */
#include "drive/Traverse_return.h"

#include "drive/Traverse.h"
#include "foundation/Test_config.h"
#include "platform/Tick.h"
#include "support/Recording_work_thread.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TraverseReturnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTickSource(&ticks);
        traverse.SetContext(&context);
        traverse.SetDriveType(0);
        traverse.ClearPending();
        // A remaining distance within 5 gives speed 10, and anything farther gives 100, including
        // distances beyond the last point's 50.
        table.Add(5, 10);
        table.Add(50, 100);
        config.ReturnTarget = 100;
        // BackPowerSpeed is the speed while unloading and the cap while a pressed specimen is
        // being checked.
        config.BackPowerSpeed.Value = 20;
    }
    void TearDown() override { SetTickSource(nullptr); }

    void Start(long double position, long double force = 0, long double threshold = 50, long double rangeK = 1,
               int period = 100)
    {
        ret.Start(position, force, threshold, config, rangeK, table, period);
    }
    // One sample and one polling cycle; the drive's speed afterwards (0 while it stands).
    long double Cycle(long double position, long double force = 0)
    {
        // Step runs before ApplyMotion so that the drive gets the decision for this very sample.
        ret.Step(position, force, thread);
        ret.ApplyMotion(traverse);
        return traverse.GetDrive().GetSpeed();
    }

    ManualTickSource ticks{1000};
    RecordingTraverseContext context;
    RecordingWorkThread thread;
    Traverse traverse;
    TestConfig config;
    Deceleration table;
    TraverseReturn ret;
};

TEST_F(TraverseReturnTest, StartAtTheTargetEndsWithoutMoving)
{
    // Being 0.0009 from the target already counts as reached, but the return is finished only once
    // ApplyMotion has run.
    Start(100.0009L);
    EXPECT_FALSE(ret.IsFinished());
    ret.ApplyMotion(traverse);
    EXPECT_TRUE(ret.IsFinished());
    EXPECT_TRUE(traverse.IsStopped());
    EXPECT_FALSE(ret.IsSpeedMissing());
    EXPECT_FALSE(ret.IsUnloadLimitExceeded());
}

TEST_F(TraverseReturnTest, SpeedFollowsTheScaledTableAndStopsAtTheTarget)
{
    struct Case { long double start; long double rangeK; std::vector<long double> positions;
                  std::vector<long double> speeds; int direction; };
    const Case cases[] = {
        // moving up to 100: far, within 50, within 5, at the target
        {0, 1, {0, 60, 96, 100}, {100, 100, 10, 0}, 1},
        {0, 1, {0, 101}, {100, 0}, 1},
        // moving down; the table scaled by 2 acts as {10 mm, 20}, {100 mm, 200}
        {300, 2, {300, 150, 108, 100}, {200, 200, 20, 0}, 2},
        {300, 2, {300, 92}, {200, 0}, 2},
    };
    // Moving up, distances of 100 and 40 give 100, a distance of 4 gives 10, and reaching or
    // passing 100 stops. Moving down with factor 2, distances of 200 and 50 give 200, 8 gives 20,
    // and 92 has overshot.
    for (const Case& c : cases) {
        traverse.Stop();
        Start(c.start, 0, 50, c.rangeK);
        for (size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_EQ(Cycle(c.positions[i]), c.speeds[i]) << static_cast<double>(c.positions[i]);
            // Direction 1 is up and 2 is down; a stopped drive has no direction worth checking.
            if (c.speeds[i] != 0) {
                EXPECT_EQ(traverse.GetDirection(), c.direction);
            }
        }
        EXPECT_TRUE(ret.IsFinished());
        EXPECT_TRUE(traverse.IsStopped());
        EXPECT_FALSE(ret.IsSpeedMissing());
    }
}

TEST_F(TraverseReturnTest, NoPositiveSpeedRefusesOrEndsTheMove)
{
    struct Case { const char* what; std::vector<DecelerationPoint> points; long double rangeK;
                  std::vector<long double> positions; };
    // An empty table, or a range factor of zero or below, gives no positive speed at the start. A
    // point with speed 0 ends the move once the distance falls within it, here 0.5 within 1.
    const Case cases[] = {
        {"empty table", {}, 1, {}},
        {"range factor 0", {{5, 10}, {50, 100}}, 0, {}},
        {"negative range factor", {{5, 10}, {50, 100}}, -1, {}},
        {"zero speed near the target", {{1, 0}, {50, 100}}, 1, {0, 99.5L}},
    };
    for (const Case& c : cases) {
        table.Clear();
        for (const DecelerationPoint& p : c.points)
            table.Add(p.Distance, p.Speed);
        traverse.Stop();
        Start(0, 0, 50, c.rangeK);
        for (long double position : c.positions)
            Cycle(position);
        // Calling ApplyMotion after the samples lets a refusal reach the drive even when no Cycle
        // ran.
        ret.ApplyMotion(traverse);
        EXPECT_TRUE(ret.IsFinished()) << c.what;
        EXPECT_TRUE(ret.IsSpeedMissing()) << c.what;
        EXPECT_TRUE(traverse.IsStopped()) << c.what;
    }
}

TEST_F(TraverseReturnTest, ZeroUnloadingSpeedEndsAnUnloadingMove)
{
    // A start force of 500, above T = 50, makes this an unloading move, which needs a positive
    // unloading speed.
    config.BackPowerSpeed.Value = 0;
    Start(0, 500);
    Cycle(0, 500);
    EXPECT_TRUE(ret.IsFinished());
    EXPECT_TRUE(ret.IsSpeedMissing());
}

TEST_F(TraverseReturnTest, UnloadingPausesForTheOperatorAndThenGoesOn)
{
    // Unloading runs at 20 while the force stays above T. At 49 the drive stops, the unloading
    // phase ends, and code 32 is posted once.
    Start(0, 500);
    EXPECT_TRUE(ret.IsUnloading());
    EXPECT_EQ(Cycle(0, 500), 20);
    EXPECT_EQ(Cycle(10, 200), 20);
    EXPECT_EQ(Cycle(20, 49), 0);
    EXPECT_EQ(thread.MainMsgCodes(), std::vector<int>{32});
    EXPECT_FALSE(ret.IsFinished());
    EXPECT_FALSE(ret.IsUnloading());
    EXPECT_EQ(Cycle(20, 0), 0);  // paused until the operator confirms
    ret.ClearPending();
    // After confirmation, the return continues from 20 with 80 left to go, so the table gives 100,
    // and no second message is posted.
    EXPECT_EQ(Cycle(20, 0), 100);
    EXPECT_EQ(thread.MainMsgCodes(), std::vector<int>{32});
}

TEST_F(TraverseReturnTest, ConfirmingDoesNotCancelAStopThatIsNotTheUnloadingPause)
{
    Start(0, 0);
    Cycle(0);
    // Reaching 100 ends the return, and the following ClearPending must not restart it.
    ret.Step(100, 0, thread);
    ret.ClearPending();
    ret.ApplyMotion(traverse);
    EXPECT_TRUE(ret.IsFinished());
    EXPECT_TRUE(traverse.IsStopped());
}

TEST_F(TraverseReturnTest, ForceOnTheFarSideStopsTheMove)
{
    struct Case { long double startForce; std::vector<long double> forces; int stoppedAt; };
    const Case cases[] = {
        // start inside the band: no unloading, no cap, either side counts
        {10, {0, 60, 60, 60, 60}, 4},
        {10, {-60, -60, -60, -60}, 3},
        {10, {60, 60, 60, 0, -60, 60}, -1},
        // pressed at the start: only above T counts
        {-500, {-600, -600, -600, -600, -600}, -1},
        {-500, {60, 60, 60, 60}, 3},
    };
    // The count restarts on a sample inside the band, such as 0. In the first case, 60 from index
    // 1 reaches four samples at index 4; in the second, -60 from index 0 reaches four at index 3.
    for (const Case& c : cases) {
        traverse.Stop();
        Start(0, c.startForce);
        int stoppedAt = -1;
        for (size_t i = 0; i < c.forces.size() && stoppedAt < 0; ++i) {
            Cycle(static_cast<long double>(i), c.forces[i]);
            if (ret.IsFinished())
                stoppedAt = static_cast<int>(i);
        }
        EXPECT_EQ(stoppedAt, c.stoppedAt) << static_cast<double>(c.startForce);
        EXPECT_EQ(ret.IsUnloadLimitExceeded(), c.stoppedAt >= 0) << static_cast<double>(c.startForce);
    }
    // Starting inside the band gives no speed cap, so the first cycle already runs at the table's
    // 100.
    Start(0, 10);
    EXPECT_EQ(Cycle(0, 0), 100);
}

TEST_F(TraverseReturnTest, AfterATensionTestOnlyPushingThroughTheBandStops)
{
    Start(0, 500);
    // A force of 10 is below T, so unloading stops at once and the pause message goes out.
    Cycle(0, 10);
    ASSERT_EQ(thread.MainMsgCodes(), std::vector<int>{32});
    ret.ClearPending();
    // After a tension test, 600 does not count and the 0 resets the count. The three -60 before
    // and after it each fall one short of the four needed.
    const long double forces[] = {600, -60, -60, -60, 0, -60, -60, -60};
    for (long double f : forces) {
        Cycle(1, f);
        EXPECT_FALSE(ret.IsFinished()) << static_cast<double>(f);
    }
    // The fourth -60 in a row ends the move.
    Cycle(1, -60);
    EXPECT_TRUE(ret.IsFinished());
    EXPECT_TRUE(ret.IsUnloadLimitExceeded());
}

TEST_F(TraverseReturnTest, ANewMoveForgetsTheFarSideCountOfTheLastOne)
{
    Start(0, 10);
    for (int i = 0; i < 4; ++i)
        Cycle(i, 60);
    ASSERT_TRUE(ret.IsUnloadLimitExceeded());
    // Start resets the exceeded flag, and starting at the target finishes without setting it.
    Start(100);
    ret.ApplyMotion(traverse);
    EXPECT_TRUE(ret.IsFinished());
    EXPECT_FALSE(ret.IsUnloadLimitExceeded());
}

TEST_F(TraverseReturnTest, PressedSpecimenKeepsTheCapWhileTheCheckWindowFails)
{
    struct Case { long double force; bool cappedAfterWindow; };
    // -500 N qualifies (not beyond the start force, not across the band); -600 N grew beyond it
    for (const Case& c : {Case{-500, false}, Case{-600, true}}) {
        traverse.Stop();
        // -500 is below -T, so this is a pressed start without unloading, and the speed is capped
        // at BackPowerSpeed during the check window.
        Start(0, -500);
        EXPECT_FALSE(ret.IsUnloading());
        // the window's tenth sample already decides
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(Cycle(i, c.force), 20) << i;
        // At index 9, a qualifying force lifts the cap to the table's 100, while a force that grew
        // beyond the start force keeps the cap past the window.
        EXPECT_EQ(Cycle(9, c.force), c.cappedAfterWindow ? 20 : 100);
        EXPECT_EQ(Cycle(10, c.force), c.cappedAfterWindow ? 20 : 100);
    }
}

TEST_F(TraverseReturnTest, OtherDrivesAreStoppedButNeverGivenASpeed)
{
    // The drive of type 5 takes no speed, so the return only keeps it stopped, and it still
    // finishes at the target.
    traverse.SetDriveType(5);
    Start(0);
    Cycle(0);
    EXPECT_TRUE(traverse.IsStopped());
    Cycle(100);
    EXPECT_TRUE(ret.IsFinished());
}

}
