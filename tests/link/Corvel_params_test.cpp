/*
 * Checks what CorvelParams reports after Set(type, model, firmware): the highest ADC channel and
 * encoder, which update periods are accepted, and which register holds the drive speed code.
 */
#include "link/Corvel_params.h"

#include <gtest/gtest.h>

namespace {

TEST(CorvelParamsTest, ChannelsAndEncodersByModel)
{
    struct Case { int type; int model; int maxAdc; int maxEncoder; };
    // Type-1 model 17 and types 3 and 4 models 17 and 18 report channel 0 and encoder 0. Type-4
    // model 16 reports ADC channel 1. Everything else, unknown type 9 included, reports 2 and 2.
    const Case cases[] = {
        {1, 17, 0, 0}, {1, 19, 2, 2}, {1, 0, 2, 2},
        {3, 17, 0, 0}, {3, 18, 0, 0}, {3, 19, 2, 2},
        {4, 16, 1, 0}, {4, 17, 0, 0}, {4, 18, 0, 0}, {4, 0, 2, 2},
        {2, 17, 2, 2}, {9, 0, 2, 2},
    };
    for (const auto& c : cases) {
        CorvelParams unit;
        unit.Set(c.type, c.model, 0);
        EXPECT_EQ(unit.MaxAdcChannel(), c.maxAdc) << c.type << "/" << c.model;
        EXPECT_EQ(unit.MaxEncoder(), c.maxEncoder) << c.type << "/" << c.model;
        EXPECT_TRUE(unit.HasAdcChannel(c.maxAdc));
        EXPECT_FALSE(unit.HasAdcChannel(c.maxAdc + 1));
        EXPECT_FALSE(unit.HasEncoder(-1));
    }
}

TEST(CorvelParamsTest, UpdatePeriodsAndSpeedRegister)
{
    CorvelParams unit;
    // Type 1 at firmware 38 accepts 100 ms but not 200 and uses register 0x1000. Type-4 model 16
    // accepts the seven listed periods and uses 0x1001.
    unit.Set(1, 0, 38);
    EXPECT_TRUE(unit.IsUpdatePeriodSupported(100));
    EXPECT_FALSE(unit.IsUpdatePeriodSupported(200));
    EXPECT_EQ(unit.DriveSpeedCodeRegister(), 0x1000);
    unit.Set(4, 16, 0);
    for (int ms : {10, 20, 40, 100, 200, 500, 1000})
        EXPECT_TRUE(unit.IsUpdatePeriodSupported(ms)) << ms;
    for (int ms : {0, 5, 50, 300, 2000})
        EXPECT_FALSE(unit.IsUpdatePeriodSupported(ms)) << ms;
    EXPECT_EQ(unit.DriveSpeedCodeRegister(), 0x1001);
}

}
