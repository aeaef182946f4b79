#pragma once
#include "link/Command.h"
#include "link/Main_thread_commands.h"
#include "drive/Speed_char.h"

// One measured point of the drive speed characteristic.
class MsgSpeedCharPoint
    : public Command<IMainThreadCommands, MsgSpeedCharPoint, &IMainThreadCommands::OnMsgSpeedCharPoint> {
public:
    explicit MsgSpeedCharPoint(const SpeedCharPoint& point) : Point(point) {}

    SpeedCharPoint Point;
};
