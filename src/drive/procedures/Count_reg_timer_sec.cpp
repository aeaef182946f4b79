/*
 * Counts elapsed time from the 16-bit sample counter and flags when the whole-second limit is
 * reached.
 */
#include "drive/procedures/Count_reg_timer_sec.h"

void CountRegTimerSec::Start(int limitSeconds, uint16_t tick, int periodMs, int maxStepMs)
{
    active = true;
    reached = false;
    seconds = 0;
    ms = 0;
    limit = limitSeconds;
    lastTick = tick;
    period = periodMs;
    maxStep = maxStepMs;
}

void CountRegTimerSec::Update(uint16_t tick)
{
    if (!active)
        return;
    // The uint16_t cast handles a counter wrap: last 65530 and tick 4 give 10 steps, which is 1000
    // ms at a 100 ms period.
    const long long step = static_cast<long long>(static_cast<uint16_t>(tick - lastTick)) * period;
    if (step <= maxStep) {
        ms += static_cast<int>(step);
        const int carry = ms / 1000;
        seconds += carry;
        if (carry > 0)
            ms %= 1000;
        if (!reached && seconds >= limit)
            reached = true;
    }
    // lastTick moves even when a step is dropped, so the next step is measured from here.
    lastTick = tick;
}
