#include "link/Delay.h"

#include "platform/Tick.h"

void Delay::Start(int ms)
{
    active = true;
    start = GetTickCount32();
    length = ms;
}

bool Delay::IsElapsed() const
{
    if (!active)
        return true;
    // A negative length is elapsed at once.
    return length <= 0 || TicksSince(start, GetTickCount32()) >= static_cast<uint32_t>(length);
}
