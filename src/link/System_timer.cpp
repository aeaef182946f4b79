/*
 * Starts, checks and clears a millisecond interval on the tick counter; an inactive timer counts
 * as elapsed.
 */
#include "link/System_timer.h"

#include "platform/Tick.h"

void SystemTimer::Set(bool on, uint32_t ms)
{
    active = on;
    length = ms;
    if (on)
        start = GetTickCount32();
}

bool SystemTimer::IsElapsed() const
{
    return !active || TicksSince(start, GetTickCount32()) >= length;
}
