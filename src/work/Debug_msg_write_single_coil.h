#pragma once
#include <cstdint>

#include "link/Command.h"
#include "link/Main_thread_commands.h"

// In simulation: a coil write the work thread performed, for the simulator panel.
class DebugMsgWriteSingleCoil
    : public Command<IMainThreadCommands, DebugMsgWriteSingleCoil, &IMainThreadCommands::OnDebugMsgWriteSingleCoil> {
public:
    DebugMsgWriteSingleCoil(uint8_t slave, uint16_t coil, int value) : Slave(slave), Coil(coil), Value(value) {}

    uint8_t Slave;
    uint16_t Coil;
    int Value;  // 0 or 1
};
