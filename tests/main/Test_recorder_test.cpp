/*
 * Tests the recorder that thins a test's points by the record period, writes the kept ones to a
 * data file and holds back the rest. The fixture creates a fresh file and calls Begin on it. Feed
 * passes points with a tick length of 10, a result calculator and the hour-axis flag, which the
 * recorder may clear. The static decision functions are checked against their own table. The other
 * tests check which ticks reach the file and the outcome, the ring of held points, flushing,
 * frozen strain, the one-hour switch, write failures, and that kept points can be read before the
 * file is closed.
 */
#include "main/Test_recorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "kinds/Test_result_calc.h"
#include "measure/Test_data.h"
#include "support/Temp_dir.h"

namespace {

// Builds a point at a tick; any measured value not given is 0.
TestPoint_2 At(uint32_t tick, float force = 0, float position = 0, float strain = 0)
{
    return {tick, force, position, strain};
}

std::vector<uint32_t> WrittenTicks(const TestPointList& points)
{
    std::vector<uint32_t> ticks;
    for (const TestPoint_2& p : points)
        ticks.push_back(p.Tick);
    return ticks;
}

// A recorder writing into a fresh file of a temporary folder.
class TestRecorderTest : public ::testing::Test {
protected:
    TestRecorderTest()
    {
        // The file is created first, and Begin is given the same path.
        EXPECT_TRUE(recorder.File.Create(dir.File("t.dat")));
        recorder.Begin(dir.File("t.dat"));
    }

    TestRecorder::Outcome Feed(const TestPointList& points, uint32_t perRecord, bool writeIdentical = true)
    {
        // The flag is a member passed in, so a test can see the recorder clear it.
        return recorder.ProcessPoints(points, perRecord, 10, writeIdentical, calc, hourAxis);
    }

    std::vector<uint32_t> FileTicks()
    {
        // Closes the recorder's file and reads it back from the start, so it is called only once a
        // test has fed everything.
        recorder.File.Close();
        TestDataFile file;
        EXPECT_TRUE(file.Open(dir.File("t.dat"), true, false));
        TestPoint_2 p;
        std::vector<uint32_t> ticks;
        while (file.ReadPoint(p))
            ticks.push_back(p.Tick);
        return ticks;
    }

    TempDir dir;
    TestRecorder recorder;
    TestResultCalc calc;
    bool hourAxis = true;
};

// One row of the hold-back decision: the point's tick, the period, whether identical values are
// wanted, whether there is a last written point and its tick, and the expected answer.
struct DecisionCase {
    const char* name;
    uint32_t tick;  // replaces the point's tick
    uint32_t perRecord;
    bool writeIdentical;
    bool lastValid;
    uint32_t lastTick;
    TestPoint_2 point;
    bool heldBack;
};

TEST(TestRecorderDecision, FollowsTheRecordPeriodInUnsignedTicks)
{
    const TestPoint_2 last = At(20, 5, 1, 0.5f);
    // Ticks are compared as unsigned differences. From 0xFFFFFFFA, tick 3 is 9 ticks on and held
    // inside a period of 10, and tick 4 is 10 on and written. Identical values are held only when
    // they are unwanted and a last point exists.
    const DecisionCase cases[] = {
        {"tick 0 is always kept", 0, 10, true, true, 20, At(0), false},
        {"inside the period", 25, 10, true, true, 20, At(25, 6), true},
        {"one period on", 30, 10, true, true, 20, At(30, 6), false},
        {"each point with a period of 1", 21, 1, true, true, 20, At(21, 5, 1, 0.5f), false},
        {"identical values written by default", 30, 10, true, true, 20, At(30, 5, 1, 0.5f), false},
        {"identical values held when not wanted", 30, 10, false, true, 20, At(30, 5, 1, 0.5f), true},
        {"a different value is written", 31, 10, false, true, 20, At(31, 5, 1, 0.6f), false},
        {"identical values without a last point", 30, 10, false, false, 20, At(30, 5, 1, 0.5f), false},
        {"across the counter's wrap", 3, 10, true, true, 0xFFFFFFFAu, At(3), true},
        {"a period after the wrap", 4, 10, true, true, 0xFFFFFFFAu, At(4), false},
    };
    for (const DecisionCase& c : cases) {
        TestPoint_2 point = c.point;
        // The row's tick replaces the point's, so rows can copy the last point's values and differ
        // only in time.
        point.Tick = c.tick;
        EXPECT_EQ(TestRecorder::IsHeldBack(point, c.perRecord, c.writeIdentical, c.lastValid, c.lastTick, last),
                  c.heldBack)
            << c.name;
    }
}

TEST(TestRecorderDecision, PointsPerRecordGuardsThePeriod)
{
    // The first argument is divided by the second and truncated, so 250 and 100 give 2. A second
    // argument of 0 or below gives 1 instead of a division.
    EXPECT_EQ(TestRecorder::PointsPerRecord(100, 10), 10u);
    EXPECT_EQ(TestRecorder::PointsPerRecord(250, 100), 2u);
    EXPECT_EQ(TestRecorder::PointsPerRecord(100, 0), 1u);
    EXPECT_EQ(TestRecorder::PointsPerRecord(100, -5), 1u);
}

TEST_F(TestRecorderTest, KeepsOnePointPerPeriodAndFlushesTheNewestHeldOne)
{
    TestPointList points;
    for (uint32_t tick = 0; tick <= 23; ++tick)
        points.push_back(At(tick, static_cast<float>(tick)));
    // With period 10 over ticks 0 to 23, ticks 0, 10 and 20 are written.
    const TestRecorder::Outcome outcome = Feed(points, 10);
    EXPECT_EQ(WrittenTicks(outcome.Written), (std::vector<uint32_t>{0, 10, 20}));
    // Cleared at each write: only the points after tick 20 wait.
    EXPECT_EQ(recorder.PendingPoints.Count(), 3);
    EXPECT_EQ(recorder.LastWrittenTick, 20u);
    EXPECT_EQ(recorder.WrittenCount, 3);

    TestData window;
    // The newest held point, tick 23, goes into the window data and the file; the call returns
    // false here.
    EXPECT_FALSE(recorder.FlushPendingPoint(window));
    ASSERT_EQ(window.GetPointCount(), 1);
    EXPECT_EQ(window.GetLastPoint()->Tick, 23u);
    EXPECT_EQ(FileTicks(), (std::vector<uint32_t>{0, 10, 20, 23}));
}

TEST_F(TestRecorderTest, NothingIsFlushedWhenTheLastPointWasWritten)
{
    // The last point fed, tick 10, was itself written, so there is nothing to flush.
    Feed({At(0), At(5), At(10)}, 10);
    TestData window;
    recorder.FlushPendingPoint(window);
    EXPECT_EQ(window.GetPointCount(), 0);
    EXPECT_EQ(FileTicks(), (std::vector<uint32_t>{0, 10}));
}

TEST_F(TestRecorderTest, TheRingKeepsTheLastFiftyHeldPoints)
{
    TestPointList points;
    for (uint32_t tick = 0; tick <= 120; ++tick)
        points.push_back(At(tick));
    // With period 1000 only tick 0 is written. Of the 120 held points the ring keeps the newest
    // 50, ticks 71 to 120, with the newest at RefOnPrev(0).
    Feed(points, 1000);
    EXPECT_EQ(recorder.PendingPoints.Count(), 50);
    EXPECT_EQ(recorder.PendingPoints.RefOnPrev(0).Tick, 120u);
    EXPECT_EQ(recorder.PendingPoints.RefOnPrev(49).Tick, 71u);
}

TEST_F(TestRecorderTest, FrozenStrainReplacesTheStrainOfLaterPoints)
{
    Feed({At(0, 1, 1, 0.1f), At(1, 2, 2, 0.2f)}, 1);
    // Freezing keeps the strain of the last point fed, 0.2 at tick 1, and the strain stop is
    // marked at that point.
    recorder.FreezeStrain();
    recorder.MarkStrainStop();
    EXPECT_TRUE(recorder.StrainStopValid);
    EXPECT_EQ(recorder.StrainStopPoint.Tick, 1u);
    const TestRecorder::Outcome outcome = Feed({At(2, 3, 3, 0.9f), At(3, 4, 4, 1.5f)}, 1);
    ASSERT_EQ(outcome.Written.size(), 2u);
    EXPECT_FLOAT_EQ(outcome.Written[0].Strain, 0.2f);
    EXPECT_FLOAT_EQ(outcome.Written[1].Strain, 0.2f);
    recorder.ReleaseStrain();
    // After release each point's own strain is written again.
    EXPECT_FLOAT_EQ(Feed({At(4, 5, 5, 2.5f)}, 1).Written[0].Strain, 2.5f);
}

TEST_F(TestRecorderTest, TheFirstPointAtOneHourSwitchesTheTimeAxisOnce)
{
    // 10 ms per tick: tick 360000 is one hour.
    EXPECT_FALSE(Feed({At(359999)}, 1).HourPassed);
    EXPECT_TRUE(hourAxis);
    // The first point at tick 360000 or later reports HourPassed and clears the flag; later feeds
    // do not report it again.
    EXPECT_TRUE(Feed({At(360000), At(360001)}, 1).HourPassed);
    EXPECT_FALSE(hourAxis);
    EXPECT_FALSE(Feed({At(360002)}, 1).HourPassed);
}

TEST_F(TestRecorderTest, AFailedWriteIsReportedOnceAndThePointsStillCome)
{
    // A file opened for reading only refuses every write.
    recorder.File.Close();
    ASSERT_TRUE(recorder.File.Open(dir.File("t.dat"), true, false));
    // The first failed write is reported in the outcome and later ones are not. The points still
    // come back in Written, while WrittenCount stays 0.
    const TestRecorder::Outcome first = Feed({At(0), At(1)}, 1);
    EXPECT_TRUE(first.WriteFailed);
    EXPECT_EQ(first.Written.size(), 2u);
    EXPECT_TRUE(recorder.WriteFailed);
    const TestRecorder::Outcome second = Feed({At(2)}, 1);
    EXPECT_FALSE(second.WriteFailed);
    EXPECT_EQ(second.Written.size(), 1u);
    EXPECT_EQ(recorder.WrittenCount, 0);
}

TEST_F(TestRecorderTest, EveryKeptPointOfATickIsInTheFileWhenTheTickEnds)
{
    // Read through a handle of its own while the recorder keeps its file open, as after a crash.
    const auto stored = [&] {
        TestDataFile reader;
        EXPECT_TRUE(reader.Open(dir.File("t.dat"), true, false));
        TestPoint_2 p;
        std::vector<uint32_t> ticks;
        while (reader.ReadPoint(p))
            ticks.push_back(p.Tick);
        return ticks;
    };
    // Period 2 keeps every other tick, 0 and 2 of the first four and 5000 of ticks 0 to 9999. All
    // of them can be read while the recorder's file is still open.
    Feed({At(0), At(1), At(2), At(3)}, 2);
    EXPECT_EQ(stored(), (std::vector<uint32_t>{0, 2}));
    TestPointList many;
    for (uint32_t t = 4; t < 10000; ++t)
        many.push_back(At(t));
    Feed(many, 2);
    EXPECT_EQ(stored().size(), 5000u);
    EXPECT_EQ(recorder.WrittenCount, 5000);
}

}  // namespace
