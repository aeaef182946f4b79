#pragma once

// A limit that ends a test once the value reaches it; stays triggered until armed again.
class LimitCondition {
public:
    void Arm(bool isEnabled, long double value)
    {
        armed = true;
        triggered = false;
        enabled = isEnabled;
        limit = value;
    }
    void Step(long double x)
    {
        if (armed && !triggered && enabled && x >= limit)
            triggered = true;
    }
    bool IsTriggered() const { return triggered; }

private:
    bool armed = false;
    bool triggered = false;
    bool enabled = false;
    long double limit = 0;
};
