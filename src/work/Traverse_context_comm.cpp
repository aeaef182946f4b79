/*
 * Forwards each traverse-context call to the owning work thread: speed-write notices are queued as
 * messages for the main thread, register and coil writes go through the thread's port handling,
 * and the getters return the thread's own settings.
 */
#include "work/Traverse_context_comm.h"

#include "work/Msg_write_speed.h"
#include "work/Work_thread.h"

void TraverseContextComm::NotifyWriteSpeed(const SpeedWriteResult& result)
{
    thread->PostToMain(MsgWriteSpeed(result));
}

bool TraverseContextComm::WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error)
{
    return thread->WriteSingleRegister(slave, address, value, error);
}

bool TraverseContextComm::WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error)
{
    return thread->WriteSingleCoil(slave, address, value, error);
}

// The pointers stay valid only while the owning WorkThread lives.
const SpeedList* TraverseContextComm::GetSpeedList() { return &thread->GetSpeedList(); }

const SpeedChar* TraverseContextComm::GetSpeedChar() { return &thread->GetSpeedChar(); }

const SpeedRange* TraverseContextComm::GetSpeedRange() { return &thread->GetSpeedRange(); }

const CorvelParams* TraverseContextComm::GetDeviceInfo() { return &thread->GetDeviceInfo(); }
