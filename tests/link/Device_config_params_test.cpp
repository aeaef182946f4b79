/*
 * Checks how DeviceConfigParams turns the unit's configuration word into an update period and
 * back. Config builds an instance from a unit type and firmware through CorvelParams.
 * SetConfigWord stands for a word read from the unit, and GetUpdatePeriod decodes it.
 * SetUpdatePeriod edits the stored word, so GetConfigWord returns the word to write.
 */
#include "link/Device_config_params.h"

#include <gtest/gtest.h>

namespace {

DeviceConfigParams Config(int type, int firmware)
{
    DeviceConfigParams config;
    CorvelParams unit;
    unit.Set(type, 0, firmware);
    config.SetCorvelParams(unit);
    return config;
}

TEST(DeviceConfigParamsTest, UpdatePeriodFromTheWord)
{
    struct Case { int type; int firmware; bool read; uint16_t word; bool ok; int ms; };
    // The code values seen decode as 0 = 1000, 1 = 500, 2 = 200, 3 = 100, 4 = 40, 5 = 20 and 6 =
    // 10 ms. Types 1 and 3 take the code from bits 0-2, type 4 from bits 0-3: 0xC001 reads as 1
    // and 0x000A is refused. Type 2 has no period. Types 3 and 4, and type 1 from firmware 38,
    // fail until a word is set.
    const Case cases[] = {
        {1, 37, false, 0, true, 100},    // no configuration register before firmware 38
        {1, 38, false, 0, false, 0},
        {1, 38, true, 0x0005, true, 20},
        {1, 38, true, 0xFFF8, true, 1000},  // only bits 0-2 count
        {1, 38, true, 0x0007, false, 0},
        {3, 0, true, 0x0006, true, 10},
        {3, 0, true, 0x000A, true, 200},    // bit 3 is not part of a type-3 code
        {3, 0, false, 0x0003, false, 0},
        {4, 0, true, 0x0004, true, 40},
        {4, 0, true, 0x000A, false, 0},
        {4, 0, true, 0xC001, true, 500},
        {2, 0, true, 0x0003, false, 0},
    };
    for (const auto& c : cases) {
        DeviceConfigParams config = Config(c.type, c.firmware);
        if (c.read)
            config.SetConfigWord(c.type, c.word);
        int ms = 0;
        EXPECT_EQ(config.GetUpdatePeriod(ms), c.ok) << c.type << " " << c.word;
        if (c.ok) {
            EXPECT_EQ(ms, c.ms) << c.type << " " << c.word;
        }
    }
}

TEST(DeviceConfigParamsTest, SettingAPeriodBuildsTheWordToWrite)
{
    struct Case { int type; bool read; uint16_t word; int ms; uint16_t expected; };
    // Setting a period keeps the bits outside the code field, except type 4's bits 14 and 15,
    // which are cleared. Without a word read first, the result is built from 0.
    const Case cases[] = {
        {4, true, 0xC0F7, 200, 0x00F2},   // bits 14, 15 cleared, bits 0-3 = 2, the rest kept
        {3, true, 0xC0FF, 100, 0x00FB},   // bits 0-2 = 3, bit 3 kept
        {3, false, 0xFFFF, 10, 0x0006},   // nothing read: built from 0
        {4, true, 0x0003, 1000, 0x0000},
        {4, true, 0x0000, 500, 0x0001},
        {3, true, 0x0000, 40, 0x0004},
        {3, true, 0x0000, 20, 0x0005},
    };
    for (const auto& c : cases) {
        DeviceConfigParams config = Config(c.type, 0);
        if (c.read)
            config.SetConfigWord(c.type, c.word);
        ASSERT_TRUE(config.SetUpdatePeriod(c.ms)) << c.type << " " << c.ms;
        uint16_t word = 0;
        ASSERT_TRUE(config.GetConfigWord(c.type, word));
        EXPECT_EQ(word, c.expected) << c.type << " " << c.ms;
        int ms = 0;
        // Each built word must decode back to the period just set.
        ASSERT_TRUE(config.GetUpdatePeriod(ms));
        EXPECT_EQ(ms, c.ms);
    }
}

TEST(DeviceConfigParamsTest, PeriodsThatCannotBeEncodedAreRefused)
{
    DeviceConfigParams config = Config(4, 0);
    config.SetConfigWord(4, 0x0002);
    // A period with no code is refused and leaves the stored word as it was.
    for (int ms : {0, 50, 150, 300, 2000, -10}) {
        EXPECT_FALSE(config.SetUpdatePeriod(ms)) << ms;
        uint16_t word = 0;
        config.GetConfigWord(4, word);
        EXPECT_EQ(word, 0x0002) << ms;
    }
    // Type 1 at firmware 38 cannot set a period and has no word to return.
    DeviceConfigParams type1 = Config(1, 38);
    EXPECT_FALSE(type1.SetUpdatePeriod(100));
    uint16_t word = 0;
    EXPECT_FALSE(type1.GetConfigWord(1, word));
}

TEST(DeviceConfigParamsTest, ResetForgetsEverything)
{
    DeviceConfigParams config = Config(3, 0);
    config.SetConfigWord(3, 2);
    // Reset drops the stored word and returns the unit parameters to a default CorvelParams.
    config.Reset();
    uint16_t word = 0;
    EXPECT_FALSE(config.GetConfigWord(3, word));
    EXPECT_EQ(config.GetCorvelParams(), CorvelParams());
}

}
