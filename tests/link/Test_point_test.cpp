/*
 * Checks TestPoint, a sample stored as 16-bit words (indices 0 to 15 here) whose meaning depends
 * on the unit in CorvelParams: type, model and firmware. ADC codes wider than 16 bits keep their
 * top 16 bits in word 4 plus the channel and put the remaining low bits in that channel's 4-bit
 * field of word 15. Counters span two words, low word first. The status and aux words move with
 * the unit type, and the error flags read status bits whose positions depend on type, model and
 * firmware.
 */
#include "link/Test_point.h"

#include <gtest/gtest.h>

namespace {

CorvelParams Unit(int type, int model, int firmware)
{
    CorvelParams unit;
    unit.Set(type, model, firmware);
    return unit;
}

TEST(TestPointTest, AdcCodeSplitsIntoWordAndExtraBits)
{
    struct Case { int channel; int resolution; uint32_t code; uint16_t word; uint16_t extra; };
    // A 17-bit 0x1ABCD gives 0xD5E6 and one low bit, set in the top bit of the channel's nibble,
    // which shifts by 4 per channel. A 20-bit 0xABCDE puts E in channel 2's nibble. A 12-bit code
    // is left-aligned as 0xABC0.
    const Case cases[] = {
        {0, 17, 0x1ABCD, 0xD5E6, 0x0008},  // lowest bit in the top bit of the nibble
        {1, 17, 0x1ABCD, 0xD5E6, 0x0080},
        {2, 20, 0xABCDE, 0xABCD, 0x0E00},  // four low bits fill the nibble
        {1, 18, 0x3FFFF, 0xFFFF, 0x00C0},
        {0, 16, 0x1234, 0x1234, 0x0000},
        {2, 12, 0xABC, 0xABC0, 0x0000},
    };
    for (const auto& c : cases) {
        TestPoint point;
        point.SetAdcCode(c.channel, c.code, c.resolution);
        EXPECT_EQ(point.GetWord(4 + c.channel), c.word) << c.resolution;
        EXPECT_EQ(point.GetWord(15), c.extra) << c.resolution;
        EXPECT_EQ(point.GetAdcCode(c.channel, c.resolution), c.code) << c.resolution;
    }
}

TEST(TestPointTest, SettingOneChannelKeepsTheOtherNibbles)
{
    TestPoint point;
    point.SetWord(15, 0x0FFF);
    // Setting a channel replaces its whole nibble, so 0x0FFF becomes 0x0F0F. Code 2 shifted right
    // by one gives 0x0001 in word 5.
    point.SetAdcCode17(1, 0x00002);  // even code: its extra bit is 0
    EXPECT_EQ(point.GetWord(15), 0x0F0F);
    EXPECT_EQ(point.GetWord(5), 0x0001);
}

TEST(TestPointTest, AdcCodeAtOddResolutions)
{
    TestPoint point;
    point.SetWord(4, 0xFFFF);
    point.SetWord(5, 0x8001);
    // A 14-bit read takes the top 14 bits of 0xFFFF, and a 15-bit read takes 0x8001 shifted right
    // by one. Resolutions 0 and 21, and channel 3, yield 0, and writing at 21 changes nothing.
    EXPECT_EQ(point.GetAdcCode(0, 14), 0x3FFFu);
    EXPECT_EQ(point.GetAdcCode(1, 15), 0x4000u);
    EXPECT_EQ(point.GetAdcCode(0, 0), 0u);
    EXPECT_EQ(point.GetAdcCode(0, 21), 0u);
    EXPECT_EQ(point.GetAdcCode(3, 16), 0u);
    point.SetAdcCode(0, 5, 21);
    EXPECT_EQ(point.GetWord(4), 0xFFFF);
}

TEST(TestPointTest, Type1RegistersFillWordsThreeToFifteen)
{
    uint16_t registers[13];
    for (int i = 0; i < 13; ++i)
        registers[i] = static_cast<uint16_t>(0x100 + i);
    TestPoint point;
    point.SetWord(0, 7);
    point.SetWord(2, 7);
    // The 13 registers fill words 3 to 15 in order: the tick, ADC words, counters as low/high
    // pairs from word 7, inputs in word 13, the type-1 status in word 14 and the nibbles in word
    // 15. Words 0 and 2 are cleared.
    point.SetType1Registers(registers);
    EXPECT_EQ(point.GetWord(0), 0);
    EXPECT_EQ(point.GetWord(2), 0);
    EXPECT_EQ(point.GetTick(), 0x100);
    EXPECT_EQ(point.GetWord(4), 0x101);
    EXPECT_EQ(point.GetCounter(0), 0x01050104u);
    EXPECT_EQ(point.GetCounter(2), 0x01090108u);
    EXPECT_EQ(point.GetDiscreteInputs(), 0x10A);
    EXPECT_EQ(point.GetStatusWord(Unit(1, 0, 38)), 0x10B);
    EXPECT_EQ(point.GetWord(15), 0x10C);
}

TEST(TestPointTest, CountersAndDeltasWrap)
{
    TestPoint zero;
    TestPoint point;
    zero.SetCounter(1, 0xFFFFFFFE);
    point.SetCounter(1, 3);
    EXPECT_EQ(point.GetWord(9), 3);
    EXPECT_EQ(point.GetWord(10), 0);
    // The delta wraps at 32 bits: 3 − 0xFFFFFFFE = 5. A last argument of 1 keeps the sign, 2
    // negates it and 0 gives 0.
    EXPECT_EQ(point.CounterDelta(zero, 1, 1), 5);
    EXPECT_EQ(point.CounterDelta(zero, 1, 2), -5);
    EXPECT_EQ(point.CounterDelta(zero, 1, 0), 0);
    EXPECT_EQ(point.CounterDeltaFrom(10, 1, 1), -7);
    EXPECT_EQ(point.GetCounter(3), 0u);
    // Counter indices outside the valid ones read as 0 and writes to them change nothing.
    point.SetCounter(-1, 9);
    EXPECT_EQ(point, [] { TestPoint p; p.SetCounter(1, 3); return p; }());
}

TEST(TestPointTest, TickWrapsAndDiscreteInputsMapToBits)
{
    TestPoint point;
    point.SetTick(0xFFFF);
    point.IncrementTick();
    EXPECT_EQ(point.GetTick(), 0);
    // 0x06 sets bits 1 and 2, raising both limit flags but not the emergency stop.
    point.SetDiscreteInputs(0x06);
    EXPECT_FALSE(point.IsEmergencyStop());
    EXPECT_TRUE(point.IsUpperLimit());
    EXPECT_TRUE(point.IsLowerLimit());
}

TEST(TestPointTest, StatusWordFollowsTheUnitType)
{
    struct Case { CorvelParams unit; int word; };
    // The status word sits in word 14 for type 1, word 0 for type 3 and word 1 for type 4. Its bit
    // 15 is the ADC-calibrating flag there.
    const Case cases[] = {{Unit(1, 0, 38), 14}, {Unit(3, 17, 0), 0}, {Unit(4, 17, 0), 1}};
    for (const auto& c : cases) {
        TestPoint point;
        point.SetStatusWord(c.unit, 0x8001);
        EXPECT_EQ(point.GetWord(c.word), 0x8001);
        EXPECT_EQ(point.GetStatusWord(c.unit), 0x8001);
        EXPECT_TRUE(point.IsAdcCalibrating(c.unit));
        point.ClearAdcCalibrating(c.unit);
        EXPECT_EQ(point.GetWord(c.word), 0x0001);
        point.SetAdcCalibrating(c.unit);
        EXPECT_EQ(point.GetWord(c.word), 0x8001);
    }
    TestPoint point;
    point.SetWord(0, 0x8000);
    // Type 2 has no status word: the write leaves word 0 as it was and calibration reads false.
    // IsCalibratingStatus is false for type 7 as well.
    point.SetStatusWord(Unit(2, 0, 0), 0x1234);
    EXPECT_EQ(point, [] { TestPoint p; p.SetWord(0, 0x8000); return p; }());
    EXPECT_FALSE(point.IsAdcCalibrating(Unit(2, 0, 0)));
    EXPECT_FALSE(TestPoint::IsCalibratingStatus(0x8000, Unit(7, 0, 0)));
    EXPECT_TRUE(TestPoint::IsCalibratingStatus(0x8000, Unit(4, 0, 0)));
}

TEST(TestPointTest, AuxWordOnlyForStepperUnitModel16)
{
    TestPoint point;
    // The aux word is stored and read back only for type 4 with model 16; model 17 leaves word 2
    // at 0.
    point.SetAuxStatusWord(Unit(4, 17, 0), 3);
    EXPECT_EQ(point.GetWord(2), 0);
    point.SetAuxStatusWord(Unit(4, 16, 0), 3);
    EXPECT_EQ(point.GetAuxStatusWord(Unit(4, 16, 0)), 3);
    EXPECT_EQ(point.GetAuxStatusWord(Unit(4, 17, 0)), 0);
}

// One status bit set in the unit's status word (or none: -1) and the flag it must raise.
TEST(TestPointTest, StatusBitsByUnitTypeAndFirmware)
{
    enum Query { AdcErr, SensorErr, EncoderErr, Dac, Drive };
    struct Case { CorvelParams unit; int bit; uint16_t aux; Query query; int index; bool expected; };
    const Case cases[] = {
        // Machine control unit.
        {Unit(1, 0, 38), -1, 0, AdcErr, 2, false},
        {Unit(1, 0, 38), 3, 0, AdcErr, 1, true},
        {Unit(1, 0, 38), 3, 0, AdcErr, 0, false},
        {Unit(1, 0, 38), 7, 0, SensorErr, 2, true},
        {Unit(1, 0, 38), 9, 0, EncoderErr, 1, true},
        {Unit(1, 0, 38), 9, 0, EncoderErr, 0, false},
        {Unit(1, 17, 38), -1, 0, AdcErr, 1, true},     // model 17 has channel 0 only
        {Unit(1, 17, 38), -1, 0, EncoderErr, 1, true},
        {Unit(1, 0, 31), 11, 0, Dac, 0, true},
        {Unit(1, 0, 31), 11, 0, Drive, 0, false},
        {Unit(1, 0, 32), 11, 0, Drive, 0, true},
        {Unit(1, 0, 32), 11, 0, Dac, 0, false},
        {Unit(1, 0, 32), 1, 0, Dac, 0, true},
        // Force and displacement measuring unit.
        {Unit(3, 17, 0), 6, 0, AdcErr, 0, true},
        {Unit(3, 17, 0), 0, 0, AdcErr, 0, false},
        {Unit(3, 17, 0), 4, 0, SensorErr, 0, true},
        {Unit(3, 17, 0), 5, 0, EncoderErr, 0, true},
        {Unit(3, 17, 0), -1, 0, AdcErr, 1, true},
        {Unit(3, 17, 0), 11, 0, Drive, 0, false},
        // Stepper-drive control unit.
        {Unit(4, 17, 0), -1, 0, AdcErr, 0, false},
        {Unit(4, 17, 0), -1, 0, AdcErr, 1, true},      // no channel 1 whatever the bits
        {Unit(4, 17, 0), 4, 0, AdcErr, 0, true},
        {Unit(4, 17, 0), 5, 0, SensorErr, 0, true},
        {Unit(4, 17, 0), 8, 0, EncoderErr, 0, true},
        {Unit(4, 17, 0), -1, 0, EncoderErr, 1, true},
        {Unit(4, 17, 0), 11, 0, Drive, 0, true},
        {Unit(4, 17, 0), 11, 0, Dac, 0, false},
        {Unit(4, 0, 0), -1, 0, AdcErr, 0, true},       // unknown model: no channel exists
        {Unit(4, 16, 0), -1, 0x2, AdcErr, 1, false},
        {Unit(4, 16, 0), -1, 0x2, AdcErr, 0, true},
        {Unit(4, 16, 0), -1, 0x1, SensorErr, 0, false},
        // A unit without samples reports every channel and counter in error.
        {Unit(2, 0, 0), -1, 0, AdcErr, 0, true},
        {Unit(2, 0, 0), -1, 0, EncoderErr, 0, true},
    };
    for (const auto& c : cases) {
        TestPoint point;
        // Bit 11 is the DAC error below firmware 32 and the drive fault from 32, where the DAC
        // error moves to bit 1. For type 4 model 16, aux bits 0 and 1 mark channels 0 and 1 as
        // present: with 0x2, channel 0 reports an ADC error and channel 1 does not.
        point.SetStatusWord(c.unit, c.bit < 0 ? 0 : static_cast<uint16_t>(1u << c.bit));
        point.SetWord(2, c.aux);
        bool flag = false;
        switch (c.query) {
        case AdcErr: flag = point.IsAdcError(c.index, c.unit); break;
        case SensorErr: flag = point.IsAdcSensorError(c.index, c.unit); break;
        case EncoderErr: flag = point.IsEncoderError(c.index, c.unit); break;
        case Dac: flag = point.IsDacError(c.unit); break;
        case Drive: flag = point.IsDriveFault(c.unit); break;
        }
        EXPECT_EQ(flag, c.expected) << "type " << c.unit.GetIdentCode() << " model " << c.unit.GetModel()
                                    << " fw " << c.unit.GetFirmwareVersion() << " bit " << c.bit
                                    << " query " << c.query << " index " << c.index;
    }
}

}
