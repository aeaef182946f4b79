/*
 * Forwards the main window's commands to the owning work thread; from the debug message only its
 * Unit field is passed on.
 */
#include "work/Work_thread_adapter_to_work_thread_commands.h"

#include "work/Debug_corvel_msg.h"
#include "work/Work_thread.h"

void WorkThreadAdapterToWorkThreadCommands::OnWorkThreadMsg(const WorkThreadMsg& msg) { thread->OnWorkThreadMsg(msg); }

void WorkThreadAdapterToWorkThreadCommands::OnDebugCorvelMsg(const DebugCorvelMsg& msg)
{
    thread->OnDebugCorvelMsg(msg.Unit);
}
