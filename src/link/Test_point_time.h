#pragma once
#include <cstdint>

// Accumulates the unit's 16-bit sample ticks into the test time; a gap counts at most one second.
class TestPointTime {
public:
    void Start(uint16_t tick) { Start(tick, 0); }
    void Start(uint16_t tick, uint32_t total);
    void Update(uint16_t tick);
    uint32_t GetTotal() const { return total; }
    // Update period in ms; the largest step becomes one second of samples (at least 1).
    void SetPeriod(int ms);

private:
    uint16_t last = 0;
    uint32_t total = 0;
    uint16_t largestStep = 10;
};
