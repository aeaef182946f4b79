/*
 * Builds the start confirmation text from the form's controls for a new test, or from a loaded
 * configuration and specimen parameters for a continued test. It stores a copy in
 * LastStartConfirmation and then asks Dialogs to confirm. It also advances the specimen number and
 * fills StartTestConfig with the test type, speed, sensor names and nominals, and the start time.
 * The sensor getters return an empty name or a zero nominal when no matching sensor is active, so
 * FillStartTestConfig never reads through a null sensor.
 */
#include <cstdint>
#include <string>

#include "foundation/Const.h"
#include "main/Main_form.h"
#include "platform/Date_time.h"

bool TFMainKestrovaleMorvane::ShowStartConfirmation(int specimenNumber)
{
    // The fields follow the order of StartConfirmationTexts. The specimen number comes from the
    // argument, not from edSpecimenNum, so a caller can confirm a number other than the one shown.
    const StartConfirmationTexts texts = {
        Controls.Text("edSpeedRange"), Controls.Text("edForceSensor"), Controls.Text("edStrainMeasMode"),
        Controls.Text("edStrainSensor"), Controls.Text("edZone"), Controls.Text("cmTest"),
        Controls.Text("cbTestScheme"), Controls.Text("cmWorkSpeed"), Controls.Text("cbSavePeriod"),
        std::to_string(specimenNumber), Controls.Text("edSeriesNum"), Controls.Text("cbOperator"),
        Controls.Text("edTemperature"),
    };
    // The copy is stored before the dialog runs, so it holds what was offered even when no dialog
    // object is attached.
    LastStartConfirmation = texts;
    // With no dialog object the start counts as confirmed.
    return Dialogs ? Dialogs->ConfirmStart(texts) : true;
}

bool TFMainKestrovaleMorvane::ShowContinueConfirmation(const ::StartTestConfig& loaded,
                                                       const ::AllSpecimenParams& specimen)
{
    // TestSchemeName may give null; that case becomes an empty string in the texts below.
    const char* scheme = TestSchemeName(specimen.GetTestScheme(loaded.TestTypeId));
    const CommonSpecimenParams& c = specimen.Common;
    // Speed and save period come from the loaded configuration rather than the controls, with the
    // speed formatted by MakeNumFormat(3, 6, 2). The specimen fields come from the stored specimen
    // parameters.
    const StartConfirmationTexts texts = {
        Controls.Text("edSpeedRange"), Controls.Text("edForceSensor"), Controls.Text("edStrainMeasMode"),
        Controls.Text("edStrainSensor"), Controls.Text("edZone"), Controls.Text("cmTest"), scheme ? scheme : "",
        NumConverter.FormatValue(loaded.WorkSpeed, MakeNumFormat(3, 6, 2)), std::to_string(loaded.SavePeriod),
        c.SpecimenNum.Text, c.SeriesNum.Text, c.Operator, c.Temperature.Text,
    };
    LastStartConfirmation = texts;
    return Dialogs ? Dialogs->ConfirmStart(texts) : true;
}

void TFMainKestrovaleMorvane::IncrementSpecimenNumber()
{
    IntParam& number = SpecimenParams.Common.SpecimenNum;
    // The largest number stays: the next one would not fit the field.
    if (number.Value == INT32_MAX)
        return;
    // Value, Text and the edit are kept in step; for example, 41 becomes 42 in all three.
    ++number.Value;
    number.Text = std::to_string(number.Value);
    Controls.SetText("edSpecimenNum", number.Text);
}

void TFMainKestrovaleMorvane::FillStartTestConfig()
{
    ::StartTestConfig& s = StartTestConfig;
    const UserTestType3* type = UserTestTypes.Current();
    s.TestTypeId = TestConfig.TestType;
    // With no current user test type, the model index is -1 and the name is empty.
    s.ModelIndex = type ? type->ModelIndex : -1;
    s.Name = type ? type->Name : std::string();
    s.Configuration = BuildConfiguration();
    s.Version = 21;
    s.WorkSpeed = TestConfig.WorkSpeed.Value;
    s.GrDistValid = TestConfig.GrDist.Valid;
    s.GrDist = TestConfig.GrDist.Value;
    // A negative save period is stored as 0 instead of wrapping around in the unsigned cast.
    s.SavePeriod = static_cast<uint32_t>(TestConfig.SavePeriod > 0 ? TestConfig.SavePeriod : 0);
    s.DeviceCountPeriod = static_cast<uint32_t>(GetDeviceUpdatePeriod());
    const SpeedRange* range = SpeedRanges.GetCurrentRange();
    s.SpeedRangeName = range ? range->Name : std::string();
    s.ForceSensorName = GetActiveForceSensorName();
    s.ForceSensorNominal = GetActiveForceSensorNominal();
    s.StrainMeasMode = Strain.StrainMeasMode;
    s.StrainSensorType = Strain.StrainSensorType;
    s.StrainSensorName = GetActiveStrainSensorName();
    // The table's name is kept too: a continuation checks that the same table is chosen.
    if (s.StrainMeasMode == 3) {
        const TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
        s.StrainSensorName = table ? table->Name : std::string();
    }
    // This is nonzero only for mode 2 with sensor type 2, so mode 3 stores a table name with a
    // zero nominal.
    s.StrainSensorNominal = GetActiveStrainSensorNominal();
    s.Zone = TestConfig.Zone;
    s.StartTime = NowDateTime();
    // Cleared here, so an end time or reason from an earlier test does not carry over.
    s.EndTime = 0;
    s.EndReason = -1;
}

long double TFMainKestrovaleMorvane::GetActiveForceSensorNominal() const
{
    const ForceSensor* sensor = ForceSensors.GetActiveSensor();
    return sensor ? sensor->GetNominalValue() : 0;
}

std::string TFMainKestrovaleMorvane::GetActiveForceSensorName() const
{
    const ForceSensor* sensor = ForceSensors.GetActiveSensor();
    return sensor ? sensor->Name : std::string();
}

long double TFMainKestrovaleMorvane::GetActiveStrainSensorNominal() const
{
    // Every other mode and type combination yields 0, even when an ADC sensor is active.
    if (Strain.StrainMeasMode != 2 || Strain.StrainSensorType != 2)
        return 0;
    const AdcSensor* sensor = AdcSensors.GetActiveSensor();
    return sensor ? sensor->GetNominalValue() : 0;
}

std::string TFMainKestrovaleMorvane::GetActiveStrainSensorName() const
{
    // Outside mode 2 no name is given here; FillStartTestConfig supplies the table name for mode 3
    // itself.
    if (Strain.StrainMeasMode != 2)
        return std::string();
    // Types 0 and 1 return stored names, type 2 returns the active ADC sensor's name, and any
    // other type returns an empty name.
    switch (Strain.StrainSensorType) {
    case 0: return Strain.RasterStrainSensorName;
    case 1: return Strain.Raster2StrainSensorName;
    case 2: {
        const AdcSensor* sensor = AdcSensors.GetActiveSensor();
        return sensor ? sensor->Name : std::string();
    }
    default: return std::string();
    }
}
