#pragma once
#include <cstdint>

// Extends the 8-bit sequence numbers of ring samples to a 16-bit tick.
class TestPointSeqTime {
public:
    void Reset()
    {
        last = 0;
        tick = 0;
    }
    void Update(uint8_t sequence)
    {
        tick = static_cast<uint16_t>(tick + static_cast<uint8_t>(sequence - last));
        last = sequence;
    }
    uint16_t GetTick() const { return tick; }

private:
    uint8_t last = 0;
    uint16_t tick = 0;
};
