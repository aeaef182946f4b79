/*
 * Decides whether the device and drive may run a test or move the crosshead, using the latest
 * sample in TestData and the device description in Corvel. Each check returns true when it passes.
 * When show is set, the first failure is reported in an error box through ShowError; with show
 * clear, the check only returns its result. The status checks chain the link, channel and overload
 * checks with &&, so a later check runs only when the earlier ones pass. The move variants take a
 * direction, 1 or 2, and fail an overload or limit switch only for the matching direction.
 */
#include <string>

#include "drive/Discr_input_func_params.h"
#include "foundation/Const.h"
#include "link/Discrete_input.h"
#include "main/Main_form.h"

namespace {
const char* const ForceOverloadText = "Перегрузка датчика силы";
const char* const StrainOverloadText = "Перегрузка датчика деформации";
const char* const UpBlocked = ".\r\nДвижение траверсы вверх заблокировано.";
const char* const DownBlocked = ".\r\nДвижение траверсы вниз заблокировано.";
const char* const FullyBlocked = "\r\nДвижение траверсы полностью заблокировано.";
}

// Every failing check reports through here, so show set to false silences all messages at once.
void TFMainKestrovaleMorvane::ShowError(bool show, const std::string& text)
{
    if (show)
        ShowErrorBoxW(BoxOwner, text);
}

// Tests in a fixed order (no link, then ADC calibration, then a drive fault) and reports only the
// first condition that holds.
bool TFMainKestrovaleMorvane::LinkAndCalibrationChecks(bool show)
{
    const TestPoint& sample = TestData.LastSample;
    const char* failure = nullptr;
    if (!LinkOk)
        failure = "Нет связи с устройством";
    else if (sample.IsAdcCalibrating(Corvel))
        failure = "Идет калибровка АЦП в устройстве";
    else if (sample.IsDriveFault(Corvel))
        failure = "ЭП не включен или неисправен";
    if (!failure)
        return true;
    ShowError(show, failure);
    return false;
}

// A channel is numbered from 1 in the messages, directly after the text before it.
bool TFMainKestrovaleMorvane::CheckAdcChannel(bool show, int channel, const char* adcText, const char* sensorText)
{
    // A channel the device does not have is not checked and passes.
    if (!Corvel.HasAdcChannel(channel))
        return true;
    const TestPoint& sample = TestData.LastSample;
    const std::string number = std::to_string(channel + 1);
    // An ADC error is reported before a sensor error on the same channel, so at most one message
    // is shown. adcText follows the number, while sensorText comes before it.
    if (sample.IsAdcError(channel, Corvel)) {
        ShowError(show, "Обнаружена ошибка АЦП" + number + adcText);
        return false;
    }
    if (sample.IsAdcSensorError(channel, Corvel)) {
        ShowError(show, sensorText + number);
        return false;
    }
    return true;
}

bool TFMainKestrovaleMorvane::CheckEncoder(bool show, int encoder, const char* text)
{
    // Passes when the device has no such encoder or the encoder reports no error; the message
    // numbers the encoder from 1.
    if (!Corvel.HasEncoder(encoder) || !TestData.LastSample.IsEncoderError(encoder, Corvel))
        return true;
    ShowError(show, "Обнаружена ошибка энкодера-" + std::to_string(encoder + 1) + text);
    return false;
}

bool TFMainKestrovaleMorvane::ChannelChecks(bool show)
{
    // An unlocked configuration lets the operator work on a unit whose channels report faults.
    if (SettingsUnlocked)
        return true;
    // The strain-sensor wording is also passed as the ADC text when the strain sensor sits on an
    // ADC channel.
    const char* const strainEncoder = ", к которому подключен датчик деформации";
    // The force ADC channel and the elongation encoder are always checked, force first.
    if (!CheckAdcChannel(show, ForceSensors.GetActiveAdcNum(), ", к которому подключен датчик силы",
                         "Обнаружена ошибка подключения датчика силы к АЦП") ||
        !CheckEncoder(show, Elong.EncoderNum, ", к которому подключен датчик перемещения"))
        return false;
    // Strain sensors are checked only in measurement mode 2. Type 0 uses one encoder, type 1 uses
    // two (EncoderNum1, then EncoderNum2), and type 2 uses the active ADC channel; any other type
    // checks nothing.
    if (Strain.StrainMeasMode == 2) {
        const int type = Strain.StrainSensorType;
        if (type == 0 && !CheckEncoder(show, Strain.EncoderNum, strainEncoder))
            return false;
        if (type == 1 &&
            (!CheckEncoder(show, Strain.EncoderNum1, strainEncoder) || !CheckEncoder(show, Strain.EncoderNum2, strainEncoder)))
            return false;
        if (type == 2 && !CheckAdcChannel(show, AdcSensors.GetActiveAdcNum(), strainEncoder,
                                          "Обнаружена ошибка подключения датчика деформации к АЦП"))
            return false;
    }
    // The DAC is checked last, after every sensor channel has passed.
    if (TestData.LastSample.IsDacError(Corvel)) {
        ShowError(show, "Обнаружена ошибка ЦАП (используется для управления электроприводом).");
        return false;
    }
    return true;
}

// wanted 0: any overload fails with the plain text; 1 or 2: only one reported for that direction.
bool TFMainKestrovaleMorvane::CheckOverload(bool show, int32_t flag, int32_t direction, int wanted, const char* text)
{
    // Any flag value other than 1 counts as no overload.
    if (flag != 1)
        return true;
    if (wanted == 0) {
        ShowError(show, text);
        return false;
    }
    // Example: wanted 2 with direction 1 passes, while wanted 2 with direction 2 fails with the
    // down-blocked text. Wanted -1 never fails, since it is neither 0 nor a valid direction.
    if (direction != wanted || (wanted != 1 && wanted != 2))
        return true;
    ShowError(show, std::string(text) + (wanted == 1 ? UpBlocked : DownBlocked));
    return false;
}

bool TFMainKestrovaleMorvane::CheckDeviceStatus(bool show)
{
    // Here every overload fails whatever its direction, since wanted is 0.
    return LinkAndCalibrationChecks(show) && ChannelChecks(show) &&
           CheckOverload(show, TestData.ForceOverload, TestData.ForceOverloadDir, 0, ForceOverloadText) &&
           CheckOverload(show, TestData.StrainOverload, TestData.StrainOverloadDir, 0, StrainOverloadText);
}

bool TFMainKestrovaleMorvane::CheckDeviceStatusForMove(bool show, int direction)
{
    // An overload blocks only the direction in which it was reported.
    const int wanted = direction == 1 || direction == 2 ? direction : -1;
    return LinkAndCalibrationChecks(show) && ChannelChecks(show) &&
           CheckOverload(show, TestData.ForceOverload, TestData.ForceOverloadDir, wanted, ForceOverloadText) &&
           CheckOverload(show, TestData.StrainOverload, TestData.StrainOverloadDir, wanted, StrainOverloadText);
}

// Returns true at the first input in the list range that matches. The function assigned to that
// input with true must be on, or the one assigned with false must be off.
bool TFMainKestrovaleMorvane::IsInputFunctionOn(const TestPoint& sample, int function) const
{
    const uint16_t word = sample.GetDiscreteInputs();
    for (int input = DiscrInputFuncList::FirstInput; input <= DiscrInputFuncList::LastInput; ++input) {
        // Input numbers start at 1, so input 1 tests bit 0 of the discrete-input word and input 3
        // tests the mask 0x0004.
        DiscreteInput state(static_cast<uint16_t>(1u << (input - 1)));
        state.Update(word);
        if ((DiscrInputFunctions.Entry(input, true).Func == function && state.IsOn()) ||
            (DiscrInputFunctions.Entry(input, false).Func == function && state.IsOff()))
            return true;
    }
    return false;
}

bool TFMainKestrovaleMorvane::CheckLimitSwitches(bool show)
{
    const TestPoint& sample = TestData.LastSample;
    std::string failure = FullStopFailure(sample);
    // A full stop outranks the limit switches, and the upper switch is reported before the lower
    // one.
    if (failure.empty() && sample.IsUpperLimit())
        failure = "Достигнут верхний конечник.";
    else if (failure.empty() && sample.IsLowerLimit())
        failure = "Достигнут нижний конечник.";
    if (failure.empty())
        return true;
    ShowError(show, failure);
    return false;
}

// A limit switch blocks only the motion towards it.
bool TFMainKestrovaleMorvane::CheckLimitSwitchesForMove(bool show, int direction)
{
    const TestPoint& sample = TestData.LastSample;
    std::string failure = FullStopFailure(sample);
    // Direction 1 is blocked only by the upper switch and direction 2 only by the lower one. Any
    // other direction passes both, though a full stop still fails it.
    if (failure.empty() && sample.IsUpperLimit() && direction == 1)
        failure = std::string("Достигнут верхний конечник") + UpBlocked;
    else if (failure.empty() && sample.IsLowerLimit() && direction == 2)
        failure = std::string("Достигнут нижний конечник") + DownBlocked;
    if (failure.empty())
        return true;
    ShowError(show, failure);
    return false;
}

// Returns the emergency-stop text first, then the arrest-function text, or an empty string when
// neither holds; callers treat an empty string as no failure.
std::string TFMainKestrovaleMorvane::FullStopFailure(const TestPoint& sample) const
{
    if (sample.IsEmergencyStop())
        return std::string("Достигнут конечник \"Авария\".") + FullyBlocked;
    if (IsInputFunctionOn(sample, DiscrInputFuncArrest))
        return std::string("Арретир.") + FullyBlocked;
    return std::string();
}

bool TFMainKestrovaleMorvane::CheckDeviceConfig(bool show)
{
    // Builds of neither kind skip the device configuration check and always pass.
    if (BuildForUpdatePeriodController() || BuildForDrivePowerController())
        return CheckDeviceConfigParams(show);
    return true;
}

bool TFMainKestrovaleMorvane::CheckDeviceConfigParams(bool show)
{
    // Checks in order that the parameters were read, the period was read, the device supports the
    // period, and the period equals DeviceCountPeriod. For example, a device period of 50 ms
    // against 100 ms set in the program fails with both values in the text.
    const int wanted = TestConfig.DeviceCountPeriod;
    std::string failure;
    if (!DeviceConfigRead)
        failure = "Не получены конфигурационные параметры устройства.";
    else if (!UpdatePeriodKnown)
        failure = "Из устройства не удалось считать значение периода обновления данных.";
    else if (!Corvel.IsUpdatePeriodSupported(UpdatePeriod))
        failure = "Конфигурационные параметры, считанные из устройства,\r\n"
                  "содержат неверное значение периода обновления данных.";
    else if (UpdatePeriod != wanted)
        failure = "Значение периода обновления данных, считанное из устройства,\r\n"
                  "отличается от заданного в программе.\r\n\r\n"
                  "Период обновления данных, считанный из устройства = " +
                  std::to_string(UpdatePeriod) +
                  " мс.\r\nПериод обновления данных, заданный в программе = " + std::to_string(wanted) + " мс.";
    if (failure.empty())
        return true;
    ShowError(show, failure);
    return false;
}

// Falls back to 100 ms while the device period has not been read.
int TFMainKestrovaleMorvane::GetDeviceUpdatePeriod() const { return UpdatePeriodKnown ? UpdatePeriod : 100; }
