#pragma once

class WorkThreadMsg;
class DebugCorvelMsg;

// What the work thread does with the main window's commands.
class IWorkThreadCommands {
public:
    virtual ~IWorkThreadCommands() = default;
    virtual void OnWorkThreadMsg(const WorkThreadMsg& msg) = 0;
    virtual void OnDebugCorvelMsg(const DebugCorvelMsg& msg) = 0;
};
