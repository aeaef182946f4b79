#include "support/Main_window_harness.h"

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

// When the lock times out the edit is never run and the caller gets false.
bool MainWindowHarness::Edit(const std::function<void(SyncData&)>& edit, int timeoutMs)
{
    if (!sync.Lock(timeoutMs))
        return false;
    edit(*sync.Get());
    sync.Unlock();
    return true;
}

bool MainWindowHarness::Poll(int timeoutMs)
{
    // Commands are collected here and replayed only after Edit has released the lock.
    CommandList<IMainThreadCommands> taken;
    const bool locked = Edit(
        [&](SyncData& block) {
            taken.TakeFrom(block.ToMainThread);
            // The start sample is refreshed on every poll that sees run state 9 or 10, so the last
            // such poll wins.
            if (block.TestData.RunState == 9 || block.TestData.RunState == 10)
                startSample = block.TestData.TestZero;
            for (const TestPoint_2& point : block.TestData.GetPoints())
                points.push_back(point);
            // Clearing the block's points after copying means each recorded point reaches points
            // exactly once.
            block.TestData.ClearPoints();
        },
        timeoutMs);
    // Each handler clones the command it is given into received, so the copies outlive the list
    // they came from.
    struct Keeper : IMainThreadCommands {
        std::vector<std::unique_ptr<CommandBase<IMainThreadCommands>>>* out;
        void Keep(const CommandBase<IMainThreadCommands>& command) { out->push_back(command.Clone()); }
        void OnMainThreadMsg(const MainThreadMsg& m) override { Keep(m); }
        void OnMainThreadStrMsg(const MainThreadStrMsg& m) override { Keep(m); }
        void OnMainThreadDiagStrMsg(const MainThreadDiagStrMsg& m) override { Keep(m); }
        void OnMsgWriteSpeed(const MsgWriteSpeed& m) override { Keep(m); }
        void OnMsgZeroTP(const MsgZeroTP& m) override { Keep(m); }
        void OnMsgSpeedCharPoint(const MsgSpeedCharPoint& m) override { Keep(m); }
        void OnReadIdentParamsResultMsg(const ReadIdentParamsResultMsg& m) override { Keep(m); }
        void OnReadDeviceConfigParamsResultMsg(const ReadDeviceConfigParamsResultMsg& m) override { Keep(m); }
        void OnFindDeviceComPortResultMsg(const FindDeviceComPortResultMsg& m) override { Keep(m); }
        void OnDebugMsgWriteSingleRegister(const DebugMsgWriteSingleRegister& m) override { Keep(m); }
        void OnDebugMsgWriteSingleCoil(const DebugMsgWriteSingleCoil& m) override { Keep(m); }
    } keeper;
    keeper.out = &received;
    // Drains the taken list one command at a time until ExecuteFirst returns false. After a failed
    // lock the list is empty and nothing is delivered.
    while (taken.ExecuteFirst(keeper)) {
    }
    return locked;
}

void MainWindowHarness::UseSimulatedUnit(uint16_t identCode, uint16_t version)
{
    // Each value is written together with its changed flag (ProjectConfigChanged, PortChanged).
    // The result of Edit is ignored here.
    Edit([&](SyncData& block) {
        block.ServiceSwitches.DebugNoPortOn = true;
        block.ServiceSwitches.Ident.IdentCode = identCode;
        block.ServiceSwitches.Ident.Version = version;
        block.ProjectConfigChanged = true;
        block.PortName = "COM1";
        block.PortChanged = true;
    });
}

void MainWindowHarness::UsePort(const std::string& portName, int baudRate)
{
    Edit([&](SyncData& block) {
        block.PortName = portName;
        block.BaudRate = baudRate;
        block.PortChanged = true;
    });
}

ForceSensor MainWindowHarness::TenthNewtonSensor()
{
    // With the two calibration points, code 65536 reads 0 and code 65536 + 1000 reads 100, which
    // matches (code - 65536) / 10.
    ForceSensor sensor("force", 5000, 0, 5000, -5000);
    sensor.AddPoint(65536, 0);
    sensor.AddPoint(65536 + 100000, 10000);
    return sensor;
}

void MainWindowHarness::UseAnalogDrive(SyncData& block)
{
    // Takes the block directly, so the caller must already be inside an Edit. The three
    // characteristic points run through zero symmetrically, ten units of the first value per unit
    // of the second.
    block.Traverse.SetDriveType(0);
    block.SpeedRange.SpeedK = 1;
    block.SpeedRangeChanged = true;
    block.SpeedChar.AddPoint(-1000, -100);
    block.SpeedChar.AddPoint(0, 0);
    block.SpeedChar.AddPoint(1000, 100);
    block.SpeedCharChanged = true;
}

void MainWindowHarness::SendCommand(uint32_t word)
{
    // The command word is stored straight into the run state; CommandWord reads the same field
    // back.
    Edit([&](SyncData& block) { block.TestData.RunState = word; });
}

void MainWindowHarness::PostToThread(const CommandBase<IWorkThreadCommands>& command)
{
    Edit([&](SyncData& block) { block.ToWorkThread.AddClone(command); });
}

uint32_t MainWindowHarness::CommandWord()
{
    // Stays 0 when the lock is not obtained.
    uint32_t word = 0;
    Edit([&](SyncData& block) { word = block.TestData.RunState; });
    return word;
}

int MainWindowHarness::EndReason()
{
    // Stays -1 when the lock is not obtained.
    int reason = -1;
    Edit([&](SyncData& block) { reason = block.EndReason; });
    return reason;
}

std::vector<int> MainWindowHarness::MainMsgCodes() const
{
    std::vector<int> codes;
    for (const MainThreadMsg* msg : Messages<MainThreadMsg>())
        codes.push_back(msg->Code);
    return codes;
}

std::vector<std::string> MainWindowHarness::DiagLines() const
{
    std::vector<std::string> lines;
    for (const MainThreadDiagStrMsg* msg : Messages<MainThreadDiagStrMsg>())
        lines.push_back(msg->Text);
    return lines;
}
