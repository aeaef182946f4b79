/*
 * A message that carries a copy of the unit's identification parameters to the main thread, where
 * Command routes it to OnReadIdentParamsResultMsg.
 */
#pragma once
#include "device/Command.h"
#include "device/Ident_params.h"
#include "device/Main_thread_commands.h"

// The unit's identification.
class ReadIdentParamsResultMsg
    : public Command<IMainThreadCommands, ReadIdentParamsResultMsg, &IMainThreadCommands::OnReadIdentParamsResultMsg> {
public:
    explicit ReadIdentParamsResultMsg(const IdentParams& params) : Params(params) {}

    IdentParams Params;
};
