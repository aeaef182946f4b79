/*
 * Builds the machine's alarm list from four sources and keeps the alarm switches in AvListFlags.
 * Load, Save and EnableAll all walk one key table, so they always cover the same 23 switches of
 * the "AvList" section. Each Add method checks its own source and adds ids only when the matching
 * switch is on, and some have no switch at all. Because the ids sit in a set, a repeated Add has
 * no effect. AlarmText and FillAlarmTexts turn the ids into display texts.
 */
#include "link/Av_list.h"

#include "link/Corvel_params.h"
#include "link/Device_link_status.h"
#include "link/Test_point.h"
#include "foundation/Ini_file.h"
#include "foundation/String_list.h"

namespace {

const char* const Section = "AvList";

// Pairs an ini key with its switch, so adding a row here is enough to load, save and enable a new
// switch.
struct FlagKey {
    const char* key;
    bool AvListFlags::*flag;
};

const FlagKey FlagKeys[] = {
    {"Av", &AvListFlags::Av},
    {"AvUp", &AvListFlags::AvUp},
    {"AvDown", &AvListFlags::AvDown},
    {"EndUp", &AvListFlags::EndUp},
    {"EndDown", &AvListFlags::EndDown},
    {"Arreter", &AvListFlags::Arreter},
    {"Overload", &AvListFlags::Overload},
    {"OverloadUp", &AvListFlags::OverloadUp},
    {"OverloadDown", &AvListFlags::OverloadDown},
    {"ForceOverload", &AvListFlags::ForceOverload},
    {"TensoStrainOverload", &AvListFlags::TensoStrainOverload},
    {"DacErr", &AvListFlags::DacErr},
    {"Encod1Err", &AvListFlags::Encod1Err},
    {"Encod2Err", &AvListFlags::Encod2Err},
    {"Encod3Err", &AvListFlags::Encod3Err},
    {"Sens1Err", &AvListFlags::Sens1Err},
    {"Sens2Err", &AvListFlags::Sens2Err},
    {"Sens3Err", &AvListFlags::Sens3Err},
    {"Adc1Err", &AvListFlags::Adc1Err},
    {"Adc2Err", &AvListFlags::Adc2Err},
    {"Adc3Err", &AvListFlags::Adc3Err},
    {"EEPR1Err", &AvListFlags::EEPR1Err},
    {"EEPR2Err", &AvListFlags::EEPR2Err},
};

// One status bit of a unit and the alarm it raises, shown when its switch (if any) is on.
struct StatusAlarm {
    int bit;
    int id;
    bool AvListFlags::*flag;
};

// Status-word bits of unit type 1, each gated by its switch. Bits 1, 11 and 12 are not listed here
// because their meaning depends on the firmware, so AddDeviceAlarms handles them.
const StatusAlarm Type1Alarms[] = {
    {10, AvList::AvEncoder3Error, &AvListFlags::Encod3Err},
    {9, AvList::AvEncoder2Error, &AvListFlags::Encod2Err},
    {8, AvList::AvEncoder1Error, &AvListFlags::Encod1Err},
    {7, AvList::AvSensor3Error, &AvListFlags::Sens3Err},
    {6, AvList::AvSensor2Error, &AvListFlags::Sens2Err},
    {5, AvList::AvSensor1Error, &AvListFlags::Sens1Err},
    {4, AvList::AvAdc3Error, &AvListFlags::Adc3Err},
    {3, AvList::AvAdc2Error, &AvListFlags::Adc2Err},
    {2, AvList::AvAdc1Error, &AvListFlags::Adc1Err},
    {0, AvList::AvEepromError, &AvListFlags::EEPR1Err},
};

// Unit type 3 alarms have no switch, so each one is added whenever its bit is set.
const StatusAlarm Type3Alarms[] = {
    {13, AvList::AvSpNoiseTest, nullptr},        {8, AvList::AvSpUsbPower, nullptr},
    {6, AvList::AvSpAdcFault, nullptr},          {5, AvList::AvSpEncoderPower, nullptr},
    {4, AvList::AvSpForceSensorPower, nullptr},  {3, AvList::AvSpForceSensorOpen, nullptr},
    {2, AvList::AvSpAdcDataReady, nullptr},      {1, AvList::AvSpAdcSpi, nullptr},
    {0, AvList::AvSpEepromCrc, nullptr},
};

const StatusAlarm Type4Alarms[] = {
    {12, AvList::AvShdRs485Error, nullptr},      {11, AvList::AvShdDriveFault, nullptr},
    {9, AvList::AvShdNoiseTest, nullptr},        {8, AvList::AvShdEncoder, nullptr},
    {6, AvList::AvShdForceOverload, nullptr},    {5, AvList::AvShdForceSensorOpen, nullptr},
    {4, AvList::AvShdAdcDataReady, nullptr},     {3, AvList::AvShdAdcSpi, nullptr},
    {0, AvList::AvShdEepromCrc, nullptr},
};

// Shift binds tighter than &, so this is (word >> bit) & 1. Example: word 0x14 (10100b) gives 1
// for bit 2 and 0 for bit 3.
bool StatusBit(uint16_t word, int bit)
{
    return (word >> bit & 1) != 0;
}

template <std::size_t N>
void AddStatusAlarms(AvList& list, const StatusAlarm (&alarms)[N], uint16_t status, const AvListFlags& flags)
{
    // Rows whose flag pointer is null skip the switch check.
    for (const StatusAlarm& a : alarms)
        if (StatusBit(status, a.bit) && (!a.flag || flags.*a.flag))
            list.Add(a.id);
}

struct IdText {
    int id;
    const char* text;
};

// An id with no row here, such as 28 or 29, falls through to the unknown-error text in AlarmText.
const IdText Texts[] = {
    {0, "Стоп, Авария"},
    {1, "Авария вверх"},
    {2, "Авария вниз"},
    {3, "Верхний конечник"},
    {4, "Нижний конечник"},
    {5, "Арретир"},
    {6, "Перегрузка"},
    {7, "Перегрузка вверх"},
    {8, "Перегрузка вниз"},
    {9, "Перегрузка датчика силы"},
    {10, "Перегрузка датчика деформации"},
    {11, "В ДЕРСКА неисправен интерфейс RS-485"},
    {12, "ЭП не включен или неисправен"},
    {13, "Ошибка связи с ЦАП"},
    {14, "Нет связи с энкодером 1"},
    {15, "Нет связи с энкодером 2"},
    {16, "Нет связи с энкодером 3"},
    {17, "Ошибка датчика АЦП1"},
    {18, "Ошибка датчика АЦП2"},
    {19, "Ошибка датчика АЦП3"},
    {20, "Ошибка АЦП1"},
    {21, "Ошибка АЦП2"},
    {22, "Ошибка АЦП3"},
    {23, "Работа невозможна, обратитесь к производителю"},
    {24, "Ошибка CRC 2"},
    {25, "Нет связи"},
    {26, "COM-порт недоступен"},
    {27, "Устройство не поддерживается"},
    {30, "Тестирование собственных шумов АЦП"},
    {31, "Нарушение питания USB"},
    {32, "Неисправен АЦП"},
    {33, "Ошибка питания энкодера"},
    {34, "Ошибка питания датчика силы"},
    {35, "Датчик силы не подключен (обрыв)"},
    {36, "Ошибка готовности данных АЦП"},
    {37, "Ошибка связи с АЦП по SPI"},
    {38, "Ошибка CRC в EEPROM"},
    {39, "В ДЕРСКА неисправен интерфейс RS-485"},
    {40, "ЭП не включен или неисправен"},
    {41, "Тестирование собственных шумов АЦП"},
    {42, "Нет связи с энкодером"},
    {43, "Перегрузка датчика силы"},
    {44, "Датчик силы не подключен (обрыв)"},
    {45, "Ошибка готовности данных АЦП"},
    {46, "Ошибка связи с АЦП по SPI"},
    {47, "Неисправен АЦП"},
    {48, "Ошибка CRC в EEPROM"},
};

}

void AvList::EnableAll(AvListFlags& flags)
{
    for (const FlagKey& k : FlagKeys)
        flags.*k.flag = true;
}

void AvList::Load(AvListFlags& flags, const IniFile& ini)
{
    for (const FlagKey& k : FlagKeys)
        flags.*k.flag = ini.ReadBool(Section, k.key, true);
}

void AvList::Save(const AvListFlags& flags, IniFile& ini)
{
    for (const FlagKey& k : FlagKeys)
        ini.WriteBool(Section, k.key, flags.*k.flag);
}

const char* AvList::AlarmText(int id)
{
    // Linear search that returns the first row with the id.
    for (const IdText& t : Texts)
        if (t.id == id)
            return t.text;
    return "Неизвестная ошибка";
}

void AvList::AddLinkAlarms(int linkState)
{
    // Any other link state adds nothing.
    switch (linkState) {
    case LinkNoReply:
        Add(AvNoLink);
        break;
    case LinkPortUnusable:
        Add(AvPortUnavailable);
        break;
    case LinkNotSupported:
        Add(AvDeviceNotSupported);
        break;
    default:
        break;
    }
}

void AvList::AddLimitAlarms(uint16_t discreteInputs, bool arresterActive, const AvListFlags& flags)
{
    const bool up = StatusBit(discreteInputs, 1);
    const bool down = StatusBit(discreteInputs, 2);
    // With the emergency bit set, the direction bits say which way the emergency happened, and the
    // plain stop is added only when neither bit is set. Example: inputs 011b add only the upward
    // emergency. Without the emergency bit, the same two bits report the limit switches.
    if (StatusBit(discreteInputs, 0)) {
        if (up && flags.AvUp)
            Add(AvEmergencyUp);
        if (down && flags.AvDown)
            Add(AvEmergencyDown);
        if (!up && !down && flags.Av)
            Add(AvEmergencyStop);
    } else {
        if (up && flags.EndUp)
            Add(AvUpperLimit);
        if (down && flags.EndDown)
            Add(AvLowerLimit);
    }
    if (arresterActive && flags.Arreter)
        Add(AvArrester);
}

void AvList::AddDeviceAlarms(const TestPoint& lastPoint, const CorvelParams& unit, const AvListFlags& flags)
{
    const uint16_t s = lastPoint.GetStatusWord(unit);
    switch (unit.GetIdentCode()) {
    case UnitTypeCorvelIm: {
        // From firmware 32 on, the DAC error moves from bit 11 to bit 1, and bits 11 and 12 mean
        // drive fault and RS-485 error. Example: firmware 31 with bit 11 set raises a DAC error,
        // while firmware 32 raises a drive fault.
        const bool newFirmware = unit.GetFirmwareVersion() >= 32;
        if (newFirmware && StatusBit(s, 12))
            Add(AvRs485Error);
        if (flags.DacErr && StatusBit(s, newFirmware ? 1 : 11))
            Add(AvDacError);
        if (newFirmware && StatusBit(s, 11))
            Add(AvDriveFault);
        AddStatusAlarms(*this, Type1Alarms, s, flags);
        break;
    }
    // Unit type 2 and unknown types add no device alarms.
    case UnitTypeDastinSp:
        AddStatusAlarms(*this, Type3Alarms, s, flags);
        break;
    case UnitTypeCorvelShd:
        AddStatusAlarms(*this, Type4Alarms, s, flags);
        // A failing data-ready or SPI link already explains a faulty ADC.
        if (StatusBit(s, 2) && !StatusBit(s, 4) && !StatusBit(s, 3))
            Add(AvShdAdcFault);
        break;
    default:
        break;
    }
}

void AvList::AddOverloadAlarms(int overloadState, int sensorKind, const AvListFlags& flags)
{
    // Only state 1 raises an alarm, and only for sensor kind 1 or 2, each behind its own switch.
    if (overloadState != 1)
        return;
    if (sensorKind == 1 && flags.ForceOverload)
        Add(AvForceOverload);
    else if (sensorKind == 2 && flags.TensoStrainOverload)
        Add(AvStrainOverload);
}

void AvList::FillAlarmTexts(StringList* list) const
{
    AppendTexts(list, true, ids_, [](int id) { return AlarmText(id); });
}
