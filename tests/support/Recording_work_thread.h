#pragma once
#include "link/Work_thread_interface.h"
#include "drive/Speed_char.h"
#include "support/Recording_traverse_context.h"

#include <memory>
#include <string>
#include <vector>

// The work thread's services for tests: keeps every message posted to the main window, and
// performs writes through a recording traverse context (its write log and failure script); the
// unit description is the context's.
class RecordingWorkThread : public IWorkThread {
public:
    void PostToMain(const CommandBase<IMainThreadCommands>& command) override;
    bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error) override;
    bool WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error) override;
    const CorvelParams& GetDeviceInfo() const override { return unit.device; }

    // The posted messages of one kind, in order.
    std::vector<int> MainMsgCodes() const;
    std::vector<std::string> DiagLines() const;
    std::vector<SpeedCharPoint> SpeedPoints() const;

    RecordingTraverseContext unit;
    std::vector<std::unique_ptr<CommandBase<IMainThreadCommands>>> posted;
};
