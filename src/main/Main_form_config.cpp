/*
 * Keeps the program settings in the configuration file as a table of named steps, each with a load
 * action and an optional save action on the shared IniFile Config. LoadConfig runs every load in
 * table order, then derives the working state: test and drive type, sensor ranges, simulator and
 * traverse setup, the changed-area flags, and the form's controls. SaveConfig first copies the
 * controls back into the parameters, runs every save, and then writes the file. BuildConfigSteps
 * has to run before either, since both only walk ConfigSteps.
 */
#include "foundation/Const.h"
#include "foundation/Text_case.h"
#include "link/Av_list.h"
#include "main/Main_form.h"
#include "main/Main_view.h"

namespace {
// The COM-port section and key names are shared by load and save, so both use the same names.
const char* const PortSection = "COM-порт";
const char* const PortKey = "COM-порт";
const char* const BaudKey = "Скорость связи";
const char* const SaveFailedText =
    "При сохранении настроек программы в файле конфигурации произошла ошибка.\r\n\r\n"
    "Чтобы создать резервную копию файла конфигурации с текущими настройками программы, \r\n"
    "выберите в меню \"Файл\" пункт \"Сохранить настройки как...\".";
}

// The table order is the load and save order. Steps whose loads read UserTestTypes come after
// UserTestTypeList, so they see the list just loaded from the same file.
void TFMainKestrovaleMorvane::BuildConfigSteps()
{
    // One row per object in the order of the file; a step without a save is only loaded.
    ConfigSteps = {
        {"COM-порт", [this](IniFile& ini) { LoadComPortSettings(ini); },
         [this](IniFile& ini) { SaveComPortSettings(ini); }},
        {"Speed",
         [this](IniFile& ini) {
             // Negative speeds are refused.
             WorkSpeedList.SetMinSpeed(0);
             // The minimum is set before Load, so it is in force while the stored speeds are read.
             WorkSpeedList.Load(ini, "Speed");
         },
         [this](IniFile& ini) { WorkSpeedList.Save(ini, "Speed"); }},
        {"SpeedRange", [this](IniFile& ini) { SpeedRanges.Load(ini); }, [this](IniFile& ini) { SpeedRanges.Save(ini); }},
        {"EnabledTestConfig", [this](IniFile&) { Enabled.SetDefault(); }, nullptr},
        {"Options", [this](IniFile& ini) { TestConfig.Load(ini); }, [this](IniFile& ini) { TestConfig.Save(ini); }},
        {"Scale", [this](IniFile& ini) { Scale.Load(ini); }, [this](IniFile& ini) { Scale.Save(ini); }},
        {"ForceSensor", [this](IniFile& ini) { ForceSensors.Load(ini, "ForceSensor"); },
         [this](IniFile& ini) { ForceSensors.Save(ini, "ForceSensor"); }},
        {"SpeedChar", [this](IniFile& ini) { WorkSpeedChar.Load(ini, "SpeedChar"); },
         [this](IniFile& ini) { WorkSpeedChar.Save(ini, "SpeedChar"); }},
        {"SpeedCharCodeList",
         [this](IniFile& ini) {
             // The four code lists each have their own section, taken from SpeedCodeLists, so load
             // and save use the same pairs.
             for (auto& [codes, section] : SpeedCodeLists())
                 codes->Load(ini, section);
         },
         [this](IniFile& ini) {
             for (auto& [codes, section] : SpeedCodeLists())
                 codes->Save(ini, section);
         }},
        {"ElongParams", [this](IniFile& ini) { Elong.Load(ini); }, [this](IniFile& ini) { Elong.Save(ini); }},
        {"StrainParams", [this](IniFile& ini) { Strain.Load(ini); }, [this](IniFile& ini) { Strain.Save(ini); }},
        {"TensoStrainSensor", [this](IniFile& ini) { AdcSensors.Load(ini, "TensoStrainSensor"); },
         [this](IniFile& ini) { AdcSensors.Save(ini, "TensoStrainSensor"); }},
        {"TableStrainSensor", [this](IniFile& ini) { TableStrainSensors.Load(ini, "TableStrainSensor"); },
         [this](IniFile& ini) { TableStrainSensors.Save(ini, "TableStrainSensor"); }},
        {"Deceleration", [this](IniFile& ini) { Deceleration.Load(ini, "Deceleration"); },
         [this](IniFile& ini) { Deceleration.Save(ini, "Deceleration"); }},
        {"AvList", [this](IniFile& ini) { AvList::Load(AlarmFlags, ini); },
         [this](IniFile& ini) { AvList::Save(AlarmFlags, ini); }},
        {"UserTestTypeList", [this](IniFile& ini) { UserTestTypes.Load(ini); },
         [this](IniFile& ini) { UserTestTypes.Save(ini); }},
        // The per-type sections keep the stored values of the types whose action is "constant".
        {"TestParams", [this](IniFile& ini) { TestConfig.ApplyTypeParams(&ini, UserTestTypes); },
         [this](IniFile& ini) { TestConfig.SaveTypeParams(&ini, UserTestTypes, false); }},
        {"SpecimenParams", [this](IniFile& ini) { SpecimenParams.Load(&ini, &UserTestTypes); },
         [this](IniFile& ini) {
             // The common specimen values are saved first, then only those of the current type.
             SpecimenParams.SaveCommon(&ini);
             SpecimenParams.SaveForCurrentType(&ini, &UserTestTypes, false);
         }},
        {"CalcParams", [this](IniFile& ini) { UserCalcParams.Load(&ini, &UserTestTypes); },
         [this](IniFile& ini) { UserCalcParams.Save(&ini, &UserTestTypes, false); }},
        {"CreepTestParams", [this](IniFile& ini) { CreepParams.LoadForUserTestType(&ini, UserTestTypes); },
         [this](IniFile& ini) { CreepParams.SaveForUserTestType(&ini, UserTestTypes, false); }},
        {"SpringsComprGost16118TestParams",
         [this](IniFile& ini) { SpringsComprParams.LoadForUserTestType(&ini, UserTestTypes); },
         [this](IniFile& ini) { SpringsComprParams.SaveForUserTestType(&ini, UserTestTypes, false); }},
        {"SpringsTensionGost16118TestParams",
         [this](IniFile& ini) { SpringsTensionParams.LoadForUserTestType(&ini, UserTestTypes); },
         [this](IniFile& ini) { SpringsTensionParams.SaveForUserTestType(&ini, UserTestTypes, false); }},
        // The next four are read always but written only for the test types that run them.
        {"CreepTensionTestParams", [this](IniFile& ini) { CreepTensionParams.Load(ini, "CreepTensionTestParams"); },
         [this](IniFile& ini) {
             // Each of these saves is skipped when its test type is not available or not listed,
             // which leaves that section in Config as it was.
             if (IsTestTypeAvailable(10))
                 CreepTensionParams.Save(ini, "CreepTensionTestParams");
         }},
        {"CreepCompressionTestParams",
         [this](IniFile& ini) { CreepCompressionParams.Load(ini, "CreepCompressionTestParams"); },
         [this](IniFile& ini) {
             if (IsTestTypeAvailable(11))
                 CreepCompressionParams.Save(ini, "CreepCompressionTestParams");
         }},
        {"ComprGost17053_1TestParams",
         [this](IniFile& ini) { ComprGost17053_1Params.Load(ini, "ComprGost17053_1TestParams"); },
         [this](IniFile& ini) {
             if (UserTestTypes.ContainsTestTypeId(47))
                 ComprGost17053_1Params.Save(ini, "ComprGost17053_1TestParams");
         }},
        {"CreepComprGost17053_1TestParams",
         [this](IniFile& ini) { CreepComprGost17053_1Params.Load(ini, "CreepComprGost17053_1TestParams"); },
         [this](IniFile& ini) {
             if (UserTestTypes.ContainsTestTypeId(48))
                 CreepComprGost17053_1Params.Save(ini, "CreepComprGost17053_1TestParams");
         }},
        {"TestEndConditionsParams",
         [this](IniFile& ini) {
             // The common end conditions come first, then the per-type ones; the save keeps the
             // same order.
             EndConditions.Load(&ini);
             EndConditions.LoadForUserTestType(&ini, UserTestTypes);
         },
         [this](IniFile& ini) {
             EndConditions.Save(&ini);
             EndConditions.SaveForUserTestType(&ini, UserTestTypes, false);
         }},
        {"CycleTestParams", [this](IniFile& ini) { CycleTestParams.Load(ini); },
         [this](IniFile& ini) { CycleTestParams.Save(ini); }},
        {"SpeedTestParams", [this](IniFile& ini) { SpeedTestParams.Load(ini); },
         [this](IniFile& ini) { SpeedTestParams.Save(ini); }},
        {"TestConfigPresets", [this](IniFile& ini) { Presets.Load(ini); }, [this](IniFile& ini) { Presets.Save(ini); }},
        {"ForceSensorZone", [this](IniFile& ini) { ForceSensorZones.Load(ini); },
         [this](IniFile& ini) { ForceSensorZones.Save(ini); }},
        {"ExtAnalyzer", [this](IniFile& ini) { ExtAnalyzer.Load(ini); }, [this](IniFile& ini) { ExtAnalyzer.Save(ini); }},
        {"PositionParams", [this](IniFile& ini) { PositionParams.Load(ini); },
         [this](IniFile& ini) { PositionParams.Save(ini); }},
        {"ShiftList", [this](IniFile& ini) { Shifts.Load(ini, "ShiftList"); },
         [this](IniFile& ini) { Shifts.Save(ini, "ShiftList"); }},
        {"DiscrInputFunc", [this](IniFile& ini) { DiscrInputFunctions.Load(ini); },
         [this](IniFile& ini) { DiscrInputFunctions.Save(ini); }},
        {"StrParamLists",
         [this](IniFile& ini) {
             // List i is kept in the section numbered i + 1, so the first list uses
             // SectionName(1).
             for (int i = 0; i < static_cast<int>(RememberedLists.size()); ++i)
                 RememberedLists[i].Load(ini, StrParamList::SectionName(i + 1));
         },
         [this](IniFile& ini) {
             for (int i = 0; i < static_cast<int>(RememberedLists.size()); ++i)
                 RememberedLists[i].Save(ini, StrParamList::SectionName(i + 1));
         }},
        {"ReportParams", [this](IniFile& ini) { ReportParams.Load(&ini, "ReportParams"); },
         [this](IniFile& ini) { ReportParams.Save(&ini, "ReportParams"); }},
        // This build keeps the display units out of the file: they start at their defaults.
        {"Units",
         [this](IniFile& ini) {
             // Reset runs on every load in such a build, so values written to the file by another
             // build cannot change the units here.
             if (BuildHasSelectableUnits())
                 Units.Load(&ini);
             else
                 Units.Reset();
         },
         [this](IniFile& ini) {
             if (BuildHasSelectableUnits())
                 Units.Save(&ini);
         }},
    };
}

// Pairs each speed code list with its section name. The pointers refer to this form's members, so
// the array is usable only while the form lives.
std::array<std::pair<SpeedCharCodeList*, const char*>, 4> TFMainKestrovaleMorvane::SpeedCodeLists()
{
    return {{{&AnalogSpeedCodes, "SpeedCharCodeList"},
             {&DigitalSpeedCodes, "DigitalSpeedCharCodeList"},
             {&Digital60HzSpeedCodes, "Digital60HzSpeedCharCodeList"},
             {&ImpulseSpeedCodes, "ImpulseSpeedCharCodeList"}}};
}

// Returns false when any load step or later setup step throws. The steps run before the throw have
// already replaced their values, so the state is then partly loaded.
bool TFMainKestrovaleMorvane::LoadConfig()
{
    try {
        for (const ConfigStep& step : ConfigSteps)
            step.Load(Config);

        // The user test type list decides the test type, whatever Options says.
        TestConfig.TestType = UserTestTypes.CurrentTestTypeId();
        // The drive type follows the loaded speed characteristic whenever the two differ.
        if (WorkSpeedChar.GetDriveType() != TestConfig.DriveType)
            TestConfig.DriveType = WorkSpeedChar.GetDriveType();
        // A grip-distance reference does not survive a load.
        TestData.ClampLengthSet = false;
        // Marks the hardware areas as changed and may request a period write to the device.
        RaiseLoadedAreas();
        TestConfig.ParseNullSpeedTimeForStop();
        const ForceSensor* force = ForceSensors.GetActiveSensor();
        const AdcSensor* strain = AdcSensors.GetActiveSensor();
        // Without an active sensor, the rounding range is 0.
        Rounding.SetForceRange(force ? static_cast<float>(force->GetNominalValue()) : 0.0f);
        Rounding.SetSecondRange(strain ? static_cast<float>(strain->GetNominalValue()) : 0.0f);
        Simulator.Elong.Assign(Elong);
        // Uses the device period that was read, or 100 ms when none was read.
        TestData.MeasurePeriod = GetDeviceUpdatePeriod();
        SendSimulatorParams();
        // The editable characteristic starts as a copy of the working one.
        EditSpeedChar = WorkSpeedChar;
        DebugSpeedCharacteristics.StoreSpeedChar(WorkSpeedChar);
        Traverse.SetContext(&TraverseContext);
        // Only the drive types the machine allows get a drive; any other gets the null drive.
        Traverse.SetDriveType(Enabled.DriveTypeList.CheckType(TestConfig.DriveType));
        Traverse.SetStopDelay(TestConfig.NullSpeedTimeForStop.Value);
        // Without a current range, a default-constructed range is used; the area is marked as
        // changed either way.
        const SpeedRange* range = SpeedRanges.GetCurrentRange();
        CurrentSpeedRange = range ? *range : SpeedRange();
        ChangedFlags[ChangedSpeedRange] = true;
        // The test parameters are checked without messages. Then the page, the controls and the
        // option items are refreshed from the loaded values, and names that differ only in case
        // are logged.
        CheckTestParams(false);
        ShowTestParamsPage();
        ParamsToControls();
        ShowOptionItems();
        ReportCaseOnlyTestTypeNames();
    } catch (...) {
        return false;
    }
    return true;
}

// Marks every listed hardware area as changed, so each is handled as new after a load.
void TFMainKestrovaleMorvane::RaiseLoadedAreas()
{
    for (ChangedArea area : {ChangedPort, ChangedForceSensor, ChangedAdcSensor, ChangedTableStrainSensor, ChangedElong,
                             ChangedStrain, ChangedDeceleration, ChangedSpeedList, ChangedSpeedChar, ChangedZeroPoints})
        ChangedFlags[area] = true;
    RaiseDeviceCountPeriodWrite();
}

// Flags a period write only when the device configuration was read, the device supports the
// program's period, and that period differs from the device's. For example, a device at 100 with
// the program at 50 (if 50 is supported) sets the flag, while a program period of 100 does not.
void TFMainKestrovaleMorvane::RaiseDeviceCountPeriodWrite()
{
    const int period = TestConfig.DeviceCountPeriod;
    if (DeviceConfigRead && Corvel.IsUpdatePeriodSupported(period) && period != GetDeviceUpdatePeriod())
        ChangedFlags[ChangedDeviceCountPeriod] = true;
}

// Copies the controls into the parameters first, so values shown only on screen are written. A
// throwing save step returns false before the file is written.
bool TFMainKestrovaleMorvane::SaveConfig()
{
    ControlsToParams();
    try {
        for (const ConfigStep& step : ConfigSteps)
            if (step.Save)
                step.Save(Config);
    } catch (...) {
        return false;
    }
    // Written to a new file that replaces the old one: a failed write leaves the old file whole.
    return Config.UpdateFile();
}

// Same as SaveConfig, but on failure it tells the operator and points to the save-as menu item for
// a backup copy.
bool TFMainKestrovaleMorvane::SaveConfigOrWarn()
{
    if (SaveConfig())
        return true;
    ShowErrorBox(BoxOwner, SaveFailedText);
    return false;
}

void TFMainKestrovaleMorvane::LoadComPortSettings(const IniFile& ini)
{
    // Missing keys give COM1 and 57600.
    PortName = ini.ReadString(PortSection, PortKey, "COM1");
    BaudRate = ini.ReadInteger(PortSection, BaudKey, 57600);
}

void TFMainKestrovaleMorvane::SaveComPortSettings(IniFile& ini) const
{
    ini.WriteString(PortSection, PortKey, PortName);
    ini.WriteInteger(PortSection, BaudKey, BaudRate);
}

void TFMainKestrovaleMorvane::ReportCaseOnlyTestTypeNames()
{
    // Compares each pair once (j after i). Exact duplicates are skipped by a != b, so only names
    // equal under SameText but not byte for byte are logged, for example "Test" and "TEST".
    for (int i = 0; i < UserTestTypes.Count(); ++i)
        for (int j = i + 1; j < UserTestTypes.Count(); ++j) {
            const std::string& a = UserTestTypes.At(i)->Name;
            const std::string& b = UserTestTypes.At(j)->Name;
            if (a != b && SameText(a, b))
                AddDiagLine("Имена видов испытания \"" + a + "\" и \"" + b +
                            "\" различаются только регистром букв: их параметры хранятся в одних и тех же разделах "
                            "файла конфигурации.");
        }
}
