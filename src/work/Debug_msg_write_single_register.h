#pragma once
#include <cstdint>

#include "link/Command.h"
#include "link/Main_thread_commands.h"

// In simulation: a register write the work thread performed, for the simulator panel.
class DebugMsgWriteSingleRegister
    : public Command<IMainThreadCommands, DebugMsgWriteSingleRegister,
                     &IMainThreadCommands::OnDebugMsgWriteSingleRegister> {
public:
    DebugMsgWriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value)
        : Slave(slave), Register(address), Value(value)
    {
    }

    uint8_t Slave;
    uint16_t Register;
    uint16_t Value;
};
