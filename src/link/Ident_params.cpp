/*
 * Collects identification registers as they are read and turns them into texts and a model number.
 * Registers are stored by address, so their order does not matter. HasModelReg and GetModel read
 * IdentCode and Version only when called, so a model word stored before the identification code is
 * still judged correctly.
 */
#include "link/Ident_params.h"

#include "link/Corvel_params.h"
#include "foundation/Day_month_year.h"

void IdentParams::SetRegister(uint16_t address, uint16_t value)
{
    // Addresses other than the four handled, such as 0xF103, are ignored.
    switch (address) {
    case RegIdentCode: IdentCode = value; break;
    case RegVersion: Version = value; break;
    case RegSerialNum: SerialNum = value; break;
    case RegModel:
        ModelWord = value;
        ModelRead = true;
        break;
    default: break;
    }
}

void IdentParams::SetRegisters(uint16_t first, const uint16_t* values, int count)
{
    // A null array, or a count of 0 or less, stores nothing. Otherwise values[i] goes to address
    // first + i.
    if (values == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        SetRegister(static_cast<uint16_t>(first + i), values[i]);
}

bool IdentParams::HasModelReg() const
{
    switch (IdentCode) {
    // The firmware number is the low byte of Version: 0x1226 gives 0x26 = 38.
    case UnitTypeCorvelIm: return GetSwVersion() >= 32;
    case UnitTypeDastinSp:
    case UnitTypeCorvelShd: return true;
    default: return false;
    }
}

int IdentParams::GetModel() const
{
    // A model word that the table does not list for this type gives 0. So does any word from a
    // unit type without the register.
    if (!ModelRead || !HasModelReg() || ModelName(IdentCode, ModelWord) == nullptr)
        return 0;
    return ModelWord;
}

const char* IdentParams::ShortName(int identCode)
{
    switch (identCode) {
    case UnitTypeCorvelIm: return "Корвел-ИМ";
    case UnitTypeDastinK: return "Дастин-К";
    case UnitTypeDastinSp: return "Дастин-С(П)";
    case UnitTypeCorvelShd: return "Корвел-ШД";
    default: return "Неизвестное устройство";
    }
}

const char* IdentParams::LongName(int identCode)
{
    switch (identCode) {
    case UnitTypeCorvelIm: return "Корвел-ИМ (управление Испытательной Машиной)";
    case UnitTypeDastinK: return "Дастин-К (измерение для маятникового Копра)";
    case UnitTypeDastinSp: return "Дастин-С(П) (измерение силы и перемещения)";
    case UnitTypeCorvelShd: return "Корвел-ШД (управление Испытательной Машиной с Шаговым Двигателем)";
    default: return "Неизвестное устройство";
    }
}

const char* IdentParams::ModelName(int identCode, int model)
{
    struct Known { int type; int model; const char* name; };
    // Pairs match on both type and model, so the same model word names different units under
    // different types.
    static const Known known[] = {
        {1, 17, "Корвел-01-1"},      {1, 19, "Корвел-01-3"},      {3, 17, "Дастин-01С"},
        {3, 18, "Дастин-01СП"},      {4, 16, "Корвел-01ШД-24-2"}, {4, 17, "Корвел-01ШД-24-1"},
        {4, 18, "Корвел-01ШД-16"},
    };
    for (const auto& k : known)
        if (k.type == identCode && k.model == model)
            return k.name;
    return nullptr;
}

std::string IdentParams::IdentCodeText(bool shortName, bool longName) const
{
    std::string text = std::to_string(IdentCode);
    // shortName wins when both flags are set; with neither set, only the number is returned.
    if (shortName)
        text += std::string(". ") + ShortName(IdentCode);
    else if (longName)
        text += std::string(". ") + LongName(IdentCode);
    return text;
}

std::string IdentParams::HwVersionText() const
{
    // Each part is one hex nibble printed in decimal: Version 0x1226 gives hardware 1.2 and
    // software 2.6.
    return std::to_string(Version >> 12) + "." + std::to_string((Version >> 8) & 0xF);
}

std::string IdentParams::SwVersionText() const
{
    return std::to_string((Version >> 4) & 0xF) + "." + std::to_string(Version & 0xF);
}

std::string IdentParams::SerialNumText() const
{
    // SerialNum packs a year field in bits 12 to 15, the month in bits 8 to 11 and a number in
    // bits 0 to 7. The text is the year field plus 10, then two month digits, then three number
    // digits.
    const int year = (SerialNum >> 12) + 10;
    const int month = (SerialNum >> 8) & 0xF;
    const int number = SerialNum & 0xFF;
    std::string text = std::to_string(year);
    if (month == 0 || month > 12)
        text += "??";
    else
        text += (month < 10 ? "0" : "") + std::to_string(month);
    if (number == 0) {
        text += "???";
    } else {
        const std::string digits = std::to_string(number);
        // Pads to three digits, so 7 gives 007. The 8-bit number is at most 255, so it never needs
        // more than three.
        text += std::string(3 - digits.size(), '0') + digits;
    }
    return text;
}

std::string IdentParams::ProductionDateText() const
{
    // Uses the same month and year fields as SerialNumText, with the year field added to 2010.
    return MonthName((SerialNum >> 8) & 0xF) + " " + std::to_string(2010 + (SerialNum >> 12)) + " г.";
}

std::string IdentParams::ModelText() const
{
    const int model = GetModel();
    // GetModel is nonzero only when ModelName found a name for the same arguments, so the pointer
    // turned into a string here is never null.
    return model == 0 ? std::string() : ModelName(IdentCode, model);
}
