#pragma once
#include <cstdint>

#include "link/Command_base.h"
#include "link/Corvel_params.h"
#include "link/Main_thread_commands.h"

// The work thread's services to the objects it runs (drive procedures, speed test, return).
class IWorkThread {
public:
    // Queues a copy of the message for the main window.
    virtual void PostToMain(const CommandBase<IMainThreadCommands>& msg) = 0;
    // Modbus writes to the unit; error (when given) receives the Modbus result.
    virtual bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error) = 0;
    virtual bool WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error) = 0;
    virtual const CorvelParams& GetDeviceInfo() const = 0;

protected:
    ~IWorkThread() = default;
};
