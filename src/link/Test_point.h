#pragma once
#include <cstdint>

#include "link/Corvel_params.h"

// One raw sample of the control unit: sixteen 16-bit words.
//  0 status word of unit type 3        1 status word of unit type 4
//  2 auxiliary status word (type 4 model 16: bit 0 code of ADC channel 0, bit 1 of channel 1)
//  3 tick (sample counter)              4..6 ADC channels 0..2, upper 16 bits of the code
//  7..12 counters 0..2, low word then high word
// 13 discrete inputs (bit 0 emergency stop, bit 1 upper limit, bit 2 lower limit)
// 14 status word of unit type 1        15 extra low ADC bits: channel n in bits 4n..4n+3
// A type-1 unit delivers words 3..15 as its input registers 0..12.
class TestPoint {
public:
    static constexpr int WordCount = 16;
    static constexpr int Type1RegisterCount = 13;
    static constexpr int CalibrationBit = 15;

    TestPoint() { Clear(); }
    void Clear();

    uint16_t GetWord(int index) const { return Words[index]; }
    void SetWord(int index, uint16_t value) { Words[index] = value; }
    // Words 3..15 from the 13 input registers of a type-1 unit; words 0..2 become 0.
    void SetType1Registers(const uint16_t* registers);

    uint32_t GetAdcCode(int channel, int resolution) const;
    void SetAdcCode(int channel, uint32_t code, int resolution);
    uint32_t GetAdcCode17(int channel) const { return GetAdcCode(channel, 17); }
    void SetAdcCode17(int channel, uint32_t code) { SetAdcCode(channel, code, 17); }

    uint32_t GetCounter(int index) const;
    void SetCounter(int index, uint32_t value);
    int32_t CounterDelta(const TestPoint& zero, int index, int direction) const;
    int32_t CounterDeltaFrom(uint32_t count, int index, int direction) const;

    uint16_t GetTick() const { return Words[3]; }
    void SetTick(uint16_t tick) { Words[3] = tick; }
    void IncrementTick() { Words[3] = static_cast<uint16_t>(Words[3] + 1); }

    uint16_t GetDiscreteInputs() const { return Words[13]; }
    void SetDiscreteInputs(uint16_t inputs) { Words[13] = inputs; }
    bool IsEmergencyStop() const { return (Words[13] & 0x01) != 0; }
    bool IsUpperLimit() const { return (Words[13] & 0x02) != 0; }
    bool IsLowerLimit() const { return (Words[13] & 0x04) != 0; }

    uint16_t GetStatusWord(const CorvelParams& unit) const;
    void SetStatusWord(const CorvelParams& unit, uint16_t status);
    uint16_t GetAuxStatusWord(const CorvelParams& unit) const;
    void SetAuxStatusWord(const CorvelParams& unit, uint16_t aux);

    bool IsAdcCalibrating(const CorvelParams& unit) const;
    static bool IsCalibratingStatus(uint16_t status, const CorvelParams& unit);
    void SetAdcCalibrating(const CorvelParams& unit);
    void ClearAdcCalibrating(const CorvelParams& unit);

    bool IsAdcError(int channel, const CorvelParams& unit) const;
    bool IsAdcSensorError(int channel, const CorvelParams& unit) const;
    bool IsAdcFault(int channel, const CorvelParams& unit) const
    {
        return IsAdcError(channel, unit) || IsAdcSensorError(channel, unit);
    }
    bool IsEncoderError(int counter, const CorvelParams& unit) const;
    bool IsDacError(const CorvelParams& unit) const;
    bool IsDriveFault(const CorvelParams& unit) const;

    bool operator==(const TestPoint&) const = default;

private:
    static int StatusWordIndex(const CorvelParams& unit);
    // Whether the channel's code is carried by the samples of this unit.
    bool AdcChannelExists(int channel, const CorvelParams& unit) const;

    uint16_t Words[WordCount];
};
