#pragma once
#include <cstdint>

// The first Count words of a unit's live status block (input registers from 0); word 1 is the status word.
template <int Count>
class UnitStatusWords {
public:
    static constexpr int WordCount = Count;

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
