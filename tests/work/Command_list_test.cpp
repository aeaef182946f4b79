/*
 * Checks CommandList and the messages passed through it between the work thread and the main
 * thread. Each message, when executed, calls the receiver method for its type with its own fields.
 * Lists keep first-in, first-out order through AddClone, TakeFrom and ExecuteFirst. Each command
 * is destroyed once, when its list is destroyed or when it is executed, also if it throws. The
 * recording receivers turn each call into a log line, so a whole exchange can be compared with one
 * vector.
 */
#include "link/Command_list.h"

#include "work/Debug_corvel_msg.h"
#include "work/Debug_msg_write_single_coil.h"
#include "work/Debug_msg_write_single_register.h"
#include "work/Find_device_com_port_result_msg.h"
#include "link/Main_thread_diag_str_msg.h"
#include "link/Main_thread_msg.h"
#include "link/Main_thread_str_msg.h"
#include "drive/Msg_speed_char_point.h"
#include "work/Msg_write_speed.h"
#include "work/Msg_zero_tp.h"
#include "work/Read_device_config_params_result_msg.h"
#include "work/Read_ident_params_result_msg.h"
#include "work/Work_thread_msg.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes one line per message received, naming the operation and the message's fields.
class RecordingMainReceiver : public IMainThreadCommands {
public:
    void OnMainThreadMsg(const MainThreadMsg& m) override { Add("msg " + std::to_string(m.Code)); }
    void OnMainThreadStrMsg(const MainThreadStrMsg& m) override
    {
        Add("box " + std::to_string(m.Kind) + " " + m.Text);
    }
    void OnMainThreadDiagStrMsg(const MainThreadDiagStrMsg& m) override { Add("diag " + m.Text); }
    void OnMsgWriteSpeed(const MsgWriteSpeed& m) override
    {
        Add("speed " + std::to_string(m.Result.Direction) + " " + std::to_string(m.Result.Code) + " " +
            std::to_string(m.Result.Error));
    }
    void OnMsgZeroTP(const MsgZeroTP& m) override { Add("zero " + std::to_string(m.Point.GetCounter(1))); }
    void OnMsgSpeedCharPoint(const MsgSpeedCharPoint& m) override
    {
        Add("char " + std::to_string(m.Point.Code) + " " + std::to_string(static_cast<int>(m.Point.Speed)) + " " +
            std::to_string(static_cast<int>(m.Point.Displacement)) + " " +
            std::to_string(static_cast<int>(m.Point.Time)));
    }
    void OnReadIdentParamsResultMsg(const ReadIdentParamsResultMsg& m) override
    {
        Add("ident " + std::to_string(m.Params.GetIdentCode()) + " " + std::to_string(m.Params.GetSerialNum()));
    }
    void OnReadDeviceConfigParamsResultMsg(const ReadDeviceConfigParamsResultMsg& m) override
    {
        uint16_t word = 0;
        m.Params.GetConfigWord(UnitTypeDastinSp, word);
        Add("config " + std::to_string(word));
    }
    void OnFindDeviceComPortResultMsg(const FindDeviceComPortResultMsg& m) override
    {
        Add("search " + std::to_string(m.PortCount) + " " + std::to_string(m.PortNumber) + " " +
            std::to_string(m.Found) + " " + m.PortName);
    }
    void OnDebugMsgWriteSingleRegister(const DebugMsgWriteSingleRegister& m) override
    {
        Add("reg " + std::to_string(m.Slave) + " " + std::to_string(m.Register) + " " + std::to_string(m.Value));
    }
    void OnDebugMsgWriteSingleCoil(const DebugMsgWriteSingleCoil& m) override
    {
        Add("coil " + std::to_string(m.Slave) + " " + std::to_string(m.Coil) + " " + std::to_string(m.Value));
    }

    // One line per call, in the order the calls came.
    std::vector<std::string> log;

private:
    void Add(const std::string& line) { log.push_back(line); }
};

class RecordingWorkReceiver : public IWorkThreadCommands {
public:
    void OnWorkThreadMsg(const WorkThreadMsg& m) override { log.push_back("work " + std::to_string(m.Code)); }
    void OnDebugCorvelMsg(const DebugCorvelMsg& m) override
    {
        log.push_back("corvel " + std::to_string(m.Unit.SamplePeriod));
    }

    std::vector<std::string> log;
};

// Executes and removes commands until ExecuteFirst returns false on an empty list, and returns
// what one receiver recorded, in order.
std::vector<std::string> ExecuteAll(CommandList<IMainThreadCommands>& list)
{
    RecordingMainReceiver receiver;
    while (list.ExecuteFirst(receiver)) {
    }
    return receiver.log;
}

TEST(CommandListTest, EveryMessageReachesItsOwnOperationWithItsFields)
{
    SpeedWriteResult written;
    written.Direction = 2;
    written.Code = 3000;
    written.Error = 256;
    TestPoint zero;
    zero.SetCounter(1, 4242);
    IdentParams ident;
    ident.IdentCode = 4;
    ident.SerialNum = 321;
    DeviceConfigParams config;
    // 0x8203 is 33283 in decimal, the number the config line shows.
    config.SetConfigWord(UnitTypeDastinSp, 0x8203);

    // AddClone stores a clone, so each temporary message can end with its statement.
    CommandList<IMainThreadCommands> outgoing;
    outgoing.AddClone(MainThreadMsg(MainThreadMsgTestEnded));
    outgoing.AddClone(MainThreadStrMsg(MainThreadStrMsg::Error, "Ошибка"));
    outgoing.AddClone(MainThreadDiagStrMsg("Калибровка"));
    outgoing.AddClone(MsgWriteSpeed(written));
    outgoing.AddClone(MsgZeroTP(zero));
    outgoing.AddClone(MsgSpeedCharPoint(SpeedCharPoint{-12, 50, 3, 7}));
    outgoing.AddClone(ReadIdentParamsResultMsg(ident));
    outgoing.AddClone(ReadDeviceConfigParamsResultMsg(config));
    outgoing.AddClone(FindDeviceComPortResultMsg(5, 2, true, "COM3"));
    outgoing.AddClone(DebugMsgWriteSingleRegister(1, 0x1000, 2048));
    outgoing.AddClone(DebugMsgWriteSingleCoil(1, 16, 1));

    // MainThreadMsgTestEnded appears as 28, the Error kind as 1, true as 1 and 0x1000 as 4096.
    const std::vector<std::string> expected = {
        "msg 28", "box 1 Ошибка", "diag Калибровка", "speed 2 3000 256", "zero 4242", "char -12 50 3 7",
        "ident 4 321", "config 33283", "search 5 2 1 COM3", "reg 1 4096 2048", "coil 1 16 1",
    };
    EXPECT_EQ(ExecuteAll(outgoing), expected);
    // Executing removes each command, so the list ends empty.
    EXPECT_TRUE(outgoing.IsEmpty());
}

TEST(CommandListTest, WindowCommandsReachTheWorkThread)
{
    CorvelDebug unit;
    unit.SamplePeriod = 20;
    CommandList<IWorkThreadCommands> list;
    list.AddClone(WorkThreadMsg(WorkThreadMsgStartPortSearch));
    list.AddClone(DebugCorvelMsg(unit));
    RecordingWorkReceiver receiver;
    EXPECT_TRUE(list.ExecuteFirst(receiver));
    EXPECT_TRUE(list.ExecuteFirst(receiver));
    // The third call finds the list empty and returns false.
    EXPECT_FALSE(list.ExecuteFirst(receiver));
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"work 4", "corvel 20"}));
}

TEST(CommandListTest, CloneIsIndependentOfTheOriginal)
{
    MainThreadDiagStrMsg original("первая");
    const std::unique_ptr<CommandBase<IMainThreadCommands>> copy = original.Clone();
    // The clone holds its own text, so changing the original afterwards does not reach the copy.
    original.Text = "изменена";
    RecordingMainReceiver receiver;
    copy->Execute(receiver);
    EXPECT_EQ(receiver.log, std::vector<std::string>{"diag первая"});
}

TEST(CommandListTest, OrderIsKeptAcrossSeveralExchanges)
{
    // Follows the path messages take: the thread's list is moved into a shared list, which the
    // window later moves into its own. Messages added between moves still come out as 1, 2, 3, and
    // each TakeFrom leaves its source empty.
    CommandList<IMainThreadCommands> threadOut;
    CommandList<IMainThreadCommands> shared;
    CommandList<IMainThreadCommands> windowIn;

    threadOut.AddClone(MainThreadMsg(1));
    shared.TakeFrom(threadOut);  // exchange of the thread
    threadOut.AddClone(MainThreadMsg(2));
    shared.TakeFrom(threadOut);
    windowIn.TakeFrom(shared);   // the window's timer
    threadOut.AddClone(MainThreadMsg(3));
    shared.TakeFrom(threadOut);
    windowIn.TakeFrom(shared);

    EXPECT_TRUE(threadOut.IsEmpty());
    EXPECT_TRUE(shared.IsEmpty());
    EXPECT_EQ(ExecuteAll(windowIn), (std::vector<std::string>{"msg 1", "msg 2", "msg 3"}));
}

TEST(CommandListTest, TakeFromEmptyOrIntoEmpty)
{
    CommandList<IMainThreadCommands> target;
    CommandList<IMainThreadCommands> empty;
    target.AddClone(MainThreadMsg(7));
    target.TakeFrom(empty);
    // Taking from itself keeps the list's one command, neither doubled nor lost.
    target.TakeFrom(target);
    EXPECT_EQ(ExecuteAll(target), std::vector<std::string>{"msg 7"});

    CommandList<IMainThreadCommands> source;
    source.AddClone(MainThreadMsg(8));
    source.AddClone(MainThreadMsg(9));
    // Into a list just emptied by ExecuteAll, TakeFrom moves both commands in order and empties
    // the source.
    target.TakeFrom(source);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(ExecuteAll(target), (std::vector<std::string>{"msg 8", "msg 9"}));
}

// A command that marks its own destruction and may throw when executed.
class TracedCommand : public CommandBase<IMainThreadCommands> {
public:
    TracedCommand(std::vector<int>* deleted, int id, bool throws) : deleted(deleted), id(id), throws(throws) {}
    // Records its id in the shared vector when destroyed, which is how the tests count deletions.
    ~TracedCommand() override { deleted->push_back(id); }
    std::unique_ptr<CommandBase<IMainThreadCommands>> Clone() const override
    {
        // A clone shares the same vector and id, so its destruction is recorded the same way.
        return std::make_unique<TracedCommand>(deleted, id, throws);
    }
    void Execute(IMainThreadCommands&) const override
    {
        if (throws)
            throw std::runtime_error("сбой");
    }

private:
    // Owned by the test, and must outlive every command and clone that points to it.
    std::vector<int>* deleted;
    int id;
    bool throws;
};

TEST(CommandListTest, DestroyingAListDeletesEachCommandOnce)
{
    std::vector<int> deleted;
    {
        CommandList<IMainThreadCommands> list;
        list.PushBack(std::make_unique<TracedCommand>(&deleted, 1, false));
        list.PushBack(std::make_unique<TracedCommand>(&deleted, 2, false));
        // A null entry is accepted, and nothing is recorded for it when the list is destroyed.
        list.PushBack(nullptr);
        EXPECT_TRUE(deleted.empty());
    }
    // Both real commands are deleted only when the list leaves scope, in the order they were
    // added.
    EXPECT_EQ(deleted, (std::vector<int>{1, 2}));
}

TEST(CommandListTest, ExecutedCommandIsDeletedEvenWhenItThrows)
{
    std::vector<int> deleted;
    CommandList<IMainThreadCommands> list;
    list.PushBack(std::make_unique<TracedCommand>(&deleted, 1, true));
    list.PushBack(std::make_unique<TracedCommand>(&deleted, 2, false));
    RecordingMainReceiver receiver;
    // The throwing command is removed and deleted before the exception reaches the caller, so the
    // next ExecuteFirst runs command 2 instead of retrying command 1.
    EXPECT_THROW(list.ExecuteFirst(receiver), std::runtime_error);
    EXPECT_EQ(deleted, std::vector<int>{1});
    EXPECT_TRUE(list.ExecuteFirst(receiver));
    EXPECT_EQ(deleted, (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
