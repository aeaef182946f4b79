#pragma once
#include <cstdint>

// The four words of a ring slot: a = sequence number (high byte) and code bits 16..9 (low byte);
// b = code bits 8..0 in bits 15..7; c, d = counter high and low word.
class TestPointRingSlot {
public:
    TestPointRingSlot(const uint16_t* block, int slot) : words(block + 4 + 4 * slot) {}

    uint8_t Sequence() const { return static_cast<uint8_t>(words[0] >> 8); }
    uint32_t AdcCode() const { return ((static_cast<uint32_t>(words[0] & 0xFF) << 16) | words[1]) >> 7; }
    uint32_t Counter() const { return (static_cast<uint32_t>(words[2]) << 16) | words[3]; }

private:
    const uint16_t* words;
};
