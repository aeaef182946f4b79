/*
 * Counts the whole update periods that have passed on the millisecond tick since StartTick.
 */
#include "link/Debug_tp_counter.h"

#include "platform/Tick.h"

void DebugTpCounter::Start()
{
    Active = true;
    StartTick = GetTickCount32();
}

int DebugTpCounter::TakeDue(int periodMs)
{
    if (!Active || periodMs < 2)
        return 0;
    const uint32_t period = static_cast<uint32_t>(periodMs);
    const uint32_t due = TicksSince(StartTick, GetTickCount32()) / period;
    // Moving StartTick forward by whole periods keeps the remainder: 250 ms elapsed at 100 ms
    // returns 2 and leaves 50 ms for the next call.
    StartTick += due * period;
    return static_cast<int>(due);
}
