#pragma once
#include "link/Command.h"
#include "drive/Corvel_debug.h"
#include "work/Work_thread_commands.h"

// The simulator panel's copy of the simulated unit, for the work thread's copy.
class DebugCorvelMsg
    : public Command<IWorkThreadCommands, DebugCorvelMsg, &IWorkThreadCommands::OnDebugCorvelMsg> {
public:
    explicit DebugCorvelMsg(const CorvelDebug& unit) : Unit(unit) {}

    CorvelDebug Unit;
};
