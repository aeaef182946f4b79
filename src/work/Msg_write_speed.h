/*
 * Carries the result of a speed write to the main thread, handled by OnMsgWriteSpeed.
 */
#pragma once
#include "link/Command.h"
#include "link/Main_thread_commands.h"
#include "drive/Speed_write_result.h"

// The drive wrote a speed code.
class MsgWriteSpeed : public Command<IMainThreadCommands, MsgWriteSpeed, &IMainThreadCommands::OnMsgWriteSpeed> {
public:
    // Keeps its own copy of the result.
    explicit MsgWriteSpeed(const SpeedWriteResult& result) : Result(result) {}

    SpeedWriteResult Result;
};
