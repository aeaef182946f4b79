/*
 * Packs one sample of the unit into Words and reads it back per unit type: ADC codes with up to
 * four extra bits per channel in word 15, three 32-bit counters stored as low/high word pairs, and
 * a status word whose position and bits depend on the unit's ident code, model and firmware. The
 * getters read the same layout the setters write, and an out-of-range channel, counter or
 * resolution yields 0 or leaves the words unchanged.
 */
#include "link/Test_point.h"

namespace {
bool Bit(uint16_t word, int bit) { return ((word >> bit) & 1u) != 0; }
}

void TestPoint::Clear()
{
    for (auto& word : Words)
        word = 0;
}

void TestPoint::SetType1Registers(const uint16_t* registers)
{
    // Words 0 to 2 get no type-1 register and are zeroed; registers must hold Type1RegisterCount
    // entries.
    Words[0] = Words[1] = Words[2] = 0;
    for (int i = 0; i < Type1RegisterCount; ++i)
        Words[3 + i] = registers[i];
}

uint32_t TestPoint::GetAdcCode(int channel, int resolution) const
{
    if (channel < 0 || channel > 2)
        return 0;
    // Example at 18 bits for channel 1: word 0xABCD with nibble (Words[15] >> 4) & 0xF = 0xC gives
    // (0xABCD << 2) | (0xC >> 2) = 0x2AF37.
    const uint32_t word = Words[4 + channel];
    const uint32_t extra = (Words[15] >> (4 * channel)) & 0xF;
    if (resolution == 16)
        return word;
    // Lower resolutions keep the top bits, so at 12 bits 0xABCD gives 0xABC.
    if (resolution >= 1 && resolution <= 15)
        return word >> (16 - resolution);
    if (resolution >= 17 && resolution <= 20)
        return (word << (resolution - 16)) | (extra >> (20 - resolution));
    return 0;
}

void TestPoint::SetAdcCode(int channel, uint32_t code, int resolution)
{
    if (channel < 0 || channel > 2)
        return;
    uint16_t& word = Words[4 + channel];
    if (resolution >= 1 && resolution <= 15) {
        word = static_cast<uint16_t>(code << (16 - resolution));
    } else if (resolution == 16) {
        word = static_cast<uint16_t>(code);
    } else if (resolution >= 17 && resolution <= 20) {
        // The high 16 bits go to the channel word and the remaining low bits are left-aligned in
        // that channel's nibble of word 15; the other channels' nibbles are kept.
        word = static_cast<uint16_t>(code >> (resolution - 16));
        const int shift = 4 * channel;
        const uint32_t nibble = (code << (20 - resolution)) & 0xF;
        Words[15] = static_cast<uint16_t>((Words[15] & ~(0xFu << shift)) | (nibble << shift));
    }
}

uint32_t TestPoint::GetCounter(int index) const
{
    if (index < 0 || index > 2)
        return 0;
    // Counter i occupies words 7+2i (low) and 8+2i (high), so counter 2 sits at words 11 and 12.
    return static_cast<uint32_t>(Words[7 + 2 * index]) | (static_cast<uint32_t>(Words[8 + 2 * index]) << 16);
}

void TestPoint::SetCounter(int index, uint32_t value)
{
    if (index < 0 || index > 2)
        return;
    Words[7 + 2 * index] = static_cast<uint16_t>(value & 0xFFFF);
    Words[8 + 2 * index] = static_cast<uint16_t>(value >> 16);
}

int32_t TestPoint::CounterDelta(const TestPoint& zero, int index, int direction) const
{
    return CounterDeltaFrom(zero.GetCounter(index), index, direction);
}

int32_t TestPoint::CounterDeltaFrom(uint32_t count, int index, int direction) const
{
    // Unsigned subtraction cast to signed absorbs counter wrap: own 2 and count 0xFFFFFFFE give 4
    // in direction 1; direction 2 reverses the sign, and any other direction gives 0.
    const uint32_t own = GetCounter(index);
    if (direction == 1)
        return static_cast<int32_t>(own - count);
    if (direction == 2)
        return static_cast<int32_t>(count - own);
    return 0;
}

// Unknown unit types return −1, which makes the status getters return 0, the setters do nothing
// and the calibrating test false.
int TestPoint::StatusWordIndex(const CorvelParams& unit)
{
    switch (unit.GetIdentCode()) {
    case UnitTypeCorvelIm: return 14;
    case UnitTypeDastinSp: return 0;
    case UnitTypeCorvelShd: return 1;
    default: return -1;
    }
}

uint16_t TestPoint::GetStatusWord(const CorvelParams& unit) const
{
    const int index = StatusWordIndex(unit);
    return index < 0 ? 0 : Words[index];
}

void TestPoint::SetStatusWord(const CorvelParams& unit, uint16_t status)
{
    const int index = StatusWordIndex(unit);
    if (index >= 0)
        Words[index] = status;
}

uint16_t TestPoint::GetAuxStatusWord(const CorvelParams& unit) const
{
    // Only model 16 of this unit type uses word 2, which also flags which of its two ADC channels
    // exist.
    return unit.GetIdentCode() == UnitTypeCorvelShd && unit.GetModel() == 16 ? Words[2] : 0;
}

void TestPoint::SetAuxStatusWord(const CorvelParams& unit, uint16_t aux)
{
    if (unit.GetIdentCode() == UnitTypeCorvelShd && unit.GetModel() == 16)
        Words[2] = aux;
}

bool TestPoint::IsAdcCalibrating(const CorvelParams& unit) const
{
    return IsCalibratingStatus(GetStatusWord(unit), unit);
}

bool TestPoint::IsCalibratingStatus(uint16_t status, const CorvelParams& unit)
{
    return StatusWordIndex(unit) >= 0 && Bit(status, CalibrationBit);
}

void TestPoint::SetAdcCalibrating(const CorvelParams& unit)
{
    const int index = StatusWordIndex(unit);
    if (index >= 0)
        Words[index] = static_cast<uint16_t>(Words[index] | (1u << CalibrationBit));
}

void TestPoint::ClearAdcCalibrating(const CorvelParams& unit)
{
    const int index = StatusWordIndex(unit);
    if (index >= 0)
        Words[index] = static_cast<uint16_t>(Words[index] & ~(1u << CalibrationBit));
}

bool TestPoint::AdcChannelExists(int channel, const CorvelParams& unit) const
{
    switch (unit.GetIdentCode()) {
    case UnitTypeCorvelIm:
        return unit.HasAdcChannel(channel);
    case UnitTypeDastinSp:
        // The ring carries one code, that of channel 0.
        return channel == 0;
    case UnitTypeCorvelShd:
        if (unit.GetModel() == 16)
            return (channel == 0 && Bit(Words[2], 0)) || (channel == 1 && Bit(Words[2], 1));
        return (unit.GetModel() == 17 || unit.GetModel() == 18) && channel == 0;
    default:
        return false;
    }
}

bool TestPoint::IsAdcError(int channel, const CorvelParams& unit) const
{
    // A missing channel counts as an error, so callers need not check existence first.
    if (!AdcChannelExists(channel, unit))
        return true;
    const uint16_t status = GetStatusWord(unit);
    switch (unit.GetIdentCode()) {
    case UnitTypeCorvelIm:
        return Bit(status, 2 + channel);
    case UnitTypeDastinSp:
        return Bit(status, 1) || Bit(status, 2) || Bit(status, 6);
    default:
        return Bit(status, 2) || Bit(status, 3) || Bit(status, 4);
    }
}

bool TestPoint::IsAdcSensorError(int channel, const CorvelParams& unit) const
{
    if (!AdcChannelExists(channel, unit))
        return true;
    const uint16_t status = GetStatusWord(unit);
    switch (unit.GetIdentCode()) {
    case UnitTypeCorvelIm:
        return Bit(status, 5 + channel);
    case UnitTypeDastinSp:
        return Bit(status, 3) || Bit(status, 4);
    default:
        return Bit(status, 5);
    }
}

bool TestPoint::IsEncoderError(int counter, const CorvelParams& unit) const
{
    const uint16_t status = GetStatusWord(unit);
    switch (unit.GetIdentCode()) {
    case UnitTypeCorvelIm:
        // A counter the unit does not have is an error; this type has one error bit per counter,
        // starting at bit 8.
        return !unit.HasEncoder(counter) || Bit(status, 8 + counter);
    case UnitTypeDastinSp:
        return counter != 0 || Bit(status, 5);
    case UnitTypeCorvelShd:
        return counter != 0 || Bit(status, 8);
    default:
        return true;
    }
}

bool TestPoint::IsDacError(const CorvelParams& unit) const
{
    if (unit.GetIdentCode() != UnitTypeCorvelIm)
        return false;
    // Firmware below 32 reports a DAC error in bit 11 of word 14, and firmware 32 and later in bit
    // 1; from 32 on, bit 11 is read by IsDriveFault instead.
    return Bit(Words[14], unit.GetFirmwareVersion() < 32 ? 11 : 1);
}

bool TestPoint::IsDriveFault(const CorvelParams& unit) const
{
    switch (unit.GetIdentCode()) {
    case UnitTypeCorvelIm:
        return unit.GetFirmwareVersion() >= 32 && Bit(Words[14], 11);
    case UnitTypeCorvelShd:
        // This unit type keeps its drive-fault bit in word 1, whatever the firmware.
        return Bit(Words[1], 11);
    default:
        return false;
    }
}
