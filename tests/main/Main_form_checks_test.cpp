/*
 * Tests the main form's refusal checks before a test start or a crosshead motion. They cover the
 * device status word, overloads, limit switches, an arrest input and the unit's configuration
 * parameters. The fixture links up with force sensor F on ADC channel 0, strain gauge G on channel
 * 1 and Elong on encoder 0. Tests set status words and discrete inputs on the last sample. Refusal
 * runs each check silently and then with messages and returns the single box shown, so every case
 * also proves the silent call agrees and shows nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Answering_boxes.h"
#include "Main_form_fixture.h"
#include "drive/Discr_input_func_params.h"

namespace {

// Status word bits of a type-1 unit (firmware 32 and later).
constexpr uint16_t DacError = 1 << 1;
constexpr uint16_t Calibrating = 1 << 15;
constexpr uint16_t DriveFault = 1 << 11;
// ADC channel n is bit 2+n: channel 0 is 0x4 and channel 1 is 0x8.
uint16_t AdcError(int channel) { return static_cast<uint16_t>(1 << (2 + channel)); }
// Sensor connection faults start at bit 5: channel 0 is 0x20.
uint16_t AdcSensorError(int channel) { return static_cast<uint16_t>(1 << (5 + channel)); }
// Encoder faults start at bit 8: encoder 0 is 0x100 and encoder 2 is 0x400.
uint16_t EncoderError(int encoder) { return static_cast<uint16_t>(1 << (8 + encoder)); }

// Appended to the emergency switch and arrest messages, which block both directions.
const char* const FullyBlocked = "\r\nДвижение траверсы полностью заблокировано.";

}

class DeviceChecksTest : public MainFormTest {
protected:
    DeviceChecksTest()
    {
        LinkUp();
        ForceSensor force;
        force.Name = "F";
        force.AdcNum = 0;
        Form().ForceSensors.Insert(force);
        Form().ForceSensors.SelectByName("F");
        AdcSensor gauge;
        gauge.Name = "G";
        gauge.AdcNum = 1;
        Form().AdcSensors.Insert(gauge);
        Form().AdcSensors.SelectByName("G");
        Form().Elong.EncoderNum = 0;
    }

    void SetStatus(uint16_t status) { Form().TestData.LastSample.SetStatusWord(Form().Corvel, status); }

    // The box of a check shown with messages, "" when it passed; the same check without messages
    // must give the same result and show nothing.
    std::string Refusal(const std::function<bool(bool)>& check)
    {
        // Created per call, so Shown holds only the boxes of the two checks below.
        AnsweringBoxes boxes;
        const bool quiet = check(false);
        EXPECT_TRUE(boxes.Shown.empty());
        const bool shown = check(true);
        EXPECT_EQ(quiet, shown);
        // A pass shows nothing; a refusal shows exactly one box.
        EXPECT_EQ(boxes.Shown.size(), shown ? 0u : 1u);
        return boxes.Shown.empty() ? std::string() : boxes.Shown.front();
    }
    std::string StatusRefusal()
    {
        return Refusal([this](bool show) { return Form().CheckDeviceStatus(show); });
    }
};

TEST_F(DeviceChecksTest, DeviceStatusNamesTheFirstFaultInItsOrder)
{
    struct Case {
        bool linkOk;
        int status;
        int strainMode;
        int strainType;
        const char* refusal;
    };
    // Rows carrying two faults show which is named first: no link over a drive fault, calibration
    // over a drive fault, a drive fault over an ADC fault, an ADC fault over an encoder fault, and
    // an encoder fault over the DAC. Messages count from 1, so encoder 0 is named encoder-1 and
    // ADC channel 0 is АЦП1.
    const Case cases[] = {
        {false, DriveFault | AdcError(0), 0, 0, "Ошибка: Нет связи с устройством"},
        {true, Calibrating | DriveFault, 0, 0, "Ошибка: Идет калибровка АЦП в устройстве"},
        {true, DriveFault | AdcError(0), 0, 0, "Ошибка: ЭП не включен или неисправен"},
        {true, AdcError(0) | EncoderError(0), 0, 0,
         "Ошибка: Обнаружена ошибка АЦП1, к которому подключен датчик силы"},
        {true, AdcSensorError(0), 0, 0, "Ошибка: Обнаружена ошибка подключения датчика силы к АЦП1"},
        {true, EncoderError(0) | DacError, 0, 0,
         "Ошибка: Обнаружена ошибка энкодера-1, к которому подключен датчик перемещения"},
        {true, EncoderError(1), 2, 0, "Ошибка: Обнаружена ошибка энкодера-2, к которому подключен датчик деформации"},
        {true, EncoderError(2), 2, 1, "Ошибка: Обнаружена ошибка энкодера-3, к которому подключен датчик деформации"},
        {true, AdcError(1), 2, 2, "Ошибка: Обнаружена ошибка АЦП2, к которому подключен датчик деформации"},
        {true, AdcSensorError(1), 2, 2, "Ошибка: Обнаружена ошибка подключения датчика деформации к АЦП2"},
        {true, AdcError(1), 2, 0, ""},  // the strain-gauge channel counts only for a strain gauge
        {true, EncoderError(1), 3, 0, ""},
        {true, DacError, 0, 0, "Ошибка: Обнаружена ошибка ЦАП (используется для управления электроприводом)."},
        {true, 0, 0, 0, ""},
    };
    // With strain mode 2, type 0 is refused on encoder index 1, type 1 on index 2, and type 2 on
    // ADC channel 1 of gauge G. In mode 3 an encoder index 1 fault passes.
    for (const Case& c : cases) {
        Form().LinkOk = c.linkOk;
        SetStatus(static_cast<uint16_t>(c.status));
        Form().Strain.StrainMeasMode = c.strainMode;
        Form().Strain.StrainSensorType = c.strainType;
        Form().Strain.EncoderNum = 1;
        Form().Strain.EncoderNum1 = 1;
        Form().Strain.EncoderNum2 = 2;
        EXPECT_EQ(StatusRefusal(), c.refusal) << c.status << " " << c.strainMode << " " << c.strainType;
    }
}

TEST_F(DeviceChecksTest, AnUnlockedConfigurationPassesChannelFaultsOnly)
{
    // With the settings unlocked, ADC, sensor connection, encoder and DAC faults pass, while a
    // drive fault, calibration and a force overload still refuse.
    Form().SettingsUnlocked = true;
    for (uint16_t status : {AdcError(0), AdcSensorError(0), EncoderError(0), DacError}) {
        SetStatus(status);
        EXPECT_EQ(StatusRefusal(), "") << status;
    }
    SetStatus(DriveFault);
    EXPECT_EQ(StatusRefusal(), "Ошибка: ЭП не включен или неисправен");
    SetStatus(Calibrating);
    EXPECT_EQ(StatusRefusal(), "Ошибка: Идет калибровка АЦП в устройстве");
    SetStatus(0);
    Form().TestData.ForceOverload = 1;
    EXPECT_EQ(StatusRefusal(), "Ошибка: Перегрузка датчика силы");
}

TEST_F(DeviceChecksTest, AChannelTheUnitLacksPasses)
{
    Form().Corvel.Set(1, 17, 38);  // one ADC channel and one encoder
    // Elong on encoder 2 and F on ADC 1 lie outside this unit, and a status of 0 leaves nothing
    // else to refuse.
    Form().Elong.EncoderNum = 2;
    Form().ForceSensors.GetActiveSensor()->AdcNum = 1;
    SetStatus(0);
    EXPECT_EQ(StatusRefusal(), "");
}

TEST_F(DeviceChecksTest, AnOverloadBlocksOnlyTheDirectionItWasReportedIn)
{
    struct Case {
        bool force;
        int overloadDirection;
        int move;
        const char* refusal;
    };
    // Direction 1 is up and 2 is down. An overload reported in one direction blocks only a move in
    // that direction, and direction 0 blocks neither.
    const Case cases[] = {
        {true, 2, 2, "Ошибка: Перегрузка датчика силы.\r\nДвижение траверсы вниз заблокировано."},
        {true, 2, 1, ""},
        {true, 1, 1, "Ошибка: Перегрузка датчика силы.\r\nДвижение траверсы вверх заблокировано."},
        {false, 1, 1, "Ошибка: Перегрузка датчика деформации.\r\nДвижение траверсы вверх заблокировано."},
        {false, 2, 2, "Ошибка: Перегрузка датчика деформации.\r\nДвижение траверсы вниз заблокировано."},
        {true, 0, 1, ""},
        {true, 0, 2, ""},
    };
    for (const Case& c : cases) {
        // In each case the sensor set to 1 is the one named, and the one set to 2 is not.
        Form().TestData.ForceOverload = c.force ? 1 : 2;
        Form().TestData.StrainOverload = c.force ? 2 : 1;
        Form().TestData.ForceOverloadDir = Form().TestData.StrainOverloadDir = c.overloadDirection;
        EXPECT_EQ(Refusal([&](bool show) { return Form().CheckDeviceStatusForMove(show, c.move); }), c.refusal)
            << c.force << " " << c.overloadDirection << " " << c.move;
        // A test start refuses any overload.
        EXPECT_EQ(StatusRefusal(),
                  c.force ? "Ошибка: Перегрузка датчика силы" : "Ошибка: Перегрузка датчика деформации");
    }
}

TEST_F(DeviceChecksTest, ALimitSwitchBlocksTheMotionTowardsIt)
{
    struct Case {
        uint16_t inputs;
        const char* anyMotion;
        const char* up;
        const char* down;
    };
    const std::string emergency = std::string("Ошибка: Достигнут конечник \"Авария\".") + FullyBlocked;
    // Bit 1 (0x2) is the upper switch and bit 2 (0x4) the lower; each blocks only motion towards
    // itself. 0x7 adds bit 0 to both and gives the emergency message for every motion.
    const Case cases[] = {
        {0x2, "Ошибка: Достигнут верхний конечник.",
         "Ошибка: Достигнут верхний конечник.\r\nДвижение траверсы вверх заблокировано.", ""},
        {0x4, "Ошибка: Достигнут нижний конечник.", "",
         "Ошибка: Достигнут нижний конечник.\r\nДвижение траверсы вниз заблокировано."},
        {0x7, emergency.c_str(), emergency.c_str(), emergency.c_str()},
        {0x0, "", "", ""},
    };
    for (const Case& c : cases) {
        Form().TestData.LastSample.SetDiscreteInputs(c.inputs);
        EXPECT_EQ(Refusal([&](bool show) { return Form().CheckLimitSwitches(show); }), c.anyMotion) << c.inputs;
        EXPECT_EQ(Refusal([&](bool show) { return Form().CheckLimitSwitchesForMove(show, 1); }), c.up) << c.inputs;
        EXPECT_EQ(Refusal([&](bool show) { return Form().CheckLimitSwitchesForMove(show, 2); }), c.down) << c.inputs;
    }
}

TEST_F(DeviceChecksTest, AnInputAssignedTheArrestBlocksEveryMotion)
{
    const std::string arrest = std::string("Ошибка: Арретир.") + FullyBlocked;
    Form().DiscrInputFunctions.Entry(5, true).Func = DiscrInputFuncArrest;   // di5 on
    Form().DiscrInputFunctions.Entry(6, false).Func = DiscrInputFuncArrest;  // di6 off
    struct Case {
        uint16_t inputs;
        bool arrested;
    };
    // di5 is bit 4 (0x10), di6 bit 5 (0x20).
    for (const Case& c : {Case{0x30, true}, Case{0x20, false}, Case{0x00, true}, Case{0x10 | 0x02, true}}) {
        // 0x30 arrests through di5 on. 0x20 is the only free case, with di5 off and di6 on. 0x00
        // arrests through di6 off. 0x12 puts the upper switch beside di5 on.
        Form().TestData.LastSample.SetDiscreteInputs(c.inputs);
        const std::string refusal = c.arrested ? arrest : "";
        // Before the limit switches: with the upper switch too, the arrest is what is named.
        for (int direction : {1, 2})
            EXPECT_EQ(Refusal([&](bool show) { return Form().CheckLimitSwitchesForMove(show, direction); }), refusal)
                << c.inputs << " " << direction;
    }
}

TEST_F(DeviceChecksTest, TheUpdatePeriodCheckIsNotPartOfThisBuildsConfigurationCheck)
{
    // The general configuration check refuses nothing; the period is checked by
    // CheckDeviceConfigParams below.
    EXPECT_EQ(Refusal([&](bool show) { return Form().CheckDeviceConfig(show); }), "");

    struct Case {
        bool configRead;
        bool periodKnown;
        int period;
        const char* refusal;
    };
    // An unread configuration is refused first, then an unread period. 60 is refused as an invalid
    // value. 200 is valid but differs from the 20 ms set in the program, so the message quotes
    // both.
    const Case cases[] = {
        {false, true, 20, "Ошибка: Не получены конфигурационные параметры устройства."},
        {true, false, 20, "Ошибка: Из устройства не удалось считать значение периода обновления данных."},
        {true, true, 60,
         "Ошибка: Конфигурационные параметры, считанные из устройства,\r\nсодержат неверное значение периода "
         "обновления данных."},
        {true, true, 200,
         "Ошибка: Значение периода обновления данных, считанное из устройства,\r\nотличается от заданного в "
         "программе.\r\n\r\nПериод обновления данных, считанный из устройства = 200 мс.\r\nПериод обновления данных, "
         "заданный в программе = 20 мс."},
        {true, true, 20, ""},
    };
    Form().Corvel.Set(3, 0, 40);
    Form().TestConfig.DeviceCountPeriod = 20;
    for (const Case& c : cases) {
        Form().DeviceConfigRead = c.configRead;
        Form().UpdatePeriodKnown = c.periodKnown;
        Form().UpdatePeriod = c.period;
        EXPECT_EQ(Refusal([&](bool show) { return Form().CheckDeviceConfigParams(show); }), c.refusal) << c.period;
    }
}
