/*
 * Checks IdentParams, which stores identification registers by address from 0xF100 and derives
 * from them the type code, versions, serial number, production date, model and their texts. Ident
 * writes type, version and serial as three consecutive registers. The model word at 0xF104 is set
 * separately. It counts only when the type and firmware have a model register and the value is a
 * known model for that type.
 */
#include "link/Ident_params.h"

#include <gtest/gtest.h>

namespace {

IdentParams Ident(uint16_t type, uint16_t version, uint16_t serial = 0)
{
    IdentParams ident;
    const uint16_t words[] = {type, version, serial};
    ident.SetRegisters(0xF100, words, 3);
    return ident;
}

TEST(IdentParamsTest, RegistersByAddress)
{
    IdentParams ident = Ident(4, 0x1226, 0x8312);
    EXPECT_EQ(ident.GetIdentCode(), 4);
    EXPECT_EQ(ident.GetVersion(), 0x1226);
    EXPECT_EQ(ident.GetSerialNum(), 0x8312);
    EXPECT_FALSE(ident.IsModelRead());
    // Writing 0xF104 marks the model as read; 0xF103 is accepted without affecting any value
    // checked here.
    ident.SetRegister(0xF103, 99);
    ident.SetRegister(0xF104, 16);
    EXPECT_TRUE(ident.IsModelRead());
    EXPECT_EQ(ident.GetModelWord(), 16);
    // A null source or a zero count changes nothing, so the type code stays 4; Clear zeroes the
    // values and the model-read flag.
    ident.SetRegisters(0xF100, nullptr, 3);
    const uint16_t one = 1;
    ident.SetRegisters(0xF100, &one, 0);
    EXPECT_EQ(ident.GetIdentCode(), 4);
    ident.Clear();
    EXPECT_EQ(ident.GetVersion(), 0);
    EXPECT_FALSE(ident.IsModelRead());
}

TEST(IdentParamsTest, ModelOnlyWhenTheUnitHasTheRegisterAndKnowsIt)
{
    struct Case { uint16_t type; uint16_t version; uint16_t model; bool hasReg; int expected; const char* text; };
    // Type 1 has the model register from firmware 32 (0x20 in the low version byte). Types 3 and 4
    // always have it, type 2 does not. A value that is not a known model for the type reads as 0
    // with an empty text.
    const Case cases[] = {
        {1, 0x101F, 17, false, 0, ""},     // firmware 31: no model register
        {1, 0x1020, 17, true, 17, "Корвел-01-1"},
        {1, 0x1026, 19, true, 19, "Корвел-01-3"},
        {1, 0x1026, 18, true, 0, ""},
        {3, 0x0000, 17, true, 17, "Дастин-01С"},
        {3, 0x0000, 18, true, 18, "Дастин-01СП"},
        {3, 0x0000, 19, true, 0, ""},
        {4, 0x0000, 16, true, 16, "Корвел-01ШД-24-2"},
        {4, 0x0000, 17, true, 17, "Корвел-01ШД-24-1"},
        {4, 0x0000, 18, true, 18, "Корвел-01ШД-16"},
        {2, 0x0000, 17, false, 0, ""},
    };
    for (const auto& c : cases) {
        IdentParams ident = Ident(c.type, c.version);
        EXPECT_EQ(ident.HasModelReg(), c.hasReg) << c.type << "/" << c.model;
        EXPECT_EQ(ident.GetModel(), 0) << "model not read yet";
        ident.SetRegister(0xF104, c.model);
        EXPECT_EQ(ident.GetModel(), c.expected) << c.type << "/" << c.model;
        EXPECT_EQ(ident.ModelText(), c.text) << c.type << "/" << c.model;
    }
}

TEST(IdentParamsTest, Texts)
{
    // With both flags off only the number is shown. Otherwise a name follows the number, short or
    // long depending on the flags. An unknown code gets the same fallback name either way.
    EXPECT_EQ(Ident(1, 0).IdentCodeText(false, false), "1");
    EXPECT_EQ(Ident(1, 0).IdentCodeText(true, true), "1. Корвел-ИМ");
    EXPECT_EQ(Ident(3, 0).IdentCodeText(false, true), "3. Дастин-С(П) (измерение силы и перемещения)");
    EXPECT_EQ(Ident(2, 0).IdentCodeText(true, false), "2. Дастин-К");
    EXPECT_EQ(Ident(4, 0).IdentCodeText(false, true),
              "4. Корвел-ШД (управление Испытательной Машиной с Шаговым Двигателем)");
    EXPECT_EQ(Ident(7, 0).IdentCodeText(false, true), "7. Неизвестное устройство");
    EXPECT_EQ(Ident(7, 0).IdentCodeText(true, false), "7. Неизвестное устройство");

    const IdentParams ident = Ident(1, 0x1226, 0x8312);
    // Version 0x1226 splits into hardware 1.2 from the high byte and software 2.6 from the low
    // byte, and GetSwVersion returns that low byte, 0x26.
    EXPECT_EQ(ident.HwVersionText(), "1.2");
    EXPECT_EQ(ident.SwVersionText(), "2.6");
    EXPECT_EQ(ident.GetSwVersion(), 0x26);
    EXPECT_EQ(ident.SerialNumText(), "1803018");
    EXPECT_EQ(Ident(1, 0, 0x8000).SerialNumText(), "18?????");
    EXPECT_EQ(Ident(1, 0, 0x0DFF).SerialNumText(), "10??255");
    EXPECT_EQ(Ident(1, 0, 0xFC05).SerialNumText(), "2512005");
    // The same word yields the production date: 0x8912 is month 9 of 2018, and month 13 in 0x0D01
    // shows as ?.
    EXPECT_EQ(Ident(1, 0, 0x8912).ProductionDateText(), "сентябрь 2018 г.");
    EXPECT_EQ(Ident(1, 0, 0x0D01).ProductionDateText(), "? 2010 г.");
}

}
