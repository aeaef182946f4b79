#pragma once
#include <cstdint>

// The first words of the live status block (input registers from 0) of unit type 4; word 1 is the status word.
class CorvelShdTestPoint0 {
public:
    static constexpr int WordCount = 3;

    void Clear()
    {
        for (auto& word : Words)
            word = 0;
    }
    uint16_t GetStatusWord() const { return Words[1]; }
    void SetStatusWord(uint16_t status) { Words[1] = status; }
    // The unit is calibrating its ADC (bit 15).
    bool IsCalibrating() const { return (Words[1] & 0x8000) != 0; }

    uint16_t Words[WordCount] = {};
};
