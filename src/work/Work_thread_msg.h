#pragma once
#include "link/Command.h"
#include "work/Work_thread_commands.h"

// Codes of the main window's requests to the work thread.
enum WorkThreadMsgCode : int {
    WorkThreadMsgContinueReturn = 0,     // a return stopped for the unloading goes on
    WorkThreadMsgFaster = 1,
    WorkThreadMsgSlower = 2,
    WorkThreadMsgZeroSimulatedPosition = 3,
    WorkThreadMsgStartPortSearch = 4,
    WorkThreadMsgStopPortSearch = 5,
    WorkThreadMsgDrivePowerOn = 6,
    WorkThreadMsgDrivePowerOff = 7,
};

class WorkThreadMsg : public Command<IWorkThreadCommands, WorkThreadMsg, &IWorkThreadCommands::OnWorkThreadMsg> {
public:
    explicit WorkThreadMsg(int code) : Code(code) {}

    int Code;
};
