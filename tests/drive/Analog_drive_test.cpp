/*
 * Tests AnalogDrive. SetSpeed turns a speed and direction into a pending code, and each Poll
 * writes what is pending through a recording context whose log shows register writes as R and coil
 * writes as C. The fixture installs a manual tick source built with 5000 before each test and
 * removes it afterwards, so stop delays are driven by Advance and Set. The cases cover codes per
 * drive type, refusals that leave nothing pending, the run coil's stop delay across counter wrap,
 * retries of failed writes, notices, the code register and steps along the speed list.
 */
#include "drive/Analog_drive.h"
#include "drive/Traverse.h"

#include "platform/Tick.h"
#include "support/Recording_traverse_context.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class AnalogDriveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTickSource(&ticks);
        drive.SetContext(&context);
    }
    void TearDown() override { SetTickSource(nullptr); }

    // The log is cleared first, so the result holds only this poll's writes.
    Log PollLog()
    {
        context.ClearLog();
        drive.Poll();
        return context.WriteLog();
    }

    ManualTickSource ticks{5000};
    RecordingTraverseContext context;
    AnalogDrive drive;
};

TEST_F(AnalogDriveTest, SpeedBecomesCodeThenRunCoil)
{
    // With the default characteristic, speed 50 moves the code 1024 from the stop code 2048, up
    // for direction 1 and down for direction 2; 150 saturates at 4095 or 0.
    struct Case { long double speed; int direction; int code; long double stored; };
    for (const Case& c : {Case{50, 1, 3072, 50}, Case{50, 2, 1024, 50}, Case{0, 1, 2048, 0},
                          Case{150, 1, 4095, 150}, Case{150, 2, 0, 150},
                          // a speed is a magnitude: its sign never reverses the commanded direction
                          Case{-50, 1, 3072, 50}, Case{-50, 2, 1024, 50}}) {
        // Each case gets a fresh drive that shares the fixture's context, so no earlier drive
        // state carries over.
        AnalogDrive d;
        d.SetContext(&context);
        ASSERT_TRUE(d.SetSpeed(c.speed, c.direction)) << static_cast<double>(c.speed);
        EXPECT_EQ(d.GetDirection(), c.direction);
        EXPECT_EQ(d.GetSpeed(), c.stored);
        context.ClearLog();
        EXPECT_TRUE(d.Poll());
        // Each poll writes the code register first and then switches the run coil on, both to
        // slave 1.
        EXPECT_EQ(context.WriteLog(), (Log{"R 0x1000=" + std::to_string(c.code), "C 0x1000=1"}))
            << static_cast<double>(c.speed) << " dir " << c.direction;
        EXPECT_EQ(context.writes.front().slave, 1);
    }
}

TEST_F(AnalogDriveTest, SpeedIsDividedBySpeedKBeforeTheLookup)
{
    // 100 / 2 = 50, so the code matches speed 50 while GetSpeed still returns the requested 100.
    context.speedRange.SpeedK = 2;
    ASSERT_TRUE(drive.SetSpeed(100, 1));
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=3072", "C 0x1000=1"}));
    EXPECT_EQ(drive.GetSpeed(), 100);
}

TEST_F(AnalogDriveTest, RefusesSpeedsItCannotCode)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case { const char* what; long double speedK; long double speed; int direction; };
    // Every case must leave the drive stopped with nothing pending, and a poll then writes nothing
    // yet succeeds. The tiny divisor case overflows because 1e4900 / 1e-4950 exceeds the long
    // double range.
    for (const Case& c : {Case{"range never configured", 0, 50, 1}, Case{"negative divisor", -1, 50, 2},
                          Case{"divisor not a number", nan, 50, 1}, Case{"infinite divisor", inf, 50, 1},
                          Case{"tiny divisor overflows", 1e-4950L, 1e4900L, 1},
                          Case{"speed not a number", 1, nan, 1}, Case{"infinite speed", 1, -inf, 2},
                          Case{"unknown direction", 1, 50, 3}, Case{"negative direction", 1, 50, -1}}) {
        RecordingTraverseContext ctx;
        ctx.speedRange.SpeedK = c.speedK;
        AnalogDrive d;
        d.SetContext(&ctx);
        EXPECT_FALSE(d.SetSpeed(c.speed, c.direction)) << c.what;
        EXPECT_FALSE(d.IsWritePending()) << c.what;
        EXPECT_TRUE(d.IsStopped()) << c.what;
        EXPECT_TRUE(d.Poll());
        EXPECT_TRUE(ctx.writes.empty()) << c.what;
    }
}

TEST_F(AnalogDriveTest, RefusesWithoutRangeOrCharacteristic)
{
    // Both the speed range and the characteristic are needed, and a refusal leaves no write
    // pending.
    context.hasSpeedRange = false;
    EXPECT_FALSE(drive.SetSpeed(10, 1));
    context.hasSpeedRange = true;
    context.hasSpeedChar = false;
    EXPECT_FALSE(drive.SetSpeed(10, 1));
    EXPECT_FALSE(drive.IsWritePending());
}

TEST_F(AnalogDriveTest, MaxSpeedOfTheRangeCapsTheMagnitude)
{
    context.speedRange.MaxSpeedOn = true;
    context.speedRange.MaxSpeed = 40;
    // Up spans 2047 codes and down spans 2048, which is why 2048 + 818.8 rounds to 2867 while 2048
    // - 819.2 rounds to 1229.
    ASSERT_TRUE(drive.SetSpeed(100, 1));
    EXPECT_EQ(drive.GetSpeed(), 40);
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=2867", "C 0x1000=1"}));  // 2047 * 0.4 = 818.8
    ASSERT_TRUE(drive.SetSpeed(-80, 2));
    EXPECT_EQ(drive.GetSpeed(), 40);
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=1229", "C 0x1000=1"}));  // 2048 * 0.4 = 819.2
    // A negative cap brings the magnitude to 0, which gives the stop code 2048.
    context.speedRange.MaxSpeed = -40;
    ASSERT_TRUE(drive.SetSpeed(100, 1));
    EXPECT_EQ(drive.GetSpeed(), 0);
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=2048", "C 0x1000=1"}));
}

TEST_F(AnalogDriveTest, DirectionZeroStopsWithDelay)
{
    ASSERT_TRUE(drive.SetSpeed(50, 1));
    drive.Poll();
    // Direction 0 is a stop: the stop code goes out now, and the coil stays on until the delay
    // passes.
    EXPECT_TRUE(drive.SetSpeed(50, 0));
    EXPECT_TRUE(drive.IsStopped());
    EXPECT_EQ(drive.GetSpeed(), 0);
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=2048"}));
}

TEST_F(AnalogDriveTest, SpeedWithoutDirectionOnAStoppedDriveStopsAgain)
{
    // Without a direction the drive keeps its current one, so a stopped drive just writes the stop
    // code again.
    EXPECT_TRUE(drive.SetSpeed(50));
    EXPECT_TRUE(drive.IsStopped());
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=2048"}));
    ASSERT_TRUE(drive.SetSpeed(10, 2));
    drive.Poll();
    // A drive moving down keeps moving down: 2048 - 1024 = 1024.
    ASSERT_TRUE(drive.SetSpeed(50));
    EXPECT_TRUE(drive.IsMovingDown());
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=1024", "C 0x1000=1"}));
}

TEST_F(AnalogDriveTest, RunCoilGoesOffStrictlyAfterTheStopDelay)
{
    // With a 1 s delay nothing happens at 1000 ms; the coil goes off at 1001.
    drive.SetStopDelay(1);
    ASSERT_TRUE(drive.SetSpeed(50, 1));
    drive.Poll();
    drive.Stop();
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=2048"}));
    ticks.Advance(1000);
    EXPECT_EQ(PollLog(), Log{});
    EXPECT_TRUE(drive.IsWritePending());
    ticks.Advance(1);
    EXPECT_EQ(PollLog(), (Log{"C 0x1000=0"}));
    EXPECT_FALSE(drive.IsWritePending());
    EXPECT_EQ(PollLog(), Log{});
}

TEST_F(AnalogDriveTest, StopDelaySurvivesTheTickCounterWrap)
{
    // Elapsed time is taken across the wrap of the 32-bit counter, so a delay started just before
    // the wrap still measures the real time passed.
    ticks.Set(0xFFFFFF00u);
    drive.SetStopDelay(1);
    drive.Stop();
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=2048"}));
    ticks.Advance(0x100 + 999);  // the counter wrapped to 999: 1255 ms passed in all
    EXPECT_EQ(PollLog(), (Log{"C 0x1000=0"}));

    ticks.Set(0xFFFFFFF0u);
    drive.Stop();
    drive.Poll();
    ticks.Advance(0x10 + 900);  // 916 ms: the delay has not passed although the tick is now small
    EXPECT_EQ(PollLog(), Log{});
}

TEST_F(AnalogDriveTest, StopDelayIsRoundedAndBounded)
{
    struct Case { long double seconds; uint32_t notYet; };
    // 0.004 s and -3 s act as no delay, 1.0009 s as 1000 ms and 600.5 s as 600000 ms. In each case
    // the coil goes off one millisecond later.
    for (const Case& c : {Case{0.004L, 0}, Case{0.5L, 500}, Case{1.0009L, 1000}, Case{600.5L, 600000},
                          Case{-3, 0}}) {
        // Each case gets its own context, so every log holds only that drive's writes, while the
        // shared tick source keeps advancing between cases.
        RecordingTraverseContext ctx;
        AnalogDrive d;
        d.SetContext(&ctx);
        d.SetStopDelay(c.seconds);
        d.Stop();
        d.Poll();
        ticks.Advance(c.notYet);
        ctx.ClearLog();
        d.Poll();
        EXPECT_EQ(ctx.WriteLog(), Log{}) << static_cast<double>(c.seconds);
        ticks.Advance(1);
        d.Poll();
        EXPECT_EQ(ctx.WriteLog(), (Log{"C 0x1000=0"})) << static_cast<double>(c.seconds);
    }
}

TEST_F(AnalogDriveTest, StopDelayThatIsNotANumberKeepsTheOldDelay)
{
    drive.SetStopDelay(2);
    // A NaN delay is ignored, so the earlier 2 s delay still holds.
    drive.SetStopDelay(std::numeric_limits<long double>::quiet_NaN());
    drive.Stop();
    drive.Poll();
    ticks.Advance(2000);
    EXPECT_EQ(PollLog(), Log{});
    ticks.Advance(1);
    EXPECT_EQ(PollLog(), (Log{"C 0x1000=0"}));
}

TEST_F(AnalogDriveTest, StopWithoutDelaySwitchesTheCoilOffAtOnce)
{
    ASSERT_TRUE(drive.SetSpeed(50, 1));
    drive.Poll();
    // Stop(false) skips the stop code and the delay, so the coil goes off in this very poll.
    drive.Stop(false);
    EXPECT_TRUE(drive.IsStopped());
    EXPECT_EQ(PollLog(), (Log{"C 0x1000=0"}));
}

TEST_F(AnalogDriveTest, NewSpeedDuringTheStopDelayKeepsTheCoilOn)
{
    ASSERT_TRUE(drive.SetSpeed(50, 1));
    drive.Poll();
    drive.Stop();
    drive.Poll();
    // A new speed before the delay runs out cancels the coil-off: after 5000 ms the coil is
    // switched on again, not off.
    ASSERT_TRUE(drive.SetSpeed(50, 2));
    ticks.Advance(5000);
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=1024", "C 0x1000=1"}));
    EXPECT_EQ(PollLog(), Log{});
}

TEST_F(AnalogDriveTest, FailedWriteStaysPendingAndIsRetriedFromThatStep)
{
    ASSERT_TRUE(drive.SetSpeed(50, 1));
    // The code register write fails with error 256; its notice reports the error and nothing more
    // is written in that poll.
    context.FailNextWrites(1, 256);
    context.ClearLog();
    EXPECT_FALSE(drive.Poll());
    EXPECT_EQ(context.WriteLog(), (Log{"R 0x1000=3072 fail"}));
    ASSERT_EQ(context.notices.size(), 1u);
    EXPECT_FALSE(context.notices[0].Ok);
    EXPECT_EQ(context.notices[0].Error, 256);
    EXPECT_FALSE(drive.GetLastWrite().RegisterOk);

    // This time the register write goes through and the coil write fails with 257, after which the
    // code is no longer pending.
    context.FailNextWrites(1, 257, 1);
    context.ClearLog();
    EXPECT_FALSE(drive.Poll());
    EXPECT_EQ(context.WriteLog(), (Log{"R 0x1000=3072", "C 0x1000=1 fail"}));
    EXPECT_TRUE(drive.GetLastWrite().RegisterOk);
    EXPECT_FALSE(drive.GetLastWrite().RunOnOk);
    EXPECT_FALSE(drive.IsCodePending());

    // The retry starts from the coil without rewriting the code.
    EXPECT_EQ(PollLog(), (Log{"C 0x1000=1"}));
    EXPECT_TRUE(drive.GetLastWrite().RunOnOk);
    EXPECT_EQ(drive.GetLastWrite().Code, 3072);
    EXPECT_EQ(drive.GetLastWrite().Direction, 1);

    drive.Stop();
    EXPECT_EQ(PollLog(), (Log{"R 0x1000=2048"}));
    // After 1001 ms the coil-off write falls due, and it is made to fail.
    ticks.Advance(1001);
    context.FailNextWrites(1, 256);
    EXPECT_EQ(PollLog(), (Log{"C 0x1000=0 fail"}));
    EXPECT_FALSE(drive.GetLastWrite().RunOffOk);
    EXPECT_EQ(PollLog(), (Log{"C 0x1000=0"}));  // the next poll, without waiting out the delay again
    EXPECT_TRUE(drive.GetLastWrite().RunOffOk);
    EXPECT_FALSE(drive.IsWritePending());
}

TEST_F(AnalogDriveTest, NoticeAfterEachCodeWriteUnlessSilenced)
{
    // A code write is followed by one notice carrying the direction, speed, code, drive type 0 and
    // error 0.
    ASSERT_TRUE(drive.SetSpeed(50, 2));
    drive.Poll();
    ASSERT_EQ(context.notices.size(), 1u);
    const SpeedWriteResult& n = context.notices[0];
    EXPECT_TRUE(n.Active);
    EXPECT_EQ(n.Direction, 2);
    EXPECT_EQ(n.Speed, 50);
    EXPECT_EQ(n.Code, 1024);
    EXPECT_EQ(n.DriveType, 0);
    EXPECT_TRUE(n.Ok);
    EXPECT_EQ(n.Error, 0);

    context.ClearLog();
    // Passing false as the third argument silences the notice, while the register and coil are
    // still written.
    ASSERT_TRUE(drive.SetSpeed(10, 2, false));
    drive.Poll();
    EXPECT_TRUE(context.notices.empty());
    EXPECT_EQ(context.writes.size(), 2u);
}

TEST_F(AnalogDriveTest, WithoutUnitDescriptionTheCodeIsNotWritten)
{
    // Without the unit description nothing reaches the port, and the notice carries error 2.
    context.hasDevice = false;
    ASSERT_TRUE(drive.SetSpeed(50, 1));
    context.ClearLog();
    EXPECT_FALSE(drive.Poll());
    EXPECT_TRUE(context.writes.empty());
    ASSERT_EQ(context.notices.size(), 1u);
    EXPECT_EQ(context.notices[0].Error, 2);
    EXPECT_FALSE(context.notices[0].Ok);
}

TEST_F(AnalogDriveTest, SpeedCodeRegisterFollowsTheUnitType)
{
    // For this unit the code goes to 0x1001, while the run coil stays at 0x1000.
    context.device.Set(4, 17, 40);
    ASSERT_TRUE(drive.SetSpeed(50, 1));
    EXPECT_EQ(PollLog(), (Log{"R 0x1001=3072", "C 0x1000=1"}));
}

TEST_F(AnalogDriveTest, NullContextFailsEveryWrite)
{
    // Drive type 3 with no context: every write fails, so the code stays pending and even an
    // immediate coil-off reports RunOffOk false.
    AnalogDrive lone(3);
    EXPECT_FALSE(lone.SetSpeed(10, 1));
    lone.Stop();
    EXPECT_FALSE(lone.Poll());
    EXPECT_TRUE(lone.IsCodePending());
    lone.Stop(false);
    EXPECT_FALSE(lone.Poll());
    EXPECT_FALSE(lone.GetLastWrite().RunOffOk);
}

TEST_F(AnalogDriveTest, StopWithoutCharacteristicWritesTheTypesZeroCode)
{
    struct Case { int type; int code; };
    // Without a characteristic, stopping still writes each type's own stop code: 2048 for type 0,
    // 6000 for type 1 and 30000 for type 3.
    for (const Case& c : {Case{0, 2048}, Case{1, 6000}, Case{3, 30000}}) {
        RecordingTraverseContext ctx;
        ctx.hasSpeedChar = false;
        AnalogDrive d(c.type);
        d.SetContext(&ctx);
        d.Stop();
        d.Poll();
        EXPECT_EQ(ctx.WriteLog(), (Log{"R 0x1000=" + std::to_string(c.code)})) << c.type;
    }
}

TEST_F(AnalogDriveTest, CodesStayWithinTheLimitsOfEachDriveType)
{
    struct Case { int type; long double speed; int direction; int code; };
    // With default points, type 1 moves 3000 per 50 from 6000 and is held between 0 and 12000;
    // type 3 moves 2000 per 50 from 30000 and is held within 4000 of it.
    for (const Case& c : {Case{1, 50, 1, 9000}, Case{1, 500, 1, 12000}, Case{1, 500, 2, 0},
                          Case{3, 50, 1, 32000}, Case{3, 500, 1, 34000}, Case{3, 500, 2, 26000},
                          Case{3, 0, 1, 30000}}) {
        RecordingTraverseContext ctx;
        ctx.speedChar = SpeedChar(c.type);
        ctx.speedChar.SetDefaultPoints();
        AnalogDrive d(c.type);
        d.SetContext(&ctx);
        ASSERT_TRUE(d.SetSpeed(c.speed, c.direction));
        d.Poll();
        EXPECT_EQ(ctx.WriteLog(), (Log{"R 0x1000=" + std::to_string(c.code), "C 0x1000=1"}))
            << c.type << " " << static_cast<double>(c.speed);
    }
}

TEST_F(AnalogDriveTest, FasterAndSlowerStepAlongTheListTimesRangeK)
{
    struct Case {
        const char* what;
        long double rangeK;
        bool ownList;
        const char* ownText;
        long double start;
        bool faster;
        bool result;
        long double speed;
    };
    // As these cases show, the default list runs 1, 5, 10, 50, and a speed between entries steps
    // to the neighbouring one. RangeK scales the default list but not an own list, and a step at
    // either end fails and leaves the speed.
    for (const Case& c : {Case{"next listed", 1, false, "", 10, true, true, 50},
                          Case{"previous listed", 1, false, "", 10, false, true, 5},
                          Case{"between listed", 1, false, "", 7, true, true, 10},
                          Case{"at the top", 1, false, "", 50, true, false, 50},
                          Case{"at the bottom", 1, false, "", 1, false, false, 1},
                          Case{"scaled list", 2, false, "", 20, true, true, 100},
                          Case{"scaled list down", 2, false, "", 20, false, true, 10},
                          Case{"own list unscaled", 0.5L, true, "3;30", 10, true, true, 30},
                          Case{"own list down", 0.5L, true, "3;30", 10, false, true, 3},
                          Case{"negative entry is no slower speed", 1, true, "-20;3;30", 3, false, false, 3},
                          // a listed speed times the factor need not divide back to it exactly
                          Case{"up from a scaled speed", 0.027L, false, "", 10 * 0.027L, true, true, 50 * 0.027L},
                          Case{"down from a scaled speed", 0.003L, false, "", 50 * 0.003L, false, true, 10 * 0.003L},
                          Case{"factor too small", 0.0005L, false, "", 10, true, false, 10},
                          Case{"factor too small with own list", 0.0005L, true, "3;30", 10, true, false, 10}}) {
        RecordingTraverseContext ctx;
        ctx.speedRange.RangeK = c.rangeK;
        ctx.speedRange.UseOwnSpeedList = c.ownList;
        ctx.speedRange.SpeedList = c.ownText;
        AnalogDrive d;
        d.SetContext(&ctx);
        ASSERT_TRUE(d.SetSpeed(c.start, 2));
        d.Poll();
        // Stepping keeps the direction of the running drive.
        EXPECT_EQ(c.faster ? d.Faster() : d.Slower(), c.result) << c.what;
        EXPECT_EQ(d.GetSpeed(), c.speed) << c.what;
        EXPECT_TRUE(d.IsMovingDown()) << c.what;
    }
}

TEST_F(AnalogDriveTest, StepsNeedRangeAndList)
{
    // Faster and Slower need both the speed list and the range, and a refused step leaves the
    // speed unchanged.
    ASSERT_TRUE(drive.SetSpeed(10, 1));
    context.hasSpeedList = false;
    EXPECT_FALSE(drive.Faster());
    context.hasSpeedList = true;
    context.hasSpeedRange = false;
    EXPECT_FALSE(drive.Slower());
    EXPECT_EQ(drive.GetSpeed(), 10);
    EXPECT_FALSE(drive.Faster(1));
}

} // namespace
