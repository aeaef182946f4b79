#pragma once
#include <cstdint>

class TestPoint;

// Rate of change of the force per second, over windows of about one second counted in the unit's
// own sample counter.
class ForceRateMeasure {
public:
    void SetUpdatePeriod(int ms);
    // One sample with the force read from it (the valid flag and the value of the sample's readings).
    void Step(const TestPoint& sample, bool forceValid, float force);
    bool IsValid() const { return valid; }
    long double GetRate() const { return rate; }
    void ClearValue();
    void Reset();

private:
    bool started = false;
    uint16_t startTick = 0;
    float startForce = 0;
    bool valid = false;
    float rate = 0;
    int period = 100;
    int window = 10;
};
