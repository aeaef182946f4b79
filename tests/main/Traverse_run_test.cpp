#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Stepped_run_fixture.h"
#include "results/files/Test_data_file.h"

namespace {

// The unit has finished its calibration: its zero sample no longer takes the return away.
class TraverseRunTest : public SteppedRunTest {
protected:
    // With a deceleration table for the return: 60 mm/min from 1 mm before the target, 5 below.
    void ConnectCalibrated()
    {
        WriteConfig(Config() + "[Deceleration]\r\nCount=2\r\nD0=0\r\nS0=5\r\nD1=1\r\nS1=60\r\n");
        Form().StartWorkerThread = false;
        Form().FormCreate();
        ASSERT_TRUE(StepUntil([&] {
            return std::find(view.DiagLines.begin(), view.DiagLines.end(), "Калибровка завершена") !=
                   view.DiagLines.end();
        }));
    }
};

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The header's start configuration and, when points is given, the points of a recorded test.
void ReadTestFile(const std::string& path, StartTestConfig& config, TestData* points = nullptr)
{
    AllSpecimenParams specimen;
    TestResult result;
    TestDataFile file;
    ASSERT_TRUE(file.Open(path, true, false)) << path;
    ASSERT_TRUE(file.ReadHeader(specimen, config, result));
    if (points != nullptr) {
        ASSERT_TRUE(file.ReadPoints(*points));
    }
}

int EndReasonOf(const std::string& path)
{
    StartTestConfig config;
    ReadTestFile(path, config);
    return config.EndReason;
}

TEST_F(TraverseRunTest, WithAutomaticReturnTheCrossheadGoesBackOnceBothSidesAreIdle)
{
    ConnectCalibrated();
    Form().Controls.SetChecked("chAutoBack", true);
    Form().btStartClick();
    ASSERT_EQ(Form().TestData.RunState, 1u);
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; }));
    // The tick that sees the end tells the thread to go idle; the return waits for it.
    EXPECT_TRUE(Form().AutoReturnPending);
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 4; }));
    EXPECT_FALSE(Form().AutoReturnPending);
    EXPECT_TRUE(Form().TestConfig.IsReturn);
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; }));
    EXPECT_TRUE(StepUntil([&] { return HasLine(view.DiagLines, "Возврат завершен"); }, 40));
}

TEST_F(TraverseRunTest, TheReturnButtonBringsTheCrossheadBackAfterATestAndNotAfterAZero)
{
    ConnectCalibrated();
    RunTest();
    EXPECT_FALSE(Form().AutoReturnPending);
    // The drive buttons follow at the next tick.
    EXPECT_TRUE(StepUntil([&] { return view.Enabled("bbReturn"); }, 4));
    Form().bbReturnClick();
    ASSERT_EQ(Form().TestData.RunState, 4u);
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; }));
    EXPECT_TRUE(StepUntil([&] { return HasLine(view.DiagLines, "Возврат завершен"); }, 40));
    EXPECT_NEAR(Form().TestData.Readings.Displacement, 0, 0.5);

    Form().bbZeroPositionClick();
    EXPECT_FALSE(view.Enabled("bbReturn"));
    Form().bbReturnClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);
}

TEST_F(TraverseRunTest, AnInputAssignedStopEndsARunningTest)
{
    Connect();
    Form().DiscrInputFunctions.Entry(5, true).Func = DiscrInputFuncStop;
    Form().btStartClick();
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.GetPointCount() >= 10; }));
    Form().Simulator.Sample.SetDiscreteInputs(0x10);
    Form().SendSimulatorParams();
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; }));
    EXPECT_EQ(Form().StartTestConfig.EndReason, 0);
    EXPECT_EQ(EndReasonOf(Form().TestFileName), 0);
    EXPECT_TRUE(HasLine(view.DiagLines, "Испытание завершено"));
}

// The unit side holds the shared block beyond the stop's 500 ms: the stop is not lost. The work
// thread takes it beside the lock at once, and the window closes the test at the first tick that
// gets the block.
TEST_F(TraverseRunTest, AStopThatFindsTheSharedBlockBusyIsDeliveredLaterAndLosesNoPoint)
{
    Connect();
    Form().btStartClick();
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.GetPointCount() >= 10; }));

    CSyncPtr<SyncData> unitSide(Form().Sync);
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        ASSERT_TRUE(unitSide.Lock(-1));
        held = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        unitSide.Unlock();
    });
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    Form().sbStopClick();
    EXPECT_TRUE(Form().StopPending);
    EXPECT_NE(Form().TestData.RunState, 0u);
    EXPECT_TRUE(HasLine(view.DiagLines, "Стоп: общий блок данных занят, команда будет повторена"));
    Form().Worker->RunCycle();
    EXPECT_EQ(Form().Worker->GetRunState(), 0);
    // A tick that still finds the block busy keeps the stop and adds no second line.
    Form().Timer1Timer();
    EXPECT_TRUE(Form().StopPending);
    EXPECT_EQ(std::count(view.DiagLines.begin(), view.DiagLines.end(),
                         "Стоп: общий блок данных занят, команда будет повторена"),
              1);

    release = true;
    holder.join();
    // Held points reach the block before the stop is taken.
    for (int i = 0; i < 3; ++i)
        Form().Worker->RunCycle();
    // The start order still in the block is not taken again.
    EXPECT_EQ(Form().Worker->GetRunState(), 0);
    Form().Timer1Timer();
    EXPECT_FALSE(Form().StopPending);
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_EQ(Form().StartTestConfig.EndReason, 0);
    EXPECT_TRUE(HasLine(view.DiagLines, "Испытание завершено"));
    // Every point the thread recorded before it took the stop is in the file.
    {
        StartTestConfig config;
        TestData points;
        ASSERT_NO_FATAL_FAILURE(ReadTestFile(Form().TestFileName, config, &points));
        EXPECT_EQ(config.EndReason, 0);
        EXPECT_EQ(points.GetPointCount(), Form().TestData.GetPointCount());
        EXPECT_GE(points.GetPointCount(), 10);
    }

    // The thread takes no old order from the block: it stays idle, and the next start runs.
    ASSERT_TRUE(StepUntil([&] { return Form().Worker->GetRunState() == 0 && !Form().Recorder.IsActive(); }, 40));
    RunTest();
    EXPECT_EQ(EndReasonOf(Form().TestFileName), 8);
}


// A start given in the very tick that closes the last operation, before the work thread has had a
// cycle to take the window's order to go idle: the thread still holds the end it reported. The new
// test must still run from its own start to its own end, point for point like one started later.
TEST_F(TraverseRunTest, AStartInTheTickThatClosesTheLastOperationRecordsAWholeTest)
{
    ConnectCalibrated();
    const auto pointsInFile = [&](int& count, TestPoint_2& first) {
        StartTestConfig config;
        TestData points;
        ASSERT_NO_FATAL_FAILURE(ReadTestFile(Form().TestFileName, config, &points));
        EXPECT_EQ(config.EndReason, 8);
        count = points.GetPointCount();
        ASSERT_TRUE(points.GetFirstPoint(first));
    };
    RunTest();
    int expected = 0;
    TestPoint_2 first;
    pointsInFile(expected, first);
    ASSERT_GT(expected, 50);

    // Work cycles alone until the thread reports the end, then the window's tick, then the start.
    const auto startInTheClosingTick = [&](int threadEnd, const char* after) {
        for (int i = 0; i < 20000 && Form().Worker->GetRunState() != threadEnd; ++i)
            Form().Worker->RunCycle();
        ASSERT_EQ(Form().Worker->GetRunState(), threadEnd) << after;
        Form().Timer1Timer();
        ASSERT_EQ(Form().TestData.RunState, 0u) << after;
        Form().btStartClick();
        ASSERT_EQ(Form().TestData.RunState, 1u) << after;
        ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; })) << after;
        ASSERT_TRUE(StepUntil([&] { return Form().Worker->GetRunState() == 0; })) << after;
        int count = 0;
        pointsInFile(count, first);
        EXPECT_EQ(count, expected) << after;
        // Recorded from this test's own start: the crosshead had not moved yet.
        EXPECT_EQ(first.Position, 0) << after;
    };

    Form().btStartClick();
    startInTheClosingTick(10, "after the end of a test");

    ASSERT_TRUE(StepUntil([&] { return view.Enabled("bbReturn"); }, 4));
    Form().bbReturnClick();
    ASSERT_EQ(Form().TestData.RunState, 4u);
    startInTheClosingTick(5, "after the end of a return");
    EXPECT_TRUE(HasLine(view.DiagLines, "Возврат завершен"));
}

// The operator stops a test and starts the next one, with the given number of the window's ticks
// between the two. The stop's crosshead command was given before the start and must not follow it:
// two ticks after the start the work thread's drive runs at the test's speed, as in the first test.
class StopThenStartTest : public TraverseRunTest, public ::testing::WithParamInterface<int> {
protected:
    // Right after a tick: the work thread has cycles of its own before the next one.
    void StepToTick()
    {
        do
            Step();
        while (steps % 4 != 0);
    }
};

TEST_P(StopThenStartTest, TheNextTestDrivesTheCrossheadAtItsSpeed)
{
    Connect();
    const IDrive& drive = Form().Worker->GetTraverse().GetDrive();
    Form().btStartClick();
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.GetPointCount() >= 5; }));
    const long double speed = drive.GetSpeed();
    const int direction = drive.GetDirection();
    ASSERT_EQ(speed, 60);
    ASSERT_NE(direction, 0);

    StepToTick();
    Form().sbStopClick();
    ASSERT_EQ(Form().TestData.RunState, 0u);
    for (int i = 0; i < GetParam(); ++i)
        StepToTick();
    Form().btStartClick();
    ASSERT_EQ(Form().TestData.RunState, 1u);
    StepToTick();
    StepToTick();
    EXPECT_EQ(Form().Worker->GetRunState(), 9);
    EXPECT_EQ(drive.GetSpeed(), speed);
    EXPECT_EQ(drive.GetDirection(), direction);
}

INSTANTIATE_TEST_SUITE_P(TicksBetween, StopThenStartTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("InTheStopsTick") : std::string("ATickLater");
                         });
}
