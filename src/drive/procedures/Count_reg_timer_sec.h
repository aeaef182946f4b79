#pragma once
#include <cstdint>

// Whole seconds counted from the unit's sample counter: each step of the 16-bit counter adds the
// update period. A step longer than the max step (a gap in the samples) adds no time.
class CountRegTimerSec {
public:
    void Start(int limitSeconds, uint16_t tick, int periodMs, int maxStepMs);
    void Stop() { active = false; }
    void Update(uint16_t tick);
    bool IsReached() const { return reached; }
    long double ElapsedMs() const { return static_cast<long double>(seconds) * 1000 + ms; }

private:
    bool active = false;
    bool reached = false;
    int limit = 0;
    int period = 0;
    int maxStep = 0;
    int seconds = 0;
    int ms = 0;
    uint16_t lastTick = 0;
};
