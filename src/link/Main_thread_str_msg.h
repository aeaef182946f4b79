#pragma once
#include <string>

#include "link/Command.h"
#include "link/Main_thread_commands.h"

// A text for a message box: kind 0 information, kind 1 error.
class MainThreadStrMsg
    : public Command<IMainThreadCommands, MainThreadStrMsg, &IMainThreadCommands::OnMainThreadStrMsg> {
public:
    static constexpr int Information = 0;
    static constexpr int Error = 1;

    MainThreadStrMsg(int kind, std::string text) : Kind(kind), Text(std::move(text)) {}

    int Kind;
    std::string Text;
};
