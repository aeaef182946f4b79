#pragma once
#include "drive/Traverse_context_base.h"

class WorkThread;

// The work thread's traverse context: the drive writes to the unit through the work thread's port,
// its speed notices go to the main window, and it reads the work thread's speed settings.
class TraverseContextComm : public TraverseContextBase {
public:
    explicit TraverseContextComm(WorkThread* owner) : thread(owner) {}

    void NotifyWriteSpeed(const SpeedWriteResult& result) override;
    bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error) override;
    bool WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error) override;
    const SpeedList* GetSpeedList() override;
    const SpeedChar* GetSpeedChar() override;
    const SpeedRange* GetSpeedRange() override;
    const CorvelParams* GetDeviceInfo() override;

private:
    WorkThread* thread;
};
