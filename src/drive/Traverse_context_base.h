#pragma once
#include "drive/Traverse_context.h"

// The null context: supplies nothing and refuses every write with the "no device context" result.
class TraverseContextBase : public ITraverseContext {
public:
    void NotifyWriteSpeed(const SpeedWriteResult& result) override;
    bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error) override;
    bool WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error) override;
    const SpeedList* GetSpeedList() override { return nullptr; }
    const SpeedChar* GetSpeedChar() override { return nullptr; }
    const SpeedRange* GetSpeedRange() override { return nullptr; }
    const CorvelParams* GetDeviceInfo() override { return nullptr; }
};
