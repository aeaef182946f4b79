/*
 * Gives tests the work thread's services. Commands posted to the main thread are kept in posted,
 * in order. Register and coil writes go straight to the embedded unit context, so its failure
 * script and write log apply to them. The three readers filter posted by the dynamic type of each
 * command.
 */
#include "support/Recording_work_thread.h"

#include "link/Main_thread_diag_str_msg.h"
#include "link/Main_thread_msg.h"
#include "drive/Msg_speed_char_point.h"

void RecordingWorkThread::PostToMain(const CommandBase<IMainThreadCommands>& command)
{
    // The command is only borrowed, so its Clone is stored in posted.
    posted.push_back(command.Clone());
}

bool RecordingWorkThread::WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error)
{
    // The write is logged in unit.writes and answered from unit's failure script.
    return unit.WriteSingleRegister(slave, address, value, error);
}

bool RecordingWorkThread::WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error)
{
    return unit.WriteSingleCoil(slave, address, value, error);
}

std::vector<int> RecordingWorkThread::MainMsgCodes() const
{
    std::vector<int> codes;
    // Commands of any other type are skipped, and the order of the matching ones is kept.
    for (const auto& command : posted)
        if (const auto* msg = dynamic_cast<const MainThreadMsg*>(command.get()))
            codes.push_back(msg->Code);
    return codes;
}

std::vector<std::string> RecordingWorkThread::DiagLines() const
{
    std::vector<std::string> lines;
    for (const auto& command : posted)
        if (const auto* msg = dynamic_cast<const MainThreadDiagStrMsg*>(command.get()))
            lines.push_back(msg->Text);
    return lines;
}

std::vector<SpeedCharPoint> RecordingWorkThread::SpeedPoints() const
{
    std::vector<SpeedCharPoint> points;
    for (const auto& command : posted)
        if (const auto* msg = dynamic_cast<const MsgSpeedCharPoint*>(command.get()))
            points.push_back(msg->Point);
    return points;
}
