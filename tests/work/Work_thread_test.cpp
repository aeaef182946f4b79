/*
 * Tests the work thread one step at a time against a simulated unit and a harness that plays the
 * window's side of the shared SyncData block. Rig connects the thread: EnterLoop, then one
 * RunCycle that identifies the unit. After that a test either calls RunCycle or feeds samples
 * straight into ProcessPoint. Flush runs one exchange and then lets the window poll, so that
 * lines, messages, points and the command word reach the window. WorkThreadTest installs a manual
 * tick source for each test, so time-based rules such as sleeps, silence limits and stop times use
 * its ticks.
 */
#include "work/Work_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "work/Debug_msg_write_single_coil.h"
#include "work/Find_device_com_port_result_msg.h"
#include "link/Main_thread_msg.h"
#include "work/Msg_zero_tp.h"
#include "work/Read_device_config_params_result_msg.h"
#include "work/Read_ident_params_result_msg.h"
#include "work/Work_thread_msg.h"
#include "platform/Tick.h"
#include "support/Main_window_harness.h"
#include "support/Recording_traverse_context.h"
#include "support/Temp_dir.h"

namespace {

// TestConfig.TestType values used by these tests.
constexpr int TensionType = 8;      // a tension test type
constexpr int CompressionType = 9;  // a compression test type

// A sample of a type-1 unit: force through the harness's sensor on channel 0, counter 0 and 1.
TestPoint Sample(uint16_t tick, double force, uint32_t counter0 = 0, uint32_t counter1 = 0)
{
    TestPoint point;
    point.SetTick(tick);
    // Channel 0 carries a 17-bit code with zero force at 65536 and 0.1 N per code: for 10 N, 65536
    // + lround(10 * 10) = 65636; for -5 N, 65486.
    point.SetAdcCode17(0, static_cast<uint32_t>(65536 + std::lround(force * 10)));
    // With ElongK = 10, counter 0 reads 0.01 mm per count, so 100 counts are 1 mm of crosshead
    // travel.
    point.SetCounter(0, counter0);
    point.SetCounter(1, counter1);
    return point;
}

// The window's side and a work thread driven cycle by cycle and sample by sample.
struct Rig {
    // A simulated unit of the type, identified in the first cycle, with the force sensor and a crosshead
    // encoder of 0.01 mm per count on counter 0.
    void Connect(uint16_t identCode = 1)
    {
        // The changed-flags make the thread take the sensor and encoder settings at its next
        // exchange, which happens in the first cycle after EnterLoop.
        window.UseSimulatedUnit(identCode);
        window.Edit([](SyncData& block) {
            block.ForceSensor = MainWindowHarness::TenthNewtonSensor();
            block.ForceSensorChanged = true;
            block.ElongParams.EncoderNum = 0;
            block.ElongParams.ElongKValid = true;
            block.ElongParams.ElongK = 10;
            block.ElongParamsChanged = true;
        });
        thread.EnterLoop();
        // The first cycle opens the simulated port and identifies the unit.
        thread.RunCycle();
        Flush();
        // Clearing what the window has received so far means a test only sees what its own steps
        // produce.
        window.received.clear();
    }
    // The start command with a tension test loading upwards, preload force 5 N.
    void StartTest(const std::function<void(SyncData&)>& more = {})
    {
        window.Edit([&](SyncData& block) {
            block.TestConfig.TestType = TensionType;
            block.TestConfig.Zone = 1;
            block.TestConfig.BeforePower.Value = 5;
            // RunState 1 is the window's start command; the thread takes it with the next sample.
            block.TestData.RunState = 1;
            if (more)
                more(block);
        });
    }
    // last tells ProcessPoint whether the sample ends its block: points of a block wait for the
    // sample marked last and then reach the window together.
    void Feed(const TestPoint& sample, bool last = true) { thread.ProcessPoint(true, sample, last); }
    // The thread's messages reach the window.
    void Flush()
    {
        // Only this exchange hands the thread's queued lines and messages into the shared block;
        // Poll then takes them on the window's side.
        thread.Exchange(10, true, true, false);
        window.Poll();
    }

    MainWindowHarness window;
    // Declared after window, so the thread is built on the window's sync pointer once that pointer
    // exists.
    WorkThread thread{window.sync};
};

bool HasLineIn(const MainWindowHarness& window, const std::string& line)
{
    // DiagLines returns a copy, so the search works on a local vector.
    const std::vector<std::string> lines = window.DiagLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class WorkThreadTest : public ::testing::Test {
protected:
    // The manual clock is installed for the whole test and removed again in TearDown, so later
    // tests do not see this fixture's clock.
    void SetUp() override { SetTickSource(&clock); }
    void TearDown() override { SetTickSource(nullptr); }

    void Connect(uint16_t identCode = 1) { rig.Connect(identCode); }
    void StartTest(const std::function<void(SyncData&)>& more = {}) { rig.StartTest(more); }
    void Feed(const TestPoint& sample, bool last = true) { rig.Feed(sample, last); }
    void Flush() { rig.Flush(); }

    // A test on an analog drive, 2 mm/min until the working speed of 10.
    void StartAnalogDriveTest()
    {
        // UseAnalogDrive is applied before Connect, so the drive settings reach the thread in the
        // first exchange.
        window.Edit(MainWindowHarness::UseAnalogDrive);
        Connect();
        StartTest([](SyncData& block) {
            block.TestConfig.BeforeSpeed.Value = 2;
            block.TestConfig.WorkSpeed.Value = 10;
        });
    }
    // The window's side of the crosshead: a speed in mm/min is its code.
    static void SetUpOperatorSide(RecordingTraverseContext& side)
    {
        // With SpeedK 1 and a line from (-1000, -100) to (1000, 100), a speed in mm/min equals its
        // code, e.g. 10 mm/min gives code 10.
        side.speedRange.SpeedK = 1;
        side.speedChar.AddPoint(-1000, -100);
        side.speedChar.AddPoint(1000, 100);
    }
    // The window's crosshead sent up at 10 mm/min and stopped, as the operator's stop leaves it,
    // with what else reaches the thread in the same exchange.
    void StopTheWindowsCrosshead(RecordingTraverseContext& side, const std::function<void(SyncData&)>& with)
    {
        SetUpOperatorSide(side);
        window.Edit([&](SyncData& block) {
            block.Traverse.SetContext(&side);
            block.Traverse.GetDrive().SetSpeed(10, 1);
            // The speed is set and then Stop is called, so the window's crosshead is left stopped,
            // as after the operator's stop.
            block.Traverse.Stop();
            // with adds the test's own changes to the same edit, so they reach the thread in the
            // same exchange as the stop.
            with(block);
        });
    }

    ManualTickSource clock{1000};
    Rig rig;
    // References into rig: rig is declared before them, so it is built first and the references
    // bind to live members.
    MainWindowHarness& window = rig.window;
    WorkThread& thread = rig.thread;
};

TEST_F(WorkThreadTest, CycleSleepKeepsThePeriodOfTheUnitType)
{
    struct Case {
        uint16_t unitType;
        int debugPeriod;
        uint32_t elapsed;
        uint32_t sleep;
    };
    // Type 1 keeps 50 ms: after 20 ms the sleep is 30, after 49 it is 1. Type 3 keeps 60 ms: after
    // 20 the sleep is 40, after 49 it is 11. At or beyond the period the sleep is 10. With a debug
    // period of 70 the sleep after 20 ms is 70, so it is not shortened by the time already spent.
    const Case cases[] = {
        {1, 0, 20, 30}, {3, 0, 20, 40}, {1, 0, 49, 1},  {3, 0, 49, 11}, {1, 0, 50, 10},
        {4, 0, 55, 10}, {1, 0, 500, 10}, {1, 70, 20, 70}, {3, 100, 0, 100},
    };
    for (const Case& c : cases) {
        Rig local;
        local.window.Edit([&](SyncData& block) { block.ServiceSwitches.DebugReadPeriod = c.debugPeriod; });
        local.Connect(c.unitType);
        ASSERT_EQ(local.thread.GetUnitType(), c.unitType);
        EXPECT_EQ(local.thread.CycleSleep(c.elapsed), c.sleep) << c.unitType << " " << c.elapsed << " " << c.debugPeriod;
    }
}

TEST_F(WorkThreadTest, OneCommandPerCycleWithThePortOpenAndAllWithItClosed)
{
    const std::string closedLine =
        "Ошибка при выключении питания ЭП. Ошибка 260. " + CModbus::ErrorText(260) + ".";
    // No port settings yet: the port stays closed and every queued command runs at once.
    thread.EnterLoop();
    // Three power-off commands are queued before any port exists; one cycle runs all three, each
    // failing with error 260.
    for (int i = 0; i < 3; ++i)
        window.PostToThread(WorkThreadMsg(WorkThreadMsgDrivePowerOff));
    thread.RunCycle();
    Flush();
    EXPECT_EQ(window.DiagLines(), std::vector<std::string>(3, closedLine));

    Connect();
    // LinkUp = false makes every write fail with error 256, while the port itself stays open.
    thread.GetSimulator().LinkUp = false;  // every write to the unit fails
    for (int i = 0; i < 3; ++i)
        window.PostToThread(WorkThreadMsg(WorkThreadMsgDrivePowerOn));
    const std::string failedLine = "Ошибка при включении питания ЭП. Ошибка 256. " + CModbus::ErrorText(256) + ".";
    // With the port open, each cycle takes only one command, so after cycle n the window holds
    // exactly n failure lines.
    for (int cycle = 1; cycle <= 3; ++cycle) {
        thread.RunCycle();
        Flush();
        EXPECT_EQ(window.DiagLines(), std::vector<std::string>(cycle, failedLine)) << cycle;
    }
}

TEST_F(WorkThreadTest, PortChangeReopensWithoutTheUnknownLinkMessage)
{
    thread.EnterLoop();
    window.UseSimulatedUnit(1);
    thread.RunCycle();
    Flush();
    // The first cycle reports LinkUp once and leaves the link status at LinkAnswers.
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgLinkUp});
    EXPECT_EQ(thread.GetLinkStatus(), LinkAnswers);

    window.received.clear();
    window.UsePort("COM2");
    // The changed port makes this cycle close and reopen the port; the window gets a single LinkUp
    // and no message about an unknown link.
    thread.RunCycle();
    Flush();
    // The status fell to 0 silently and rose to 1 again with the reopened port.
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgLinkUp});
    EXPECT_TRUE(thread.IsPortOpen());
}

TEST_F(WorkThreadTest, UnsupportedUnitIsIdentifiedAgainEveryCycle)
{
    thread.EnterLoop();
    window.UseSimulatedUnit(2);
    thread.RunCycle();
    // Two cycles with an unsupported type 2 unit: identification runs in both, giving two ident
    // results, but UnitNotSupported reaches the window only once.
    thread.RunCycle();
    Flush();
    EXPECT_EQ(thread.GetLinkStatus(), LinkNotSupported);
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgUnitNotSupported});
    EXPECT_EQ(window.Messages<ReadIdentParamsResultMsg>().size(), 2u);
}

TEST_F(WorkThreadTest, SilentUnitEndsTheRunningTestAfterOneSecond)
{
    Connect();
    StartTest();
    Feed(Sample(100, 10));
    ASSERT_EQ(thread.GetRunState(), 9);
    thread.GetSimulator().LinkUp = false;
    const uint32_t silentSince = clock.TickCount();
    // The loop stops when the run state leaves 9 or after 5000 ticks, so a thread that never ends
    // the test fails the expectations instead of hanging.
    while (thread.GetRunState() == 9 && clock.TickCount() - silentSince < 5000)
        thread.RunCycle();
    EXPECT_EQ(thread.GetRunState(), 10);
    EXPECT_EQ(thread.GetEndReason(), 11);
    // The test ends only after at least 1000 ticks of silence, with end reason 11.
    EXPECT_GE(clock.TickCount() - silentSince, 1000u);
    EXPECT_EQ(thread.GetUnitType(), 0);  // the unit is identified anew when it answers again
    Flush();
    EXPECT_EQ(window.EndReason(), 11);
    EXPECT_EQ(window.CommandWord(), 10u);
}

TEST_F(WorkThreadTest, SilentUnitEndsAReturnOrSpeedTestAndTheWindowLearnsIt)
{
    struct Case {
        int command;
        int endState;
    };
    // A return (command 4) ends in state 5 and a speed test (command 6) in state 7.
    for (const Case c : {Case{4, 5}, Case{6, 7}}) {
        Rig local;
        local.Connect();
        local.window.Edit([&](SyncData& block) {
            block.TestConfig.ReturnTarget = 5;
            block.TestConfig.IsReturn = true;
            block.SpeedCharCodeList.AddCode(500);
            // The speed test needs a code in the list and the return needs IsReturn with a target,
            // or the run would end before the silence begins.
            block.TestData.RunState = static_cast<uint32_t>(c.command);
        });
        local.Feed(Sample(100, 0));
        // The run state the window set is taken with the first fed sample.
        ASSERT_EQ(local.thread.GetRunState(), c.command);
        local.thread.GetSimulator().LinkUp = false;
        const uint32_t silentSince = clock.TickCount();
        while (local.thread.GetRunState() == c.command && clock.TickCount() - silentSince < 5000)
            local.thread.RunCycle();
        EXPECT_EQ(local.thread.GetRunState(), c.endState);
        local.Flush();
        EXPECT_EQ(local.window.CommandWord(), static_cast<uint32_t>(c.endState));
    }
}

TEST_F(WorkThreadTest, UpdatePeriodIsWrittenOnlyWhenTheUnitHasAnother)
{
    struct Case {
        int period;
        bool written;
    };
    // The simulated unit reports a period of 100 ms. Asking for 20 differs, so it is written and
    // the unit restarts; asking for 100 matches, so nothing is written.
    for (const Case c : {Case{20, true}, Case{100, false}}) {
        Rig local;
        // The window's first hand-over carries the period together with the port settings.
        local.window.Edit([&](SyncData& block) {
            block.TestConfig.DeviceCountPeriod = c.period;
            block.UpdatePeriodChanged = true;
        });
        local.Connect(3);
        // Calibration must be over before the unit's configuration is read, so SetAdcCodes comes
        // before the loop.
        local.thread.GetSimulator().SetAdcCodes();  // the unit finished its calibration
        const uint32_t start = clock.TickCount();
        // About 1.1 s of cycles gives the thread time to read the configuration and, where needed,
        // to write the period.
        while (clock.TickCount() - start < 1100)
            local.thread.RunCycle();
        local.Flush();
        const std::vector<std::string> lines = local.window.DiagLines();
        if (c.written) {
            EXPECT_EQ(lines, (std::vector<std::string>{"Период обновления данных (20 мс) успешно записан",
                                                       "Рестарт устройства"}));
        } else {
            EXPECT_TRUE(lines.empty());
            const auto configs = local.window.Messages<ReadDeviceConfigParamsResultMsg>();
            ASSERT_FALSE(configs.empty());
            int ms = 0;
            EXPECT_TRUE(configs.back()->Params.GetUpdatePeriod(ms));
            EXPECT_EQ(ms, 100);
        }
    }
}

TEST_F(WorkThreadTest, PointsOfABatchWaitForTheLastSampleAndArriveInOrder)
{
    Connect();
    StartTest();
    // The first sample above the 5 N preload starts recording at tick 100, so later ticks count
    // from it.
    Feed(Sample(100, 10));  // recording starts
    ASSERT_EQ(thread.GetRunState(), 9);
    window.Poll();
    window.points.clear();
    for (uint16_t tick = 101; tick <= 105; ++tick)
        Feed(Sample(tick, 10 + tick - 100, tick - 100), tick == 105);
    window.Poll();
    // All five points arrive after the last sample of the block and none earlier.
    ASSERT_EQ(window.points.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Point i has tick i + 1 (e.g. sample 103 is tick 3), force 11 + i N and position 0.01 *
        // (i + 1) mm.
        EXPECT_EQ(window.points[i].Tick, i + 1);
        EXPECT_FLOAT_EQ(window.points[i].Force, 11.0f + i);
        EXPECT_FLOAT_EQ(window.points[i].Position, 0.01f * (i + 1));
    }
}

TEST_F(WorkThreadTest, SampleWithAnUnchangedTickIsNotNew)
{
    Connect();
    StartTest();
    Feed(Sample(100, 10));
    Feed(Sample(101, 12));
    Feed(Sample(101, 30));  // same tick: stored, not converted
    // The readings keep the 12 N of tick 101, while LastSample holds the code of the repeated
    // tick: 65536 + 300 for 30 N.
    EXPECT_FLOAT_EQ(thread.GetTestData().Readings.Force, 12.0f);
    EXPECT_EQ(thread.GetTestData().LastSample.GetAdcCode17(0), 65536u + 300u);
}

TEST_F(WorkThreadTest, CalibrationEndIsReportedAtTheFirstSampleWithATick)
{
    Connect();
    CorvelParams unit;
    // Set gives the unit parameters that SetAdcCalibrating uses to mark the sample as calibrating.
    unit.Set(1, 0, 0x26);
    TestPoint calibrating = Sample(7, 0);
    calibrating.SetAdcCalibrating(unit);
    Feed(calibrating);
    Flush();
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgCalibrationStarted});
    window.received.clear();
    // A sample with tick 0 after calibration reports nothing.
    Feed(Sample(0, 0));
    Flush();
    EXPECT_TRUE(window.received.empty());
    Feed(Sample(1, 0));
    Flush();
    // The first sample with a nonzero tick announces the end of calibration and hands that sample
    // over as the zero point (MsgZeroTP, tick 1).
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgCalibrationFinished});
    ASSERT_EQ(window.Messages<MsgZeroTP>().size(), 1u);
    EXPECT_EQ(window.Messages<MsgZeroTP>()[0]->Point.GetTick(), 1);
}

TEST_F(WorkThreadTest, LimitSwitchesEndARunningTestEmergencyFirst)
{
    struct Case {
        uint16_t inputs;
        int reason;
        const char* line;
    };
    // Bit 0x1 is the emergency switch (reason 12), 0x2 the upper switch (13), 0x4 the lower switch
    // (14). With 0x3 the emergency switch wins over the upper one, and with 0x6 the upper one wins
    // over the lower one.
    const Case cases[] = {
        {0x1, 12, "Достигнут конечник \"Авария\""}, {0x2, 13, "Достигнут верхний конечник"},
        {0x4, 14, "Достигнут нижний конечник"},     {0x3, 12, "Достигнут конечник \"Авария\""},
        {0x6, 13, "Достигнут верхний конечник"},
    };
    for (const Case& c : cases) {
        Rig local;
        local.Connect();
        // The switches are seen open before the test, so closing them later is a change during the
        // test.
        local.Feed(Sample(50, 0));  // switches open
        local.StartTest();
        local.Feed(Sample(51, 10));
        ASSERT_EQ(local.thread.GetRunState(), 9);
        local.Flush();
        local.window.received.clear();
        TestPoint closed = Sample(52, 10);
        closed.SetDiscreteInputs(c.inputs);
        local.Feed(closed);
        local.Flush();
        EXPECT_EQ(local.thread.GetRunState(), 10) << c.inputs;
        EXPECT_EQ(local.window.EndReason(), c.reason) << c.inputs;
        EXPECT_EQ(local.window.CommandWord(), 10u) << c.inputs;
        // Each case produces one line only, for the switch that wins.
        EXPECT_EQ(local.window.DiagLines(), std::vector<std::string>{c.line}) << c.inputs;
        EXPECT_EQ(local.window.MainMsgCodes(), std::vector<int>{MainThreadMsgTestEnded}) << c.inputs;
    }
}

TEST_F(WorkThreadTest, LimitSwitchWhileIdleOnlyInformsTheWindow)
{
    Connect();
    TestPoint closed = Sample(50, 0);
    // Closed at the first sample and still closed at the next: while idle the run state stays 0
    // and the window only learns that the crosshead stopped.
    closed.SetDiscreteInputs(0x2);  // already closed when the unit is connected
    Feed(closed);
    Feed(Sample(51, 0));
    Flush();
    EXPECT_EQ(thread.GetRunState(), 0);
    EXPECT_TRUE(window.DiagLines().empty());
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgCrossheadStopped});
}

TEST_F(WorkThreadTest, OverloadStateOfOneSample)
{
    Connect();
    struct Case {
        bool valueValid;
        long double force;
        bool codeValid;
        int32_t code;
        int state;
    };
    // From the table: 1 where the value reaches ±5000 N or the ADC code sits at 0 or 131071; 2
    // strictly inside both limits, e.g. ±4999.9; 0 whenever either validity flag is false.
    const Case cases[] = {
        {true, 0, true, 0, 1},           // ADC at the lower end, value within limits
        {true, 0, true, 131071, 1},      // ADC at full scale
        {true, 5000, true, 500, 1},      // exactly the upper limit
        {true, -5000, true, 500, 1},     // exactly the lower limit
        {true, 4999.9L, true, 500, 2},
        {true, -4999.9L, true, 500, 2},
        {false, 0, true, 500, 0},
        {true, 0, false, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thread.ForceOverloadState(c.valueValid, c.force, c.codeValid, c.code), c.state)
            << static_cast<double>(c.force) << " " << c.code;
}

TEST_F(WorkThreadTest, OverloadWhileIdleIsAnnouncedOnceAndEndsATestOnce)
{
    Connect();
    // 5001 N is above the 5000 N limit; two overloaded samples in a row still give one line.
    Feed(Sample(50, 5001));
    Feed(Sample(51, 5002));
    Flush();
    EXPECT_EQ(window.DiagLines(), std::vector<std::string>{"Перегрузка датчика силы"});
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgCrossheadStopped});
    // No test is running, so no loading direction is recorded for the overload.
    EXPECT_EQ(thread.GetTestData().ForceOverloadDir, 0);

    window.received.clear();
    // Back at 10 N the thread announces that the overload is gone.
    Feed(Sample(52, 10));
    Flush();
    EXPECT_EQ(window.DiagLines(), std::vector<std::string>{"Снята перегрузка датчика силы"});

    window.received.clear();
    StartTest();
    Feed(Sample(53, 10));
    ASSERT_EQ(thread.GetRunState(), 9);
    Feed(Sample(54, 5001));
    // The second overloaded sample does not end the test again: TestEnded arrives once and the end
    // reason is 9.
    Feed(Sample(55, 5001));
    Flush();
    EXPECT_EQ(thread.GetRunState(), 10);
    EXPECT_EQ(thread.GetEndReason(), 9);
    std::vector<int> codes = window.MainMsgCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), MainThreadMsgTestEnded), 1);
}

TEST_F(WorkThreadTest, CompressionWithoutReverserRecordsPositiveForce)
{
    Connect();
    StartTest([](SyncData& block) {
        block.TestConfig.TestType = CompressionType;
        block.TestConfig.Reversor = false;
        block.TestConfig.BeforePower.Value = 10;
    });
    // Compression without the reverser: -5 N is below the 10 N preload in size, so the run stays
    // in state 1; -20 N starts recording.
    Feed(Sample(100, -5));
    EXPECT_EQ(thread.GetRunState(), 1);
    Feed(Sample(101, -20));
    ASSERT_EQ(thread.GetRunState(), 9);
    // The test force is the sensor force with its sign turned: -20 N is recorded as 20 N.
    EXPECT_FLOAT_EQ(thread.GetTestData().Current.Force, 20.0f);
    Feed(Sample(102, -30));
    EXPECT_FLOAT_EQ(thread.GetTestData().Current.Force, 30.0f);
    // SensorForce keeps the sign the sensor gave.
    EXPECT_FLOAT_EQ(thread.GetTestData().Readings.SensorForce, -30.0f);
}

TEST_F(WorkThreadTest, StrainEncoderCountingDownRecordsPositiveStrain)
{
    Connect();
    window.Edit([](SyncData& block) {
        block.StrainParams.StrainMeasMode = 2;
        block.StrainParams.StrainSensorType = 0;
        block.StrainParams.EncoderNum = 1;
        block.StrainParams.StrainKValid = true;
        block.StrainParams.StrainK = 1;
        block.StrainParamsChanged = true;
    });
    // This exchange hands the strain settings to the thread before the start command is set.
    thread.Exchange(10, false, true, false);
    StartTest();
    Feed(Sample(100, 10, 0, 5000));
    ASSERT_EQ(thread.GetRunState(), 9);
    // Counter 1 falls by 250 counts, which is read as a strain of +0.25 both in the readings and
    // in the current point.
    Feed(Sample(101, 10, 0, 5000 - 250));
    EXPECT_FLOAT_EQ(thread.GetTestData().Readings.Strain, 0.25f);
    EXPECT_FLOAT_EQ(thread.GetTestData().Current.Strain, 0.25f);
}

TEST_F(WorkThreadTest, PauseAfterThePreloadAndResume)
{
    Connect();
    // BeforeStop = 1 makes the run pause after the preload instead of going straight to recording.
    StartTest([](SyncData& block) { block.TestConfig.BeforeStop = 1; });
    Feed(Sample(100, 6));
    Flush();
    EXPECT_EQ(thread.GetRunState(), 2);
    EXPECT_EQ(window.CommandWord(), 2u);
    EXPECT_EQ(window.DiagLines(), (std::vector<std::string>{"Предварительная нагрузка", "Пауза"}));

    window.received.clear();
    // Command 3 resumes the run: the next sample starts recording and becomes the start sample
    // (tick 101).
    window.SendCommand(3);
    Feed(Sample(101, 7));
    Flush();
    EXPECT_EQ(thread.GetRunState(), 9);
    EXPECT_EQ(window.CommandWord(), 9u);
    EXPECT_EQ(window.DiagLines(), std::vector<std::string>{"Регистрация диаграммы"});
    EXPECT_EQ(window.startSample.GetTick(), 101);
}

TEST_F(WorkThreadTest, EndConditionSetsAndTheirReasons)
{
    struct Case {
        bool operatorForce;
        bool testTypeForce;
        int reason;
        std::vector<std::string> endLines;
    };
    // The operator's force limit ends with reason 3 and its line; the test type's limit ends with
    // reason 15 and no line; when both are set, the operator's wins.
    const Case cases[] = {
        {true, false, 3, {"Достигнуто заданное значение силы"}},
        {false, true, 15, {}},
        {true, true, 3, {"Достигнуто заданное значение силы"}},  // the first set wins
    };
    for (const Case& c : cases) {
        Rig local;
        local.Connect();
        local.StartTest([&](SyncData& block) {
            block.EndConditions = TestEndConditionsParams();
            block.EndConditions.fTestEndAtForce = c.operatorForce;
            block.EndConditions.TestEndForce = 50;
            block.TestTypeEndConditions = TestEndConditionsParams();
            block.TestTypeEndConditions.fTestEndAtForce = c.testTypeForce;
            block.TestTypeEndConditions.TestEndForce = 50;
        });
        local.Feed(Sample(100, 10));
        // 60 N is above both limits of 50 N, so the second sample ends the test.
        local.Feed(Sample(101, 60));
        local.Flush();
        EXPECT_EQ(local.thread.GetRunState(), 10);
        EXPECT_EQ(local.window.CommandWord(), 10u);
        EXPECT_EQ(local.window.EndReason(), c.reason);
        // Both cases share the lines for the preload and for the start of recording; only the end
        // line differs.
        std::vector<std::string> expected = {"Предварительная нагрузка", "Регистрация диаграммы"};
        expected.insert(expected.end(), c.endLines.begin(), c.endLines.end());
        EXPECT_EQ(local.window.DiagLines(), expected) << c.reason;
        EXPECT_EQ(local.window.MainMsgCodes(), std::vector<int>{MainThreadMsgTestEnded});
    }
}

TEST_F(WorkThreadTest, LimitsCountFromTheSampleThatStartsRecording)
{
    // The crosshead stands 20 mm from the operator's zero and the strain encoder 3 mm from its zero
    // when recording begins; the limits count from there.
    struct Case {
        bool displacementLimit;
        uint32_t counter0[3];
        uint32_t counter1[3];
        int reason;
    };
    // Displacement: counter 0 goes 2000 → 2400 → 2500, i.e. 20 mm at the start, then 4 mm and 5 mm
    // of travel, reaching the 5 mm limit (reason 4). Strain: 3000 → 4500 → 5000 is 1.5 then 2.0;
    // counting down, 5000 → 3500 → 3000 gives the same 2.0 (reason 5).
    const Case cases[] = {
        {true, {2000, 2400, 2500}, {0, 0, 0}, 4},
        {false, {0, 0, 0}, {3000, 4500, 5000}, 5},
        {false, {0, 0, 0}, {5000, 3500, 3000}, 5},  // a strain encoder counting down
    };
    for (const Case& c : cases) {
        Rig local;
        local.Connect();
        local.window.Edit([](SyncData& block) {
            block.StrainParams.StrainMeasMode = 2;
            block.StrainParams.StrainSensorType = 0;
            block.StrainParams.EncoderNum = 1;
            block.StrainParams.StrainKValid = true;
            block.StrainParams.StrainK = 1;
            block.StrainParamsChanged = true;
        });
        local.thread.Exchange(10, false, true, false);
        local.StartTest([&](SyncData& block) {
            block.EndConditions = TestEndConditionsParams();
            block.EndConditions.fTestEndAtElong = c.displacementLimit;
            block.EndConditions.TestEndElong = 5;
            block.EndConditions.fTestEndAtStrain = !c.displacementLimit;
            block.EndConditions.TestEndStrain = 2;
        });
        local.Feed(Sample(100, 10, c.counter0[0], c.counter1[0]));
        EXPECT_EQ(local.thread.GetRunState(), 9) << c.reason;
        // The first recorded sample reads zero displacement and strain, however far the encoders
        // already stand from zero.
        EXPECT_FLOAT_EQ(local.thread.GetTestData().Readings.Displacement, 0.0f) << c.reason;
        EXPECT_FLOAT_EQ(local.thread.GetTestData().Readings.Strain, 0.0f) << c.reason;
        local.Feed(Sample(101, 10, c.counter0[1], c.counter1[1]));
        EXPECT_EQ(local.thread.GetRunState(), 9) << c.reason;
        local.Feed(Sample(102, 10, c.counter0[2], c.counter1[2]));
        local.Flush();
        EXPECT_EQ(local.thread.GetRunState(), 10) << c.reason;
        EXPECT_EQ(local.window.EndReason(), c.reason);
        // All three samples are recorded, the last one being the one that ends the test.
        ASSERT_EQ(local.window.points.size(), 3u) << c.reason;
        EXPECT_FLOAT_EQ(local.window.points[0].Position, 0.0f) << c.reason;
        EXPECT_FLOAT_EQ(local.window.points[0].Strain, 0.0f) << c.reason;
    }
}

TEST_F(WorkThreadTest, StartIsNotTakenWhileAReturnRuns)
{
    Connect();
    window.Edit([](SyncData& block) {
        block.TestConfig.ReturnTarget = 5;
        block.TestConfig.IsReturn = true;
        // RunState 4 with IsReturn is a return toward 5 mm; the thread announces it with a line.
        block.TestData.RunState = 4;
    });
    Feed(Sample(100, 0));
    Flush();
    EXPECT_EQ(thread.GetRunState(), 4);
    EXPECT_EQ(window.DiagLines(), std::vector<std::string>{"Возврат"});
    StartTest();
    // A start command sent during a return is ignored: the run state stays 4.
    Feed(Sample(101, 10));
    EXPECT_EQ(thread.GetRunState(), 4);
    window.SendCommand(0);
    Feed(Sample(102, 10));
    // Command 0 ends the return first; only then does a start command lead to recording.
    EXPECT_EQ(thread.GetRunState(), 0);
    window.SendCommand(1);
    Feed(Sample(103, 10));
    EXPECT_EQ(thread.GetRunState(), 9);
}

TEST_F(WorkThreadTest, PositioningAtItsTargetEndsWithoutAStartLine)
{
    Connect();
    window.Edit([](SyncData& block) {
        // Without IsReturn the run is a positioning to 0 mm, where the crosshead already stands,
        // and no start line is given for it.
        block.TestConfig.ReturnTarget = 0;
        block.TestConfig.IsReturn = false;
        block.TestData.RunState = 4;
    });
    Feed(Sample(100, 0));
    Flush();
    EXPECT_TRUE(window.DiagLines().empty());
    // The cycle hands the stop to the crosshead and then reads the unit's next sample.
    thread.GetSimulator().Sample = Sample(200, 0);
    // The cycle hands the stop to the crosshead and then reads the next sample, which ends the run
    // with state 5 and a completion line.
    thread.RunCycle();
    Flush();
    EXPECT_EQ(thread.GetRunState(), 5);
    EXPECT_EQ(window.CommandWord(), 5u);
    EXPECT_EQ(window.DiagLines(), std::vector<std::string>{"Позиционирование завершено"});
}

TEST_F(WorkThreadTest, LimitSwitchAbortsAReturn)
{
    Connect();
    // The switches are seen open before the return starts.
    Feed(Sample(99, 0));
    window.Edit([](SyncData& block) {
        block.TestConfig.ReturnTarget = 5;
        block.TestConfig.IsReturn = true;
        block.TestData.RunState = 4;
    });
    Feed(Sample(100, 0));
    // Received is cleared before and after the flush, so only what the switch causes remains.
    window.received.clear();
    Flush();
    window.received.clear();
    TestPoint closed = Sample(101, 0);
    closed.SetDiscreteInputs(0x4);
    Feed(closed);
    Flush();
    // The lower switch aborts the return: state 5, the switch line and the abort line, and no
    // message to the window's main thread.
    EXPECT_EQ(thread.GetRunState(), 5);
    EXPECT_EQ(window.DiagLines(), (std::vector<std::string>{"Достигнут нижний конечник", "Возврат прерван"}));
    EXPECT_TRUE(window.MainMsgCodes().empty());
}

TEST_F(WorkThreadTest, ReturnWithoutAPositiveSpeedIsReportedAsAborted)
{
    Connect();
    window.Edit([](SyncData& block) {
        // Without deceleration points there is no positive speed for the return, which therefore
        // ends as aborted, not as completed.
        block.Deceleration.Clear();
        block.DecelerationChanged = true;
    });
    Flush();
    window.Edit([](SyncData& block) {
        block.TestConfig.ReturnTarget = 5;
        block.TestConfig.IsReturn = true;
        block.TestData.RunState = 4;
    });
    Feed(Sample(100, 0));
    thread.GetSimulator().Sample = Sample(200, 0);
    thread.RunCycle();
    Flush();
    EXPECT_EQ(thread.GetRunState(), 5);
    const std::vector<std::string> lines = window.DiagLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Возврат прерван");
    EXPECT_FALSE(HasLineIn(window, "Возврат завершен"));
}

TEST_F(WorkThreadTest, SpeedTestWithoutCodesStopsAtOnce)
{
    Connect();
    // Command 6 with no speed codes in the list ends at the next sample: state 7 and
    // SpeedTestFinished.
    window.SendCommand(6);
    Feed(Sample(100, 0));
    Flush();
    EXPECT_EQ(thread.GetRunState(), 7);
    EXPECT_EQ(window.CommandWord(), 7u);
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgSpeedTestFinished});
}

TEST_F(WorkThreadTest, PortErrorWhileIdleOnlyInformsTheWindow)
{
    Connect();
    // A port error while idle closes the port; the window only learns that the crosshead stopped
    // and gets no line.
    thread.CheckPortError(ModbusPortError);
    Flush();
    EXPECT_FALSE(thread.IsPortOpen());
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgCrossheadStopped});
    EXPECT_TRUE(window.DiagLines().empty());
}

TEST_F(WorkThreadTest, ContinuedTestStartsAtTheContinuationPoint)
{
    Connect();
    StartTest([](SyncData& block) {
        block.TestConfig.IsContinuation = true;
        // The continued test resumes at tick 400 and 2.5 mm.
        block.TestConfig.ContinuationPoint.Tick = 400;
        block.TestConfig.ContinuationPoint.Position = 2.5f;
    });
    // Recording starts at this sample, so counter 0 at 1000 counts as the continuation point, not
    // as 10 mm.
    Feed(Sample(100, 10, 1000));
    ASSERT_EQ(thread.GetRunState(), 9);
    EXPECT_EQ(thread.GetTestData().Current.Tick, 400u);
    EXPECT_FLOAT_EQ(thread.GetTestData().Current.Position, 2.5f);
    Feed(Sample(101, 10, 1100));
    EXPECT_EQ(thread.GetTestData().Current.Tick, 401u);
    // 100 more counts are 1 mm: 2.5 + 1 = 3.5 mm, at tick 401.
    EXPECT_FLOAT_EQ(thread.GetTestData().Current.Position, 3.5f);
}

TEST_F(WorkThreadTest, ServiceModeAddsClosePointsAfterEachRecordedPoint)
{
    Connect();
    window.Edit([](SyncData& block) {
        block.ServiceSwitches.AddClosePoints = 3;
        block.ProjectConfigChanged = true;
    });
    // The exchange takes the service switch because ProjectConfigChanged is set.
    thread.Exchange(10, false, true, false);
    StartTest();
    Feed(Sample(100, 10));
    window.Poll();
    window.points.clear();
    Feed(Sample(101, 10));
    window.Poll();
    // The sample gives one recorded point and added close points, five points in all.
    ASSERT_EQ(window.points.size(), 5u);
    // The first recorded point got its four close points already: ticks 1 to 4.
    const uint32_t ticks[] = {5, 6, 7, 8, 9};
    // The recorded point has 10 N and the added points alternate 11 and 10 N.
    const float forces[] = {10, 11, 10, 11, 10};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(window.points[i].Tick, ticks[i]);
        EXPECT_FLOAT_EQ(window.points[i].Force, forces[i]);
    }
    Feed(Sample(102, 10));
    // The next sample gets tick 10, right after the five ticks 5 to 9.
    EXPECT_EQ(thread.GetTestData().Current.Tick, 10u);  // the test time goes on after the added points
}

}  // namespace

namespace {

TEST_F(WorkThreadTest, TensionTestWithoutCyclingRecordsAtTheWorkingSpeed)
{
    StartAnalogDriveTest();
    // 1 N is below the 5 N preload: the crosshead moves up (direction 1) at the preload speed of 2
    // mm/min.
    Feed(Sample(100, 1));
    ASSERT_EQ(thread.GetRunState(), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(thread.GetTraverse().GetDrive().GetSpeed()), 2.0);
    EXPECT_EQ(thread.GetTraverse().GetDirection(), 1);
    // At 6 N recording starts and the crosshead keeps going up at the working speed of 10.
    Feed(Sample(101, 6));
    ASSERT_EQ(thread.GetRunState(), 9);
    EXPECT_DOUBLE_EQ(static_cast<double>(thread.GetTraverse().GetDrive().GetSpeed()), 10.0);
    EXPECT_EQ(thread.GetTraverse().GetDirection(), 1);
}

TEST_F(WorkThreadTest, OperatorStopArrivingWithTheWindowsCrossheadStopStopsTheCrosshead)
{
    StartAnalogDriveTest();
    Feed(Sample(100, 10));
    ASSERT_EQ(thread.GetRunState(), 9);
    ASSERT_EQ(thread.GetTraverse().GetDirection(), 1);

    // The stop command and the window's stopped crosshead reach the thread in the same exchange.
    RecordingTraverseContext operatorSide;
    // The stop command (RunState 0) and the window's stopped crosshead are set in one edit, so
    // they reach the thread in one exchange.
    StopTheWindowsCrosshead(operatorSide, [](SyncData& block) { block.TestData.RunState = 0; });
    thread.Exchange(10, true, true, false);
    EXPECT_EQ(thread.GetRunState(), 0);
    // After that exchange the crosshead stands and has no direction.
    EXPECT_EQ(thread.GetTraverse().GetDirection(), 0);
    EXPECT_TRUE(thread.GetTraverse().IsStopped());
    // The recording context is a local object, so the block must drop its pointer to it before the
    // test ends.
    window.Edit([](SyncData& block) { block.Traverse.SetContext(nullptr); });
}

// The operator stops the test and starts the next one before a tick of the window: the start comes
// with the stopped crosshead and the order to go idle, and the thread takes it on a sample before
// its next exchange. The stop was given before the start and must not reach the new test.
TEST_F(WorkThreadTest, AStartTakesTheCrossheadStopThatCameWithIt)
{
    StartAnalogDriveTest();
    Feed(Sample(100, 10));
    ASSERT_EQ(thread.GetRunState(), 9);

    RecordingTraverseContext operatorSide;
    StopTheWindowsCrosshead(operatorSide, [](SyncData& block) {
        // IdleOrdered and the start command (RunState 1) are set together with the window's
        // crosshead stop.
        block.IdleOrdered = true;
        block.TestData.RunState = 1;
    });
    // The sample takes the start before any exchange: 1 N is below the preload, so the run is in
    // preload.
    Feed(Sample(101, 1));
    ASSERT_EQ(thread.GetRunState(), 1);
    thread.Exchange(10, true, true, false);
    // The following exchange brings the window's stopped crosshead, but the new preload keeps
    // moving up at 2 mm/min.
    EXPECT_EQ(thread.GetRunState(), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(thread.GetTraverse().GetDrive().GetSpeed()), 2.0);
    EXPECT_EQ(thread.GetTraverse().GetDirection(), 1);
    window.Edit([](SyncData& block) { block.Traverse.SetContext(nullptr); });
}

TEST_F(WorkThreadTest, AbortedRunsDoNotMoveTheCrossheadAgain)
{
    // A positioning from 50 mm to 0 and a speed test. In one block of samples the run asks for a
    // motion (the positioning slows down near its target, the speed test applies its first code) and
    // the lower limit switch closes on the next sample, before a cycle has handed the motion over.
    struct Case {
        uint32_t command;
        uint32_t endState;
    };
    for (const Case c : {Case{4, 5}, Case{6, 7}}) {
        Rig local;
        local.window.Edit([](SyncData& block) {
            MainWindowHarness::UseAnalogDrive(block);
            block.SpeedRange.RangeK = 1;
            // Deceleration points (1, 2) and (100, 20) make the positioning slow down as it nears
            // its target.
            block.Deceleration.Add(1, 2);
            block.Deceleration.Add(100, 20);
            block.DecelerationChanged = true;
        });
        local.Connect();
        // Counter 0 at 5000 is 50 mm, the starting point of the positioning to 0.
        local.Feed(Sample(99, 0, 5000));  // switches open
        local.window.Edit([&](SyncData& block) {
            block.TestConfig.ReturnTarget = 0;
            block.TestConfig.IsReturn = false;
            block.TestConfig.BackPowerSpeed.Value = 20;
            block.SpeedCharCodeList.SetNullSpeedCode(0);
            block.SpeedCharCodeList.AddCode(500);
            block.TestData.RunState = c.command;
        });
        local.Feed(Sample(100, 0, 5000));
        ASSERT_EQ(local.thread.GetRunState(), c.command);
        // With FollowCrosshead off the simulator's samples do not follow the motion, so the test
        // controls the position through the fed samples.
        local.thread.GetSimulator().FollowCrosshead = false;
        local.thread.GetSimulator().Sample = Sample(101, 0, 5000);
        local.thread.RunCycle();
        // Moving the clock 1100 ticks on lets the speed test apply its first code at the next
        // sample.
        clock.Advance(1100);  // the speed test's first stop time has passed
        // This sample at 0.5 mm asks for a motion, but last = false keeps the block open, so no
        // cycle hands the motion over yet.
        local.Feed(Sample(110, 0, 50), false);
        TestPoint closed = Sample(111, 0, 40);
        closed.SetDiscreteInputs(0x4);
        // The lower switch closes in the same block and aborts the run.
        local.Feed(closed);
        ASSERT_EQ(local.thread.GetRunState(), c.endState);
        local.Flush();
        local.window.received.clear();

        // The next cycle reads the same closed sample again, so the switch is still seen as
        // closed.
        local.thread.GetSimulator().Sample = closed;
        local.thread.RunCycle();
        local.Flush();
        EXPECT_EQ(local.thread.GetTraverse().GetDirection(), 0) << c.command;
        // No write of 1 to coil 0x1000 may appear after the abort; the crosshead's direction stays
        // 0.
        for (const DebugMsgWriteSingleCoil* write : local.window.Messages<DebugMsgWriteSingleCoil>())
            EXPECT_FALSE(write->Coil == 0x1000 && write->Value == 1) << c.command;
    }
}

TEST_F(WorkThreadTest, ProceduresWithoutALoadingDirectionEndAtTheFirstRecordedSample)
{
    struct Case {
        int testType;
        double force;
        int reason;
        const char* line;
        bool springsResult;
    };
    // With Zone -1 there is no loading direction, so the first recorded sample ends the run. A
    // tension test ends with reason 1 and the cycling line; test type 97 ends with reason 15, its
    // own line and a fresh springs result.
    const Case cases[] = {
        {TensionType, 10, 1, "Циклирование завершено", false},
        {97, -10, 15, "Испытание завершено", true},  // springs compression: the sensor reads negative
    };
    for (const Case& c : cases) {
        Rig local;
        local.Connect();
        local.StartTest([&](SyncData& block) {
            block.TestConfig.TestType = c.testType;
            // Zone -1 is the case without a loading direction.
            block.TestConfig.Zone = -1;
        });
        local.Feed(Sample(100, c.force));
        local.Flush();
        EXPECT_EQ(local.thread.GetRunState(), 10) << c.testType;
        EXPECT_EQ(local.window.EndReason(), c.reason) << c.testType;
        ASSERT_FALSE(local.window.DiagLines().empty());
        EXPECT_EQ(local.window.DiagLines().back(), c.line) << c.testType;
        bool fresh = false;
        local.window.Edit([&](SyncData& block) { fresh = block.SpringsComprResultFresh; });
        EXPECT_EQ(fresh, c.springsResult) << c.testType;
    }
}

TEST_F(WorkThreadTest, CreepResultIsHandedOverAtTheHoldAndAgainAtTheEnd)
{
    constexpr int CreepType = 84;
    window.Edit(MainWindowHarness::UseAnalogDrive);
    Connect();
    StartTest([](SyncData& block) {
        block.TestConfig.TestType = CreepType;
        block.TestConfig.WorkSpeed.Value = 10;
        block.CreepTestParams.RiseSeconds = 60;
        block.CreepTestParams.MaxForceHold = 50;
        block.CreepTestParams.HoldSeconds = 1;
        block.CreepTestParams.ValueDev = 5;
        block.CreepTestParams.MaxSpeed = 10;
        // The leftover fresh flag from an earlier test must be cleared when recording starts.
        block.CreepTensionResultFresh = true;  // left from an earlier test
    });
    Feed(Sample(100, 10));
    ASSERT_EQ(thread.GetRunState(), 9);
    bool fresh = true;
    window.Edit([&](SyncData& block) { fresh = block.CreepTensionResultFresh; });
    EXPECT_FALSE(fresh);

    // 50 N equals MaxForceHold, so the hold begins and the result is handed over at once.
    Feed(Sample(101, 50));  // the hold begins
    window.Edit([&](SyncData& block) {
        fresh = block.CreepTensionResultFresh;
        // The window takes the result; the end of the test must set the flag again.
        block.CreepTensionResultFresh = false;  // the window takes it
    });
    EXPECT_TRUE(fresh);
    uint16_t tick = 102;
    // Samples of 50 N are fed until the run leaves state 9; tick 200 stops a run that never ends.
    while (thread.GetRunState() == 9 && tick < 200)
        Feed(Sample(tick++, 50));
    Flush();
    EXPECT_EQ(thread.GetRunState(), 10);
    // The creep test ends with reason 2 once the one second hold is over.
    EXPECT_EQ(window.EndReason(), 2);
    EXPECT_TRUE(HasLineIn(window, "Испытание на поддержание нагрузки завершено"));
    window.Edit([&](SyncData& block) { fresh = block.CreepTensionResultFresh; });
    EXPECT_TRUE(fresh);
}

}  // namespace

namespace {

TEST_F(WorkThreadTest, PortSearchWithoutAnyPortReportsOnceAndEnds)
{
    TempDir noPorts;
    SerialPortRoots roots;
    // Empty folders for device links and devices: the search finds no port at all.
    roots.byIdFolder = noPorts.File("by-id");
    roots.deviceFolder = noPorts.Path().string();
    Rig local;
    WorkThread searching(local.window.sync, roots);
    local.window.UseSimulatedUnit(1);
    searching.EnterLoop();
    searching.RunCycle();
    // Command 8 and the search message together start the port search, which closes the port.
    local.window.SendCommand(8);
    local.window.PostToThread(WorkThreadMsg(WorkThreadMsgStartPortSearch));
    searching.RunCycle();
    EXPECT_EQ(searching.GetRunState(), 8);
    EXPECT_FALSE(searching.IsPortOpen());
    // The loop stops once the run state leaves 8, after at most ten cycles.
    for (int cycle = 0; cycle < 10 && searching.GetRunState() == 8; ++cycle)
        searching.RunCycle();
    EXPECT_EQ(searching.GetRunState(), 0);
    // This exchange hands the search result over; received is cleared afterwards so that only this
    // poll's messages count.
    searching.Exchange(10, true, false, false);
    local.window.received.clear();
    local.window.Poll();
    const auto results = local.window.Messages<FindDeviceComPortResultMsg>();
    ASSERT_EQ(results.size(), 1u);
    // With no port the result has count 0, number 0, no port name and Found false, and the search
    // ends with PortSearchEnded.
    EXPECT_EQ(results[0]->PortCount, 0);
    EXPECT_EQ(results[0]->PortNumber, 0);
    EXPECT_FALSE(results[0]->Found);
    EXPECT_EQ(results[0]->PortName, "");
    EXPECT_EQ(local.window.MainMsgCodes().back(), MainThreadMsgPortSearchEnded);
}

// Runs the action while another thread, as the window may, holds the shared block's lock.
void WhileTheWindowHoldsTheLock(MainWindowHarness& window, const std::function<void()>& action)
{
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        // The holder thread blocks in Lock(-1) until it gets the lock, then holds it until release
        // is set.
        window.sync.Lock(-1);
        held = true;
        while (!release)
            std::this_thread::yield();
        window.sync.Unlock();
    });
    // The action must not start before the holder really has the lock.
    while (!held)
        std::this_thread::yield();
    // The action runs on the calling thread while the other thread holds the lock, so the work
    // thread cannot hand anything into the block during it.
    action();
    release = true;
    holder.join();
}

TEST_F(WorkThreadTest, PointsLeftByAFailedLockArriveBeforeTheEnd)
{
    Connect();
    StartTest([](SyncData& block) {
        block.EndConditions.fTestEndAtForce = true;
        block.EndConditions.TestEndForce = 50;
    });
    Feed(Sample(100, 10));
    Flush();
    window.points.clear();
    WhileTheWindowHoldsTheLock(window, [&] {
        // Both points stay with the thread because the block is locked; the second one, at 60 N,
        // ends the test.
        Feed(Sample(101, 20));
        Feed(Sample(102, 60));  // ends the test
    });
    ASSERT_EQ(thread.GetRunState(), 10);
    // The exchange hands over the two points and then the end, in that order: points 20 N and 60
    // N.
    thread.Exchange(10, true, true, false);  // the cycle's exchange tells the window that the test ended
    window.Poll();
    EXPECT_EQ(window.CommandWord(), 10u);
    ASSERT_EQ(window.points.size(), 2u);
    EXPECT_FLOAT_EQ(window.points[0].Force, 20.0f);
    EXPECT_FLOAT_EQ(window.points[1].Force, 60.0f);
}

TEST_F(WorkThreadTest, ProcedureResultLeftByAFailedLockArrivesWithTheEnd)
{
    Connect();
    // A spring compression test whose procedure, without a loading direction, ends at once.
    StartTest([](SyncData& block) {
        block.TestConfig.TestType = 97;
        block.TestConfig.Zone = -1;
    });
    // -1 N is below the preload in size, so the run is in state 1.
    Feed(Sample(100, -1));  // below the preload force
    ASSERT_EQ(thread.GetRunState(), 1);
    // -10 N starts recording and ends the procedure at once while the window holds the lock.
    WhileTheWindowHoldsTheLock(window, [&] { Feed(Sample(101, -10)); });
    ASSERT_EQ(thread.GetRunState(), 10);
    thread.Exchange(10, true, true, false);
    bool fresh = false;
    window.Edit([&](SyncData& block) { fresh = block.SpringsComprResultFresh; });
    EXPECT_EQ(window.CommandWord(), 10u);
    EXPECT_EQ(window.EndReason(), 15);
    // The exchange hands over the springs result together with the end: command 10, reason 15 and
    // a fresh result.
    EXPECT_TRUE(fresh);
}

}  // namespace

namespace {

TEST_F(WorkThreadTest, ProceduresGetTheWorkingSpeedAndTheLoadingDirection)
{
    // In the upper zone compression without a reverser loads upwards, tension downwards.
    struct Case {
        int testType;
        double force;
        int direction;
    };
    // In zone 0, compression types 47 and 48 with negative sensor forces load upwards (1), and
    // creep type 84 with a positive force loads downwards (2).
    const Case cases[] = {{47, -10, 1}, {48, -10, 1}, {84, 10, 2}};
    for (const Case& c : cases) {
        Rig local;
        local.window.Edit(MainWindowHarness::UseAnalogDrive);
        local.Connect();
        local.StartTest([&](SyncData& block) {
            block.TestConfig.TestType = c.testType;
            block.TestConfig.Zone = 0;
            block.TestConfig.BeforeSpeed.Value = 2;
            block.TestConfig.WorkSpeed.Value = 10;
            block.ComprGost17053_1TestParams.MaxForce = 1000;
            block.CreepComprGost17053_1TestParams.MaxForce = 1000;
            block.CreepTestParams.MaxForceHold = 1000;
            block.CreepTestParams.RiseSeconds = 60;
        });
        local.Feed(Sample(100, c.force));
        // Two samples are fed so that the second one is recorded at the working speed and in the
        // procedure's direction.
        local.Feed(Sample(101, c.force));
        ASSERT_EQ(local.thread.GetRunState(), 9) << c.testType;
        EXPECT_DOUBLE_EQ(static_cast<double>(local.thread.GetTraverse().GetDrive().GetSpeed()), 10.0) << c.testType;
        EXPECT_EQ(local.thread.GetTraverse().GetDirection(), c.direction) << c.testType;
    }
}

}  // namespace

namespace {

TEST_F(WorkThreadTest, OverloadBlocksOnlyTheDirectionThatLoadedTheSensor)
{
    window.Edit(MainWindowHarness::UseAnalogDrive);
    Connect();
    StartTest([](SyncData& block) { block.TestConfig.BeforeSpeed.Value = 2; });
    Feed(Sample(100, 1));
    ASSERT_EQ(thread.GetTraverse().GetDirection(), 1);
    // 5001 N overloads the sensor while the crosshead goes up; the test ends with reason 9 and
    // only the upward direction is blocked.
    Feed(Sample(101, 5001));
    Flush();
    EXPECT_EQ(window.EndReason(), 9);
    EXPECT_EQ(window.DiagLines().back(), "Движение траверсы вверх заблокировано");
    EXPECT_EQ(thread.GetTraverse().GetDirection(), 0);
    window.SendCommand(0);

    // The operator's crosshead commands reach the thread at the cycle's exchange.
    RecordingTraverseContext operatorSide;
    SetUpOperatorSide(operatorSide);
    // Each move hands a speed of 5 in the given direction to the thread through a cycle while the
    // sensor stays overloaded, and returns the direction the crosshead took.
    const auto move = [&](int direction) {
        window.Edit([&](SyncData& block) {
            block.Traverse.SetContext(&operatorSide);
            block.Traverse.GetDrive().SetSpeed(5, direction);
        });
        thread.GetSimulator().Sample = Sample(200, 5001);  // the sensor stays overloaded
        thread.RunCycle();
        return thread.GetTraverse().GetDirection();
    };
    // Upwards stays blocked (0), downwards moves (2), and upwards is still blocked after that.
    EXPECT_EQ(move(1), 0);
    EXPECT_EQ(move(2), 2);
    EXPECT_EQ(move(1), 0);
    window.Edit([](SyncData& block) { block.Traverse.SetContext(nullptr); });
}

}  // namespace

namespace {

TEST_F(WorkThreadTest, DriveFaultActsOnItsRisingEdgeOnly)
{
    Connect();
    StartTest();
    Feed(Sample(100, 10));
    ASSERT_EQ(thread.GetRunState(), 9);
    const auto faulty = [](uint16_t tick) {
        TestPoint sample = Sample(tick, 10);
        // Bit 11 of word 14 is the drive fault flag of a type-1 unit.
        sample.SetWord(14, 1 << 11);  // drive fault of a type-1 unit from firmware 32
        return sample;
    };
    // The first faulty sample ends the running test with reason 16 and the drive line.
    Feed(faulty(101));
    Flush();
    EXPECT_EQ(window.EndReason(), 16);
    EXPECT_EQ(window.DiagLines().back(), "ЭП не включен или неисправен");
    window.SendCommand(0);
    Feed(faulty(102));
    Flush();
    window.received.clear();
    // While the fault persists, further samples produce nothing.
    Feed(faulty(103));
    Flush();
    EXPECT_TRUE(window.received.empty());
    Feed(Sample(104, 10));
    // The fault clears at 104 and returns at 105: that rising edge while idle only tells the
    // window that the crosshead stopped.
    Feed(faulty(105));
    Flush();
    EXPECT_EQ(window.MainMsgCodes(), std::vector<int>{MainThreadMsgCrossheadStopped});
}

}  // namespace
