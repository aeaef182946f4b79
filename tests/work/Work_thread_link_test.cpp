#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "link/Main_thread_msg.h"
#include "work/Read_ident_params_result_msg.h"
#include "work/Work_thread.h"
#include "support/Main_window_harness.h"
#include "support/Scripted_message_boxes.h"
#include "support/Type1_feeder.h"
#include "support/Unit_emulator.h"

// The work thread on its own thread against the unit emulator over a pseudo-terminal: the window's
// side waits, with generous limits, for what the thread reports.
namespace {

constexpr int kLinkTensionType = 8;

// Polls the window's side until the condition holds or 20 s have passed.
bool WaitFor(MainWindowHarness& window, const std::function<bool()>& condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        window.Poll();
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The force of the last sample the thread handed over.
float ReadForce(MainWindowHarness& window)
{
    float force = 0;
    window.Edit([&](SyncData& block) { force = block.TestData.Readings.Force; });
    return force;
}

bool Received(const MainWindowHarness& window, int code)
{
    const std::vector<int> codes = window.MainMsgCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Settings of a tension test that ends at 100 N.
void TestSettings(SyncData& block)
{
    block.ForceSensor = MainWindowHarness::TenthNewtonSensor();
    block.ForceSensorChanged = true;
    block.ElongParams.EncoderNum = 0;
    block.ElongParams.ElongKValid = true;
    block.ElongParams.ElongK = 10;
    block.ElongParamsChanged = true;
    block.TestConfig.TestType = kLinkTensionType;
    block.TestConfig.Zone = 1;
    block.TestConfig.BeforePower.Value = 5;
    block.EndConditions.fTestEndAtForce = true;
    block.EndConditions.TestEndForce = 100;
}

TEST(WorkThreadLinkTest, TestRunsFromStartToItsEndConditionOverTheLine)
{
    UnitEmulator unit{UnitEmulator::Identity()};
    Type1Feeder feeder(unit);
    MainWindowHarness window;
    window.UsePort(unit.PortName());
    window.Edit(TestSettings);
    WorkThread thread(window.sync);
    thread.Start();

    ASSERT_TRUE(WaitFor(window, [&] { return Received(window, MainThreadMsgLinkUp); }));
    feeder.SetForce(1);
    window.SendCommand(1);
    // Below the preload force the thread waits in the preload.
    ASSERT_TRUE(WaitFor(window, [&] { return ReadForce(window) == 1.0f; }));
    EXPECT_EQ(window.CommandWord(), 1u);
    EXPECT_FALSE(Contains(window.DiagLines(), "Регистрация диаграммы"));
    feeder.SetForce(20);
    ASSERT_TRUE(WaitFor(window, [&] { return window.CommandWord() == 9; }));
    // The thread's lines may reach the window a poll after its state does.
    EXPECT_TRUE(WaitFor(window, [&] { return Contains(window.DiagLines(), "Предварительная нагрузка"); }));
    EXPECT_TRUE(WaitFor(window, [&] { return Contains(window.DiagLines(), "Регистрация диаграммы"); }));
    ASSERT_TRUE(WaitFor(window, [&] { return window.points.size() >= 5; }));

    feeder.SetForce(150);
    ASSERT_TRUE(WaitFor(window, [&] { return window.CommandWord() == 10; }));
    EXPECT_EQ(window.EndReason(), 3);
    EXPECT_TRUE(WaitFor(window, [&] { return Contains(window.DiagLines(), "Достигнуто заданное значение силы"); }));
    EXPECT_TRUE(WaitFor(window, [&] { return Received(window, MainThreadMsgTestEnded); }));

    // The points arrive in order, from the start of recording to the end.
    ASSERT_GE(window.points.size(), 6u);
    EXPECT_EQ(window.points.front().Tick, 0u);
    EXPECT_FLOAT_EQ(window.points.front().Force, 20.0f);
    for (size_t i = 1; i < window.points.size(); ++i)
        EXPECT_GT(window.points[i].Tick, window.points[i - 1].Tick) << i;
    EXPECT_FLOAT_EQ(window.points.back().Force, 150.0f);
    EXPECT_GT(window.points.back().Position, 0.0f);
    EXPECT_TRUE(thread.IsRunning());
}

TEST(WorkThreadLinkTest, UnplugEndsTheTestAndTheUnitIsFoundAgain)
{
    UnitEmulator unit{UnitEmulator::Identity()};
    Type1Feeder feeder(unit);
    MainWindowHarness window;
    window.UsePort(unit.PortName());
    window.Edit(TestSettings);
    WorkThread thread(window.sync);
    thread.Start();
    feeder.SetForce(20);
    window.SendCommand(1);
    ASSERT_TRUE(WaitFor(window, [&] { return window.CommandWord() == 9; }));

    window.received.clear();
    unit.InjectFault(UnitEmulator::Fault::Silence, -1);
    ASSERT_TRUE(WaitFor(window, [&] { return window.CommandWord() == 10; }));
    EXPECT_EQ(window.EndReason(), 11);
    ASSERT_TRUE(WaitFor(window, [&] { return Received(window, MainThreadMsgNoLink); }));

    window.received.clear();
    unit.ClearFaults();
    // The unit is identified anew.
    ASSERT_TRUE(WaitFor(window, [&] { return Received(window, MainThreadMsgLinkUp); }));
    EXPECT_FALSE(window.Messages<ReadIdentParamsResultMsg>().empty());
}

TEST(WorkThreadLinkTest, RingSamplesOfAType3UnitReachTheWindowInOrder)
{
    UnitEmulator::Identity identity;
    identity.identCode = 3;
    identity.model = 0;
    UnitEmulator unit{identity};
    MainWindowHarness window;
    window.UsePort(unit.PortName());
    window.Edit(TestSettings);
    WorkThread thread(window.sync);
    thread.Start();
    ASSERT_TRUE(WaitFor(window, [&] { return Received(window, MainThreadMsgLinkUp); }));

    // Force 20 N and more at 0.01 mm per count.
    const auto code = [](double force) { return static_cast<uint32_t>(65536 + std::lround(force * 10)); };
    unit.PushRingSample(code(0), 0);
    unit.PushRingSample(code(1), 0);
    ASSERT_TRUE(WaitFor(window, [&] { return ReadForce(window) == 1.0f; }));
    window.SendCommand(1);
    unit.PushRingSample(code(20), 0);  // recording begins with this sample
    ASSERT_TRUE(WaitFor(window, [&] { return window.CommandWord() == 9 && !window.points.empty(); }));
    // One block with seven new samples: all of them arrive, in order.
    for (int i = 1; i < 8; ++i)
        unit.PushRingSample(code(20 + i), static_cast<uint32_t>(100 * i));
    ASSERT_TRUE(WaitFor(window, [&] { return window.points.size() >= 8; }));
    ASSERT_EQ(window.points.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(window.points[i].Tick, i) << i;
        EXPECT_FLOAT_EQ(window.points[i].Force, 20.0f + i) << i;
        EXPECT_FLOAT_EQ(window.points[i].Position, static_cast<float>(i)) << i;
    }
}

TEST(WorkThreadLinkTest, ForceChannelOfAModel16UnitIsSwitchedOnWhileItHasNoSample)
{
    struct Case {
        int channel;
        uint16_t coil;
        uint16_t otherCoil;
    };
    for (const Case c : {Case{0, 16, 17}, Case{1, 17, 16}}) {
        UnitEmulator::Identity identity;
        identity.identCode = 4;
        identity.model = 16;
        UnitEmulator unit{identity};  // no channel feeds the ring yet: it stays empty
        MainWindowHarness window;
        window.UsePort(unit.PortName());
        window.Edit([&](SyncData& block) {
            TestSettings(block);
            block.ForceSensor.AdcNum = c.channel;
        });
        WorkThread thread(window.sync);
        thread.Start();
        EXPECT_TRUE(WaitFor(window, [&] { return unit.Coil(c.coil); })) << c.channel;
        EXPECT_FALSE(unit.Coil(c.otherCoil)) << c.channel;
    }
}

// A command of the window whose execution fails in the work thread.
class FailingCommand : public CommandBase<IWorkThreadCommands> {
public:
    std::unique_ptr<CommandBase<IWorkThreadCommands>> Clone() const override
    {
        return std::make_unique<FailingCommand>();
    }
    void Execute(IWorkThreadCommands&) const override { throw std::runtime_error("command failed"); }
};

TEST(WorkThreadLinkTest, ExceptionLeavingACycleClosesThePortAndEndsTheThread)
{
    ScriptedMessageBoxes boxes;  // the thread shows no message box
    UnitEmulator unit{UnitEmulator::Identity()};
    Type1Feeder feeder(unit);
    MainWindowHarness window;
    window.UsePort(unit.PortName());
    window.Edit(TestSettings);
    WorkThread thread(window.sync);
    thread.Start();
    ASSERT_TRUE(WaitFor(window, [&] { return Received(window, MainThreadMsgLinkUp); }));
    ASSERT_TRUE(thread.IsRunning());

    window.PostToThread(FailingCommand());
    ASSERT_TRUE(WaitFor(window, [&] { return !thread.IsRunning(); }));
    EXPECT_FALSE(thread.IsPortOpen());
    EXPECT_TRUE(window.Poll());  // the shared block stays free for the window
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
