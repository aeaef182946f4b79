/*
 * Drives the main window logic's timer tick against the work thread's shared SyncData block, which
 * Form().Sync guards with a lock. Each test seeds the block, the form's OutCommands or its
 * ChangedFlags, calls Timer1Timer once or more, and checks the effects on both sides. A tick takes
 * the block's points, diagnostic lines and readings, hands out queued commands and raised flags,
 * and closes a return, speed test or test that the work thread reports as finished. LockHolder
 * makes a tick's lock attempt fail, and the scripted and answering boxes let a tick open a message
 * box and get an answer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Answering_boxes.h"
#include "Main_form_fixture.h"
#include "link/Main_thread_diag_str_msg.h"
#include "link/Main_thread_str_msg.h"
#include "support/Scripted_message_boxes.h"
#include "work/Debug_corvel_msg.h"
#include "work/Work_thread_msg.h"

namespace {

// Holds the shared block's lock from another thread while it lives.
class LockHolder {
public:
    // The constructor spins until the other thread has stored the result of Lock, so the lock is
    // already held when the object is fully built.
    explicit LockHolder(CSyncBase& sync)
        : thread([this, &sync] {
              // The wait only ends when Lock returns true, so a Lock that returns false would
              // leave the constructor spinning.
              locked = sync.Lock(-1);
              while (!release)
                  std::this_thread::yield();
              sync.Unlock();
          })
    {
        // yield hands the processor to the locking thread instead of spinning on one core.
        while (!locked)
            std::this_thread::yield();
    }
    ~LockHolder()
    {
        // The flag must be raised before join, or the thread would never leave its loop and join
        // would not return.
        release = true;
        thread.join();
    }

private:
    // Both flags are declared before thread, so they are built before the thread's lambda can read
    // them.
    std::atomic<bool> locked{false};
    std::atomic<bool> release{false};
    std::thread thread;
};

// Takes the codes of the work-thread messages a command list holds.
struct ExchangeThreadCommands : IWorkThreadCommands {
    void OnWorkThreadMsg(const WorkThreadMsg& msg) override { Codes.push_back(msg.Code); }
    // A debug message has no code, so -1 marks its place in the order.
    void OnDebugCorvelMsg(const DebugCorvelMsg&) override { Codes.push_back(-1); }
    std::vector<int> Codes;
};

// ExecuteFirst returns false once nothing is left, so the list ends empty and the codes come out
// in the order they were queued.
std::vector<int> DrainCommands(CommandList<IWorkThreadCommands>& list)
{
    ExchangeThreadCommands receiver;
    while (list.ExecuteFirst(receiver)) {
    }
    return receiver.Codes;
}

// The second field is the tick converted to float and the other two are zero, so points differ
// only by their tick.
TestPoint_2 Point(uint32_t tick) { return TestPoint_2{tick, static_cast<float>(tick), 0, 0}; }

// Sets the flag as well as the value, so the reading counts as valid.
void ShowDisplacement(SyncData& block, float mm)
{
    block.TestData.Readings.DisplacementValid = true;
    block.TestData.Readings.Displacement = mm;
}

}

// Every kind of pending traffic is set up before the locked tick, so one failed lock is shown to
// leave all of it untouched.
TEST_F(MainFormTest, ATickWhoseLockFailsChangesNothingAndTheNextTakesEverything)
{
    LinkUp();
    SyncData& block = *Form().Sync.Get();
    block.TestData.AddPoint(Point(1));
    block.TestData.AddPoint(Point(2));
    ShowDisplacement(block, 1.5f);
    block.ToMainThread.AddClone(MainThreadDiagStrMsg("Регистрация диаграммы"));
    Form().OutCommands.AddClone(WorkThreadMsg(WorkThreadMsgFaster));
    Form().ChangedFlags[ChangedSpeedList] = true;
    {
        // The holder lives only inside this block, so the lock is released before the second tick.
        LockHolder busy(Form().Sync);
        Form().Timer1Timer();
    }
    EXPECT_EQ(block.TestData.GetPointCount(), 2);
    EXPECT_TRUE(view.DiagLines.empty());
    EXPECT_EQ(view.Text("pnElong"), "");
    EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedList]);
    EXPECT_FALSE(block.SpeedListChanged);
    EXPECT_TRUE(block.ToWorkThread.IsEmpty());

    // The lock is free now, so this tick does everything the first one skipped.
    Form().Timer1Timer();
    EXPECT_EQ(block.TestData.GetPointCount(), 0);  // taken once, in one snapshot
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Регистрация диаграммы"});
    // The displacement is shown with a comma and three decimals: 1.5 becomes "1,500 мм".
    EXPECT_EQ(view.Text("pnElong"), "1,500 мм");
    EXPECT_FALSE(Form().ChangedFlags[ChangedSpeedList]);
    EXPECT_TRUE(block.SpeedListChanged);
    // The command queued on the form has moved to the block's ToWorkThread list.
    EXPECT_EQ(DrainCommands(block.ToWorkThread), std::vector<int>{WorkThreadMsgFaster});
}

TEST_F(MainFormTest, TheEndOfAReturnOrSpeedTestClosesTheOperationOnce)
{
    // State 4 is a return and 6 a speed test; the block reports the matching done state, one
    // higher.
    for (uint32_t state : {4u, 6u}) {
        // Form() rebuilds the logic on its next call, so each round starts from a fresh window.
        form.reset();
        view.DiagLines.clear();
        Form().TestData.RunState = state;
        Form().CurrentSpeedRange.MaxSpeedOn = true;
        SyncData& block = *Form().Sync.Get();
        block.TestData.RunState = state + 1;  // 5 return done, 7 speed test done
        // One tick sets both run states to 0, writes "Стоп", turns MaxSpeedOn off and raises the
        // speed-range flag for the next push.
        Form().Timer1Timer();
        EXPECT_EQ(Form().TestData.RunState, 0u);
        EXPECT_EQ(block.TestData.RunState, 0u);  // the work thread goes idle
        EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Стоп"});
        EXPECT_FALSE(Form().CurrentSpeedRange.MaxSpeedOn);
        EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedRange]);
        EXPECT_EQ(Form().StartTestConfig.EndReason, -1);  // only a test records its end

        // Both states are now 0, so a second tick adds no "Стоп" line.
        Form().Timer1Timer();
        EXPECT_EQ(view.DiagLines.size(), 1u);
    }
}

TEST_F(MainFormTest, TheEndOfATestIsRecordedOnceAndOnlyForATestOfThisWindow)
{
    SyncData& block = *Form().Sync.Get();
    // State 10 with EndReason 3 stands for a test the work thread has ended.
    block.TestData.RunState = 10;
    block.EndReason = 3;
    Form().Timer1Timer();  // the window started nothing
    EXPECT_EQ(Form().StartTestConfig.EndReason, -1);
    EXPECT_EQ(block.TestData.RunState, 10u);

    // Once the window itself has a test running, the same report is recorded.
    Form().TestData.RunState = 9;
    Form().Timer1Timer();
    EXPECT_EQ(Form().StartTestConfig.EndReason, 3);
    EXPECT_GT(Form().StartTestConfig.EndTime, 0);
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_EQ(block.TestData.RunState, 0u);

    const double endTime = Form().StartTestConfig.EndTime;
    // The block reports a new end with a different reason while the window's state is 1.
    block.TestData.RunState = 10;
    block.EndReason = 7;
    Form().TestData.RunState = 1;
    Form().Timer1Timer();
    // The reason and time stay those of the first end: 3, not 7.
    EXPECT_EQ(Form().StartTestConfig.EndReason, 3);
    EXPECT_EQ(Form().StartTestConfig.EndTime, endTime);
}

TEST_F(MainFormTest, SettingsPushCopiesEveryRaisedAreaAndLowersTheWindowsFlags)
{
    Form().ServiceSwitches.DebugNoPortOn = true;
    Form().PortName = "/dev/ttyUSB1";
    Form().BaudRate = 115200;
    Form().WorkSpeedList.AddValue(25);
    Form().CurrentSpeedRange.Name = "R2";
    ForceSensor force;
    force.Name = "F";
    Form().ForceSensors.Insert(force);
    Form().ForceSensors.SelectByName("F");
    Form().Elong.EncoderNum = 2;
    Form().Strain.StrainMeasMode = 3;
    Form().TestConfig.StopTimeCycle.Value = 750;
    Form().TestConfig.Zone = 1;
    Form().TestConfig.DeviceCountPeriod = 20;
    Form().TestData.ClampLengthSet = true;
    Form().TestData.DisplacementZero.SetTick(77);
    Form().TestData.StrainZero.SetTick(78);
    // Every flag is raised, including indexes that no area uses, so the final loop shows which
    // flags the push lowers.
    Form().ChangedFlags.fill(true);

    SyncData& block = *Form().Sync.Get();
    block.AdcSensorChanged = true;  // an earlier push the thread has not taken yet
    // Copies each raised area into the block, raises the block's matching flag and lowers the
    // window's flag.
    Form().SyncConfigToWorkThread();

    EXPECT_TRUE(block.ServiceSwitches.DebugNoPortOn && block.ProjectConfigChanged);
    EXPECT_EQ(block.PortName, "/dev/ttyUSB1");
    EXPECT_EQ(block.BaudRate, 115200);
    EXPECT_TRUE(block.PortChanged);
    EXPECT_EQ(block.SpeedList.Count(), 1);
    EXPECT_TRUE(block.SpeedListChanged && block.SpeedCharChanged);
    EXPECT_EQ(block.SpeedRange.Name, "R2");
    EXPECT_TRUE(block.SpeedRangeChanged);
    EXPECT_EQ(block.ForceSensor.Name, "F");
    EXPECT_TRUE(block.ForceSensorChanged);
    // No active strain-gauge sensor or table: the flag goes down, the thread keeps what it has.
    EXPECT_FALSE(block.AdcSensorChanged);
    EXPECT_FALSE(block.TableStrainSensorChanged);
    EXPECT_EQ(block.ElongParams.EncoderNum, 2);
    EXPECT_TRUE(block.ElongParamsChanged);
    EXPECT_EQ(block.StrainParams.StrainMeasMode, 3);
    EXPECT_TRUE(block.StrainParamsChanged);
    EXPECT_EQ(block.TestConfig.StopTimeCycle.Value, 750);
    EXPECT_TRUE(block.DecelerationChanged);
    EXPECT_TRUE(block.TestData.ClampLengthSet);
    EXPECT_EQ(block.TestData.DisplacementZero.GetTick(), 77);
    EXPECT_EQ(block.TestData.StrainZero.GetTick(), 78);
    EXPECT_EQ(block.TestConfig.Zone, 1);
    EXPECT_TRUE(block.ZeroPointsChanged);
    EXPECT_EQ(block.TestConfig.DeviceCountPeriod, 20);
    EXPECT_TRUE(block.UpdatePeriodChanged);
    EXPECT_TRUE(block.IdentRequested && block.DeviceConfigRequested);
    // After the push, only flags 1, 2, 8 and 17 are still raised.
    for (int i = 0; i < ChangedAreaCount; ++i)
        EXPECT_EQ(Form().ChangedFlags[i], i == 1 || i == 2 || i == 8 || i == 17) << i;  // indexes no area uses
}

TEST_F(MainFormTest, AMessageBoxOfTheWorkThreadOpensAfterTheTickAndLaterTicksKeepTheOrder)
{
    LinkUp();
    SyncData& block = *Form().Sync.Get();
    ShowDisplacement(block, 1);
    block.ToMainThread.AddClone(MainThreadStrMsg(MainThreadStrMsg::Error, "Ошибка записи"));
    AnsweringBoxes boxes;
    std::string shownWithTheBox;
    // The callback runs while the box is open: it records the panel, moves the reading on and runs
    // a nested tick.
    boxes.WhileOpen = [&] {
        shownWithTheBox = view.Text("pnElong");
        // The timer fires while the box is open; the unit has moved on meanwhile.
        ShowDisplacement(block, 2);
        Form().Timer1Timer();
    };
    // The outer tick shows its readings before it opens the box.
    Form().Timer1Timer();
    // An Error message's text is shown with the "Ошибка: " prefix.
    EXPECT_EQ(boxes.Shown, std::vector<std::string>{"Ошибка: Ошибка записи"});
    // The nested tick ran after this tick's own readings had been shown.
    EXPECT_EQ(shownWithTheBox, "1,000 мм");  // this tick's readings came first
    // Once the box closes, the outer tick does not write its older reading back over the newer
    // one.
    EXPECT_EQ(view.Text("pnElong"), "2,000 мм");  // and the newer ones stay
}

TEST_F(MainFormTest, InformationAndErrorTextsOfTheWorkThreadGetTheirBoxes)
{
    SyncData& block = *Form().Sync.Get();
    block.ToMainThread.AddClone(MainThreadStrMsg(MainThreadStrMsg::Information, "Готово"));
    // Code 7 is neither Information nor Error; it has no box in the script.
    block.ToMainThread.AddClone(MainThreadStrMsg(7, "ничего"));
    block.ToMainThread.AddClone(MainThreadStrMsg(MainThreadStrMsg::Error, "Сбой"));
    ScriptedMessageBoxes boxes;
    // The script lists the Information box and then the Error box, in queue order, each with its
    // title and text.
    boxes.ExpectText("Внимание", "Готово").ExpectText("Ошибка", "Сбой");
    Form().Timer1Timer();
    EXPECT_EQ(boxes.Shown()[0].icon, MsgBoxIcon::Information);
}

TEST_F(MainFormTest, AnExceptionOfTheLiveProcessingIsShownOnceUntilTheOperatorAnswersOk)
{
    // Each write to the pnForce panel throws, so the live processing fails on every tick.
    view.OnSetText = [](const std::string& control, const std::string&) {
        if (control == "pnForce")
            throw std::runtime_error("display");
    };
    const std::string text = "Исключение в TFMainKestrovaleMorvane::Timer1Timer(...) при вызове "
                             "ProcessNewTestData(td).\r\nИсключение перехвачено в строке 4759.\r\nНажмите "
                             "\"Отмена (Cancel)\" чтобы больше не показывать это окно.";
    // The rest of the tick still runs: the return that ended is closed.
    Form().TestData.RunState = 4;
    // The block reports the return as done, so the tick's closing work can be checked after the
    // exception.
    Form().Sync.Get()->TestData.RunState = 5;
    {
        ScriptedMessageBoxes boxes;
        // The first failure shows the box; answering IDOK keeps it coming on later failures.
        boxes.ExpectText("Исключение", text, IDOK);
        Form().Timer1Timer();
        EXPECT_EQ(boxes.Shown()[0].buttons, MsgBoxButtons::OkCancel);
    }
    // The return was closed even though the live processing threw.
    EXPECT_EQ(Form().TestData.RunState, 0u);
    {
        ScriptedMessageBoxes boxes;
        // Cancel asks not to show the box again.
        boxes.Expect("Исключение", IDCANCEL);
        Form().Timer1Timer();
    }
    // This scripted object expects no boxes, so the two ticks below must open none after the
    // Cancel.
    ScriptedMessageBoxes silent;
    Form().Timer1Timer();
    Form().Timer1Timer();
}
