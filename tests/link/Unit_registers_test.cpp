/*
 * Reads the identification, model and configuration registers over Modbus from an emulated unit,
 * then feeds the words into IdentParams, CorvelParams and DeviceConfigParams. The ident words come
 * first because the ident code and version decide whether a model register exists. The model and
 * software version then go into CorvelParams, which DeviceConfigParams must hold before it decodes
 * a config word into an update period. The second test checks the write sequence a new period
 * needs.
 */
#include "link/Device_config_params.h"
#include "link/Ident_params.h"
#include "link/Modbus.h"

#include <gtest/gtest.h>

#include "support/Unit_emulator.h"

namespace {

// Identification and configuration read from the emulated unit as the work thread reads them.
TEST(UnitRegistersTest, IdentificationModelAndConfigurationByUnitType)
{
    // Each case pairs an emulated identity with what must follow from it: whether the model and
    // config registers answer, the model number and its text, and the update period in ms.
    struct Case {
        UnitEmulator::Identity id;
        bool hasModel;
        int model;
        const char* modelText;
        bool hasConfig;
        int period;
    };
    // A unit type without a config register still yields a period, 100 ms in the first rows. Model
    // 21 is answered but reads back as model 0 with an empty text.
    const Case cases[] = {
        {{1, 0x101F, 0x8312, 17, 6}, false, 0, "", false, 100},
        {{1, 0x1025, 0x8312, 17, 6}, true, 17, "Корвел-01-1", false, 100},
        {{1, 0x1026, 0x8312, 19, 5}, true, 19, "Корвел-01-3", true, 20},
        {{3, 0x1010, 0x9A01, 18, 0x4002}, true, 18, "Дастин-01СП", true, 200},
        {{4, 0x1010, 0x9A01, 16, 0xC006}, true, 16, "Корвел-01ШД-24-2", true, 10},
        {{4, 0x1010, 0x9A01, 21, 0x0000}, true, 0, "", true, 1000},
    };
    for (const auto& c : cases) {
        UnitEmulator unit(c.id);
        CModbus modbus;
        ASSERT_TRUE(modbus.Open(unit.PortName(), 57600));
        uint16_t words[3] = {};
        ASSERT_TRUE(modbus.ReadHoldingRegisters(1, RegIdentCode, 3, words));
        IdentParams ident;
        ident.SetRegisters(RegIdentCode, words, 3);
        EXPECT_EQ(ident.GetIdentCode(), c.id.identCode);
        EXPECT_EQ(ident.HasModelReg(), c.hasModel) << c.id.identCode << " " << c.id.version;
        uint16_t word = 0;
        EXPECT_EQ(modbus.ReadHoldingRegisters(1, RegModel, 1, &word), c.hasModel);
        if (c.hasModel)
            ident.SetRegister(RegModel, word);
        else
            EXPECT_EQ(modbus.GetLastResult(), 2);
        EXPECT_EQ(ident.GetModel(), c.model);
        EXPECT_EQ(ident.ModelText(), c.modelText);

        DeviceConfigParams config;
        CorvelParams corvel;
        corvel.Set(ident.GetIdentCode(), ident.GetModel(), ident.GetSwVersion());
        config.SetCorvelParams(corvel);
        EXPECT_EQ(modbus.ReadHoldingRegisters(1, RegDeviceConfig, 1, &word), c.hasConfig);
        // Without a config word the period follows from the unit type alone.
        if (c.hasConfig)
            config.SetConfigWord(corvel.GetIdentCode(), word);
        int ms = 0;
        ASSERT_TRUE(config.GetUpdatePeriod(ms)) << c.id.identCode;
        EXPECT_EQ(ms, c.period) << c.id.identCode;
    }
}

// The configuration write of a new update period: enable, word, disable, restart.
TEST(UnitRegistersTest, UpdatePeriodWrite)
{
    UnitEmulator unit({4, 0x1010, 0x9A01, 17, 0xC0F3});
    CModbus modbus;
    ASSERT_TRUE(modbus.Open(unit.PortName(), 57600));
    DeviceConfigParams config;
    CorvelParams corvel;
    corvel.Set(4, 17, 0x10);
    config.SetCorvelParams(corvel);
    uint16_t word = 0;
    ASSERT_TRUE(modbus.ReadHoldingRegisters(1, RegDeviceConfig, 1, &word));
    config.SetConfigWord(4, word);
    // Setting 40 ms turns the read word 0xC0F3 into 0x00F4, the word the unit must end up holding.
    ASSERT_TRUE(config.SetUpdatePeriod(40));
    ASSERT_TRUE(config.GetConfigWord(4, word));
    EXPECT_EQ(word, 0x00F4);
    // The register is written only between enabling and disabling config writes, and the restart
    // coil comes last. The emulator then shows both the stored word and exactly one restart.
    ASSERT_TRUE(modbus.WriteSingleCoil(1, CoilConfigWriteEnable, true));
    ASSERT_TRUE(modbus.WriteSingleRegister(1, RegDeviceConfig, word));
    ASSERT_TRUE(modbus.WriteSingleCoil(1, CoilConfigWriteEnable, false));
    ASSERT_TRUE(modbus.WriteSingleCoil(1, CoilRestart, true));
    EXPECT_EQ(unit.HoldingRegister(RegDeviceConfig), 0x00F4);
    EXPECT_EQ(unit.RestartCount(), 1);
}

}
