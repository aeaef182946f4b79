#pragma once
#include "device/Command.h"
#include "device/Main_thread_commands.h"

// One measured point of the drive speed characteristic.
class MsgSpeedCharPoint
    : public Command<IMainThreadCommands, MsgSpeedCharPoint, &IMainThreadCommands::OnMsgSpeedCharPoint> {
public:
    MsgSpeedCharPoint(int relCode, long double speed, long double displacement, long double time)
        : RelCode(relCode), Speed(speed), Displacement(displacement), Time(time)
    {
    }

    int RelCode;               // speed code relative to the null code
    long double Speed;         // mm/min
    long double Displacement;  // mm
    long double Time;          // s
};
