#pragma once
#include "link/Command.h"
#include "link/Main_thread_commands.h"

// Codes of the work thread's state changes.
enum MainThreadMsgCode : int {
    MainThreadMsgLinkUp = 0,              // link state 1
    MainThreadMsgNoLink = 1,              // link state 3
    MainThreadMsgLinkUnknown = 2,         // link state 0
    MainThreadMsgExceptionReply = 3,      // link state 2
    MainThreadMsgPortUnavailable = 4,     // link state 4
    MainThreadMsgUnitNotSupported = 5,    // link state 5
    MainThreadMsgCalibrationStarted = 8,
    MainThreadMsgCalibrationFinished = 9,
    MainThreadMsgPortSearchEnded = 10,
    MainThreadMsgTestEnded = 28,
    MainThreadMsgSpeedTestFinished = 29,
    MainThreadMsgSpeedTestStopped = 30,
    MainThreadMsgCrossheadStopped = 31,   // limit switch, overload, drive fault or port error outside a run
    MainThreadMsgUnloadingReached = 32,
};

class MainThreadMsg : public Command<IMainThreadCommands, MainThreadMsg, &IMainThreadCommands::OnMainThreadMsg> {
public:
    explicit MainThreadMsg(int code) : Code(code) {}

    int Code;
};
