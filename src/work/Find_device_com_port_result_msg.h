#pragma once
#include <string>

#include "link/Command.h"
#include "link/Main_thread_commands.h"

// Progress and result of the COM-port search.
class FindDeviceComPortResultMsg
    : public Command<IMainThreadCommands, FindDeviceComPortResultMsg,
                     &IMainThreadCommands::OnFindDeviceComPortResultMsg> {
public:
    FindDeviceComPortResultMsg(int portCount, int portNumber, bool found, std::string portName)
        : PortCount(portCount), PortNumber(portNumber), Found(found), PortName(std::move(portName))
    {
    }

    int PortCount;
    int PortNumber;  // of the port just tried, from 1
    bool Found;
    std::string PortName;
};
