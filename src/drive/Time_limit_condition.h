#pragma once
#include <cstdint>

// A test-time limit in device ticks (update periods since recording began).
class TimeLimitCondition {
public:
    void Arm(bool isEnabled, uint32_t ticks)
    {
        armed = true;
        triggered = false;
        enabled = isEnabled;
        threshold = ticks;
    }
    void Step(uint32_t tick)
    {
        if (armed && !triggered && enabled && tick >= threshold)
            triggered = true;
    }
    bool IsTriggered() const { return triggered; }

private:
    bool armed = false;
    bool triggered = false;
    bool enabled = false;
    uint32_t threshold = 0;
};
