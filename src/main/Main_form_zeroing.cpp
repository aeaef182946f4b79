/*
 * Button handlers and helpers that tare the force and strain sensors, zero position and strain,
 * and set the displacement so the current sample reads the working length. It also converts
 * between force and ADC code through the active force sensor. Taring shifts the active sensor by
 * its current raw reading, marks that sensor configuration changed and unsaved, and refreshes its
 * grid. Handlers do nothing while the shown values are invalid.
 */
#include <cmath>
#include <cstdint>

#include "main/Main_form.h"
#include "main/Main_view.h"
#include "work/Work_thread_msg.h"

void TFMainKestrovaleMorvane::btZeroForceClick()
{
    // The diagnostics line is written only when the force reading was valid and the tare went
    // through.
    if (!AreValuesValid() || !TareForceSensor(TestData.Readings))
        return;
    AddDiagLine("Нуль силы");
}

bool TFMainKestrovaleMorvane::TareForceSensor(const ::Readings& readings)
{
    if (!readings.ForceValid)
        return false;
    // Without an active sensor nothing is shifted, yet the flags below are still set and true is
    // returned.
    ShiftForceSensor(readings.SensorForce);
    ChangedFlags[ChangedForceSensor] = true;
    ForceSensorUnsaved = true;
    RefreshForceConfigGrid();
    return true;
}

void TFMainKestrovaleMorvane::ShiftForceSensor(long double value)
{
    if (ForceSensor* sensor = ForceSensors.GetActiveSensor())
        sensor->ShiftValues(value);
}

void TFMainKestrovaleMorvane::bbZeroPositionClick()
{
    if (TestData.RunState == 4 || !AreValuesValid())
        return;
    ZeroPosition(TestData.LastSample);
    if (ServiceSwitches.IsDebug())
        OutCommands.AddClone(WorkThreadMsg(WorkThreadMsgZeroSimulatedPosition));
}

void TFMainKestrovaleMorvane::bbWlenPositionClick()
{
    if (TestData.RunState == 4 || !AreValuesValid())
        return;
    SetPositionToWorkLength(TestData.LastSample);
}

void TFMainKestrovaleMorvane::SetPositionToWorkLength(const TestPoint& sample)
{
    const long double k = Elong.ElongK.Value;
    // The negated comparison also rejects a NaN factor, and it keeps zero or negative factors away
    // from the division below.
    if (Strain.StrainMeasMode != 3 || !Corvel.HasEncoder(Elong.EncoderNum) || !Elong.ElongK.Valid || !(k > 0)) {
        ShowErrorBox(BoxOwner, "Параметры измерения перемещения заданы неверно.");
        return;
    }
    const TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
    if (!table || !table->WLen.Valid)
        return;
    // The working length in counts, with k as length per thousand counts: WLen 50 with k 0.5 gives
    // trunc(50*1000/0.5) = 100000.
    const long double counts = std::trunc(static_cast<long double>(table->WLen.Value) * 1000.0L / k);
    // A working length beyond the counter's reach cannot be set.
    if (!(std::fabs(counts) <= 2147483647.0L))
        return;
    TestPoint zero = sample;
    const uint32_t counter = zero.GetCounter(Elong.EncoderNum);
    // The zero point's counter is placed counts below the current reading in unsigned arithmetic,
    // so it wraps modulo 2^32. Measured from that zero, the current sample is counts away.
    zero.SetCounter(Elong.EncoderNum, counter - static_cast<uint32_t>(static_cast<int64_t>(counts)));
    TestData.DisplacementZero = zero;
    ChangedFlags[ChangedZeroPoints] = true;
    AddDiagLine("Установка перемещения");
    DisableReturn();
}

void TFMainKestrovaleMorvane::bbZeroStrainClick()
{
    if (!AreValuesValid())
        return;
    ZeroStrain(TestData.LastSample);
    // ZeroStrain always runs, but the strain sensor is tared only for measurement mode 2 with
    // sensor type 2, the same case in which IsAdcChannelUsed counts the strain channel.
    if (Strain.StrainMeasMode == 2 && Strain.StrainSensorType == 2 && TareStrainSensor(TestData.Readings))
        AddDiagLine("Нуль деформации");
}

bool TFMainKestrovaleMorvane::TareStrainSensor(const ::Readings& readings)
{
    if (!readings.StrainValid)
        return false;
    if (AdcSensor* sensor = AdcSensors.GetActiveSensor())
        sensor->ShiftValues(readings.SensorStrain);
    // As with force, these flags are set even when there is no active ADC sensor.
    ChangedFlags[ChangedAdcSensor] = true;
    StrainSensorUnsaved = true;
    RefreshStrainConfigGrid();
    return true;
}

void TFMainKestrovaleMorvane::bbPositionClick()
{
    // Staying on the page needs no save question; a cancelled save question leaves the page
    // unchanged.
    if (View.GetActivePage("pcMain") == "tsPosition" || !ParamPages->AskSaveConfigPages())
        return;
    View.SetActivePage("pcMain", "tsPosition");
}

void TFMainKestrovaleMorvane::btPositionCloseClick() { View.SetActivePage("pcMain", "tsProp"); }

int TFMainKestrovaleMorvane::GetForceAdcNum() const { return ForceSensors.GetActiveAdcNum(); }

int TFMainKestrovaleMorvane::GetStrainAdcNum() const { return AdcSensors.GetActiveAdcNum(); }

bool TFMainKestrovaleMorvane::IsAdcChannelUsed(int channel) const
{
    return channel == GetForceAdcNum() ||
           (Strain.StrainMeasMode == 2 && Strain.StrainSensorType == 2 && channel == GetStrainAdcNum());
}

int32_t TFMainKestrovaleMorvane::ForceToCode(long double force) const
{
    const ForceSensor* sensor = ForceSensors.GetActiveSensor();
    // With no active force sensor, every force maps to code 0.
    return sensor ? sensor->ValueToCode(force) : 0;
}

long double TFMainKestrovaleMorvane::CodeToForce(int32_t code) const { return CodeToForceSigned(ForceSensors, code, false); }

long double TFMainKestrovaleMorvane::CodeToForceSigned(const ForceSensorList& sensors, int32_t code, bool negate)
{
    const ForceSensor* sensor = sensors.GetActiveSensor();
    // Likewise, every code maps to force 0 without an active sensor.
    if (!sensor)
        return 0;
    const long double force = sensor->CodeToValue(code);
    return negate ? -force : force;
}
