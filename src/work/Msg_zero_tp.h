#pragma once
#include "link/Command.h"
#include "link/Main_thread_commands.h"
#include "link/Test_point.h"

// The unit finished its ADC calibration; this sample is the new zero reference.
class MsgZeroTP : public Command<IMainThreadCommands, MsgZeroTP, &IMainThreadCommands::OnMsgZeroTP> {
public:
    explicit MsgZeroTP(const TestPoint& point) : Point(point) {}

    TestPoint Point;
};
