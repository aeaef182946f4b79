/*
 * Checks Traverse, which owns one drive chosen by SetDriveType and passes commands to it through
 * GetDrive. Poll sends the pending command to the context, logged here as "R address=value" for
 * register writes and "C address=value" for coils. The fixture keeps two traverses: work, which
 * polls to its own context, and shadow, whose commands are only recorded and then moved into
 * another traverse by CopyState or MergeState. For MergeState, the run mode decides how much of a
 * command is taken. Speed codes are 2048 plus or minus round(2047 * percent / 100): up for
 * direction 1, down for direction 2.
 */
#include "drive/Traverse.h"

#include "drive/Discrete_drive.h"
#include "platform/Tick.h"
#include "support/Recording_traverse_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class TraverseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTickSource(&ticks);
        work.SetContext(&workContext);
        work.SetDriveType(0);
        // Polling once flushes the writes of the first drive selection. The log is cleared
        // afterwards so each test sees only its own writes.
        work.Poll();
        shadow.SetContext(&windowContext);
        shadow.SetDriveType(0);
        // Shadow never polls, so its setup writes are dropped rather than left pending.
        shadow.ClearPending();
        workContext.ClearLog();
    }
    void TearDown() override { SetTickSource(nullptr); }

    Log PollWork()
    {
        workContext.ClearLog();
        work.Poll();
        return workContext.WriteLog();
    }

    ManualTickSource ticks{100};
    RecordingTraverseContext workContext;
    RecordingTraverseContext windowContext;
    Traverse work;
    Traverse shadow;
};

TEST_F(TraverseTest, DriveTypesSelectTheirDrive)
{
    struct Case { int type; int reported; bool analog; bool uncontrolled; };
    // Types 0, 1 and 3 give analog drives, and 5 gives the uncontrolled one. Anything else reports
    // -1, and no type yields a discrete drive.
    for (const Case& c : {Case{0, 0, true, false}, Case{1, 1, true, false}, Case{3, 3, true, false},
                          Case{5, 5, false, true}, Case{-1, -1, false, false}, Case{6, -1, false, false},
                          // types without a transport to the unit are never selected
                          Case{2, -1, false, false}, Case{4, -1, false, false}}) {
        Traverse t;
        t.SetDriveType(c.type);
        EXPECT_EQ(t.GetDriveType(), c.reported) << c.type;
        EXPECT_EQ(t.IsAnalogDrive(), c.analog) << c.type;
        EXPECT_EQ(t.IsUncontrolDrive(), c.uncontrolled) << c.type;
        EXPECT_FALSE(t.IsDiscreteDrive()) << c.type;
        EXPECT_EQ(t.AsAnalogDrive() != nullptr, c.analog) << c.type;
    }
}

TEST_F(TraverseTest, DriveWithoutTransportIgnoresEveryCommand)
{
    // All three types refuse speed commands, stay stopped and write nothing, while Poll still
    // reports success.
    for (int type : {2, 4, 5}) {
        RecordingTraverseContext ctx;
        Traverse t;
        t.SetContext(&ctx);
        t.SetDriveType(type);
        IDrive& d = t.GetDrive();
        EXPECT_FALSE(d.SetSpeed(10, 1)) << type;
        EXPECT_FALSE(d.Faster(1)) << type;
        EXPECT_FALSE(d.Slower(2)) << type;
        EXPECT_TRUE(t.IsStopped()) << type;
        EXPECT_FALSE(t.IsMovingUp()) << type;
        EXPECT_TRUE(t.Poll()) << type;
        EXPECT_TRUE(ctx.writes.empty()) << type;
    }
}

TEST_F(TraverseTest, SwitchingTheDriveTypeStopsWithDelay)
{
    work.SetDriveType(1);
    // Switching from type 0 to 1 stops the drive with the stop code 2048.
    EXPECT_EQ(PollWork(), (Log{"R 0x1000=2048"}));  // the work context's characteristic is of type 0
    workContext.hasSpeedChar = false;
    work.SetDriveType(3);
    // Without a characteristic, switching to type 3 writes 30000 as the stop code instead.
    EXPECT_EQ(PollWork(), (Log{"R 0x1000=30000"}));
}

TEST_F(TraverseTest, ContextReachesTheDriveSelectedLater)
{
    Traverse t;
    RecordingTraverseContext ctx;
    t.SetContext(&ctx);
    // The context set before the type still reaches the drive created by SetDriveType.
    t.SetDriveType(0);
    ASSERT_TRUE(t.GetDrive().SetSpeed(50, 1));
    t.Poll();
    // 50 % up gives 2048 + 1024 = 3072, written before the coil.
    EXPECT_EQ(ctx.WriteLog(), (Log{"R 0x1000=3072", "C 0x1000=1"}));
}

TEST_F(TraverseTest, MergeByRunState)
{
    struct Case { int mode; int workDirection; Log writes; };
    for (const Case& c : {Case{0, 2, {"R 0x1000=3072", "C 0x1000=1"}},    // idle: the command whole
                          Case{1, 2, {"R 0x1000=1024", "C 0x1000=1"}},    // preload: only the speed
                          Case{9, 2, {"R 0x1000=1024", "C 0x1000=1"}},    // recording: only the speed
                          Case{4, 2, {}}, Case{6, 2, {}}, Case{10, 2, {}}}) {
        Traverse w;
        RecordingTraverseContext ctx;
        w.SetContext(&ctx);
        w.SetDriveType(0);
        ASSERT_TRUE(w.GetDrive().SetSpeed(10, 2));
        w.Poll();
        Traverse s;
        s.SetContext(&windowContext);
        s.SetDriveType(0);
        ASSERT_TRUE(s.GetDrive().SetSpeed(50, 1));

        // Mode 0 adopts both direction and speed. Modes 1 and 9 keep work's direction 2, so 50 %
        // gives 2048 - 1024 = 1024. Modes 4, 6 and 10 write nothing.
        w.MergeState(s, c.mode);
        ctx.ClearLog();
        w.Poll();
        EXPECT_EQ(ctx.WriteLog(), c.writes) << "mode " << c.mode;
        if (c.mode == 0)
            EXPECT_TRUE(w.IsMovingUp());
        else
            EXPECT_EQ(w.GetDirection(), c.workDirection) << "mode " << c.mode;
    }
}

TEST_F(TraverseTest, MergeWithoutPendingCommandChangesNothing)
{
    ASSERT_TRUE(shadow.GetDrive().SetSpeed(50, 1));
    shadow.ClearPending();
    ASSERT_TRUE(work.GetDrive().SetSpeed(10, 2));
    work.Poll();
    // A shadow without a pending command leaves work's 10 % untouched in every mode, and CopyState
    // does the same.
    for (int mode : {0, 1, 9}) {
        work.MergeState(shadow, mode);
        EXPECT_EQ(PollWork(), Log{}) << mode;
        EXPECT_EQ(work.GetDrive().GetSpeed(), 10);
    }
    work.CopyState(shadow);
    EXPECT_EQ(PollWork(), Log{});
}

TEST_F(TraverseTest, CopyFromAnotherTypeSwitchesWithoutPendingStop)
{
    Traverse other;
    other.SetDriveType(1);
    other.ClearPending();
    // Copying from a type-1 traverse switches the type without leaving a stop write pending, so
    // Poll sends nothing.
    work.CopyState(other);
    EXPECT_EQ(work.GetDriveType(), 1);
    EXPECT_TRUE(work.IsStopped());
    EXPECT_FALSE(work.GetDrive().IsWritePending());
    EXPECT_EQ(PollWork(), Log{});

    work.MergeState(Traverse{}, 4);  // only the type switch happens, to the null drive
    EXPECT_EQ(work.GetDriveType(), -1);
}

TEST_F(TraverseTest, CopyKeepsTheOwnContextAndWriteRecord)
{
    ASSERT_TRUE(work.GetDrive().SetSpeed(10, 1));
    work.Poll();
    ASSERT_TRUE(shadow.GetDrive().SetSpeed(50, 2));
    work.CopyState(shadow);
    // CopyState takes shadow's command but keeps work's record of its own last write, the 10 % up
    // code.
    EXPECT_EQ(work.AsAnalogDrive()->GetLastWrite().Code, 2048 + 205);  // 2047 * 0.1 = 204.7
    // The copied command goes to work's own context, and shadow's context receives nothing.
    EXPECT_EQ(PollWork(), (Log{"R 0x1000=1024", "C 0x1000=1"}));
    EXPECT_TRUE(windowContext.writes.empty());
}

TEST_F(TraverseTest, ShadowStateTravelsThroughTheSharedCopy)
{
    Traverse shared;
    ASSERT_TRUE(shadow.GetDrive().SetSpeed(5, 1));
    // The copy carries shadow's pending 5 % up command, so clearing shadow afterwards does not
    // lose it.
    shared.CopyState(shadow);
    shadow.ClearPending();
    work.MergeState(shared, 0);
    shared.ClearPending();
    // Each traverse keeps its own pending flag, so clearing shared after the merge leaves work's
    // write to be sent.
    EXPECT_EQ(PollWork(), (Log{"R 0x1000=2150", "C 0x1000=1"}));  // 2047 * 0.05 = 102.35
    EXPECT_FALSE(shadow.GetDrive().IsWritePending());
    EXPECT_FALSE(shared.GetDrive().IsWritePending());
}

TEST_F(TraverseTest, CopiedTraverseOwnsItsDrives)
{
    ASSERT_TRUE(work.GetDrive().SetSpeed(10, 1));
    // Copy construction and assignment clone the drive, so commands on one traverse do not move
    // another.
    Traverse copy = work;
    ASSERT_TRUE(copy.GetDrive().SetSpeed(50, 2));
    EXPECT_TRUE(work.IsMovingUp());
    EXPECT_TRUE(copy.IsMovingDown());
    Traverse assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetDriveType(), 0);
    EXPECT_EQ(assigned.GetDrive().GetSpeed(), 50);
    assigned.Stop();
    EXPECT_TRUE(copy.IsMovingDown());
}

TEST(TraverseContextBaseTest, RefusesEveryWrite)
{
    TraverseContextBase null;
    int error = 0;
    // Every write is refused with error 511, and a null error pointer is accepted.
    EXPECT_FALSE(null.WriteSingleRegister(1, 0x1000, 5, &error));
    EXPECT_EQ(error, 511);
    error = 0;
    EXPECT_FALSE(null.WriteSingleCoil(1, 0x1000, 1, &error));
    EXPECT_EQ(error, 511);
    EXPECT_FALSE(null.WriteSingleCoil(1, 0x1000, 1, nullptr));
    // No characteristic or device info is offered.
    EXPECT_EQ(null.GetSpeedChar(), nullptr);
    EXPECT_EQ(null.GetDeviceInfo(), nullptr);
}

TEST(DiscreteDriveTest, RecordsCommandsButNeverWrites)
{
    RecordingTraverseContext ctx;
    DiscreteDrive d;
    d.SetContext(&ctx);
    EXPECT_EQ(d.GetDriveType(), 4);
    // The argument of Faster and Slower is the direction, so 2 moves down.
    EXPECT_TRUE(d.Faster(2));
    EXPECT_TRUE(d.IsMovingDown());
    EXPECT_TRUE(d.IsCodePending());
    // Slower without a direction keeps moving down at speed 0, and Slower(0) then stops.
    EXPECT_TRUE(d.Slower());
    EXPECT_TRUE(d.IsMovingDown());
    EXPECT_EQ(d.GetSpeed(), 0);
    EXPECT_TRUE(d.Slower(0));
    EXPECT_TRUE(d.IsStopped());
    // SetSpeed is refused, and Poll writes nothing even though the commands were recorded as
    // pending codes.
    EXPECT_FALSE(d.SetSpeed(10, 1));
    EXPECT_TRUE(d.Poll());
    EXPECT_FALSE(d.IsWritePending());
    EXPECT_TRUE(ctx.writes.empty());
}

TEST(DiscreteDriveTest, CopiesOnlyAGivenCommand)
{
    DiscreteDrive source, target;
    // A source with no pending command leaves the target as it is.
    target.CopyState(source);
    EXPECT_TRUE(target.IsStopped());
    EXPECT_FALSE(target.IsCodePending());
    source.Faster(1);
    target.CopyState(source);
    EXPECT_TRUE(target.IsMovingUp());
    EXPECT_TRUE(target.IsCodePending());
    source.ClearPending();
    source.Slower(2);
    // The target still moves up after merging the source's down command in mode 0.
    target.MergeState(source, 0);
    EXPECT_TRUE(target.IsMovingUp());
    target.ClearPending();
    EXPECT_FALSE(target.IsCodePending());
    // Copying from an AnalogDrive leaves the discrete target's direction unchanged.
    target.CopyState(AnalogDrive{});
    EXPECT_TRUE(target.IsMovingUp());
}

} // namespace
