#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/Command_base.h"
#include "link/Main_thread_commands.h"
#include "work/Sync_data.h"
#include "link/Sync_ptr.h"
#include "foundation/Test_point_2.h"

// The main window's side of the shared block, without a window: owns the block, writes commands and
// settings into it under the lock, and takes back the work thread's messages and recorded points as
// the window's timer does.
class MainWindowHarness {
public:
    // Runs the edit on the block under the lock; false when the lock was not obtained.
    bool Edit(const std::function<void(SyncData&)>& edit, int timeoutMs = 500);
    // Moves the thread's messages and the new recorded points out of the block; false without the lock.
    bool Poll(int timeoutMs = 100);

    // Settings of a simulated unit of the given type (service mode without a port).
    void UseSimulatedUnit(uint16_t identCode, uint16_t version = 0x1226);
    // Settings of a unit on a serial port.
    void UsePort(const std::string& portName, int baudRate = 57600);
    // A force sensor on ADC channel 0 whose value is (code - 65536) / 10 N, nominal 5000 N,
    // overload limits +-5000 N.
    static ForceSensor TenthNewtonSensor();
    // An analog drive with a linear characteristic of one code per 0.1 mm/min.
    static void UseAnalogDrive(SyncData& block);

    void SendCommand(uint32_t word);
    void PostToThread(const CommandBase<IWorkThreadCommands>& command);
    uint32_t CommandWord();
    int EndReason();

    // Messages taken by Poll, in order, by kind.
    std::vector<int> MainMsgCodes() const;
    std::vector<std::string> DiagLines() const;
    template <class T>
    std::vector<const T*> Messages() const
    {
        std::vector<const T*> found;
        for (const auto& command : received)
            if (const auto* msg = dynamic_cast<const T*>(command.get()))
                found.push_back(msg);
        return found;
    }

    CSyncPtr<SyncData> sync;
    std::vector<std::unique_ptr<CommandBase<IMainThreadCommands>>> received;
    std::vector<TestPoint_2> points;
    TestPoint startSample;  // the sample recording began with
};
