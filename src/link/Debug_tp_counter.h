#pragma once
#include <cstdint>

// How many samples the simulated unit has produced since the last poll, at its update period.
class DebugTpCounter {
public:
    void Start();
    // Samples due since the last call; the remainder of a period is kept for the next call.
    // 0 before Start and for a period below 2 ms.
    int TakeDue(int periodMs);

private:
    bool Active = false;
    uint32_t StartTick = 0;
};
