#pragma once
#include "work/Work_thread_commands.h"

class WorkThread;

// The work thread's receiver of the main window's commands.
class WorkThreadAdapterToWorkThreadCommands : public IWorkThreadCommands {
public:
    explicit WorkThreadAdapterToWorkThreadCommands(WorkThread* owner) : thread(owner) {}

    void OnWorkThreadMsg(const WorkThreadMsg& msg) override;
    void OnDebugCorvelMsg(const DebugCorvelMsg& msg) override;

private:
    WorkThread* thread;
};
