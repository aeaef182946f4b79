#pragma once
#include <string>

#include "link/Command.h"
#include "link/Main_thread_commands.h"

// One line for the main window's diagnostics list.
class MainThreadDiagStrMsg
    : public Command<IMainThreadCommands, MainThreadDiagStrMsg, &IMainThreadCommands::OnMainThreadDiagStrMsg> {
public:
    explicit MainThreadDiagStrMsg(std::string text) : Text(std::move(text)) {}

    std::string Text;
};
