/*
 * Sums wrapping 16-bit ticks into a 32-bit total; Start sets the baseline, and SetPeriod sets the
 * largest step.
 */
#include "link/Test_point_time.h"

#include <algorithm>

void TestPointTime::Start(uint16_t tick, uint32_t totalTicks)
{
    last = tick;
    total = totalTicks;
}

void TestPointTime::Update(uint16_t tick)
{
    // The unsigned difference handles wrap: last 65530 and tick 4 give 10.
    const uint16_t step = std::min(static_cast<uint16_t>(tick - last), largestStep);
    total += step;
    last = tick;
}

void TestPointTime::SetPeriod(int ms)
{
    if (ms > 0)
        largestStep = static_cast<uint16_t>(std::max(1000 / ms, 1));
}
