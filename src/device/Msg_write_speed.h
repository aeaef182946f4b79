/*
 * A message that carries the outcome of a drive's speed-code write to the main thread, where
 * Command routes it to OnMsgWriteSpeed.
 */
#pragma once
#include "device/Command.h"
#include "device/Main_thread_commands.h"
#include "drive/Speed_write_result.h"

// The drive wrote a speed code.
class MsgWriteSpeed : public Command<IMainThreadCommands, MsgWriteSpeed, &IMainThreadCommands::OnMsgWriteSpeed> {
public:
    explicit MsgWriteSpeed(const SpeedWriteResult& result) : Result(result) {}

    SpeedWriteResult Result;
};
