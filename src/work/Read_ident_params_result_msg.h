/*
 * Carries the unit's identification parameters to the main thread through
 * OnReadIdentParamsResultMsg.
 */
#pragma once
#include "link/Command.h"
#include "link/Ident_params.h"
#include "link/Main_thread_commands.h"

// The unit's identification.
class ReadIdentParamsResultMsg
    : public Command<IMainThreadCommands, ReadIdentParamsResultMsg, &IMainThreadCommands::OnReadIdentParamsResultMsg> {
public:
    // The identification is copied into the message.
    explicit ReadIdentParamsResultMsg(const IdentParams& params) : Params(params) {}

    IdentParams Params;
};
