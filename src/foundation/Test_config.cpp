/*
 * Reads and writes the test options kept in the INI file's Options section. It also handles
 * per-test-type copies of the test and return parameters, kept in sections named by a prefix plus
 * the current type's name. Load fills every option, using a default for a missing key, and then
 * forces a few values. ApplyTypeParams copies stored per-type values over the current ones and
 * parses their texts, while SaveTypeParams writes them back. The remaining methods derive
 * directions and limits from the loaded numbers.
 */
#include "foundation/Test_config.h"

#include <algorithm>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"
#include "foundation/User_test_type_list.h"

namespace {

const char* const Options = "Options";
const std::string TestParamsPrefix = "TestParams ";
const std::string ReturnParamsPrefix = "ReturnParams ";

// A text that is not a number leaves no value from another text behind.
void TakeText(TestConfig::FloatText& target, const std::string& text, const CNumConverter& converter)
{
    target.Text = text;
    long double value = 0;
    target.Valid = converter.TextToFloat(text, value);
    target.Value = target.Valid ? value : 0;
}

// Folder settings of older installations use '\'.
std::string FolderSetting(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}

const char* TestConfig::DefaultMainFormName()
{
    return "Kestrovale";
}

void TestConfig::Load(const IniFile& ini)
{
    // Folder keys are normalised only on reading; Save writes them back with '/'.
    RezSubDir = FolderSetting(ini.ReadString(Options, "RezSubDir", ""));
    TemplateSubDir = FolderSetting(ini.ReadString(Options, "TemplateSubDir", "Template"));
    TemplateWithPictureSubDir =
        FolderSetting(ini.ReadString(Options, "TemplateWithPictureSubDir", "Template\\с рисунками испытаний"));
    MainFormName = ini.ReadString(Options, "MainFormName", "");
    HelpDoc = ini.ReadString(Options, "HelpDoc", "");
    HelpPdf = ini.ReadString(Options, "HelpPdf", "");
    ShowAboutFormOnStart = ini.ReadBool(Options, "ShowAboutFormOnStart", false);
    ReportWithPicture = ini.ReadBool(Options, "ReportWithPicture", false);
    SeriesReportWithPicture = ini.ReadBool(Options, "SeriesReportWithPicture", false);
    TestType = ini.ReadInteger(Options, "TestType", -1);
    DriveType = ini.ReadInteger(Options, "DriveType", -1);
    // Speed stays plain text. The FloatText members below take only their texts here, so their
    // Valid and Value keep what they held until something parses them.
    Speed = ini.ReadString(Options, "Speed", "1");
    WorkSpeed.Text = ini.ReadString(Options, "WorkSpeed", "1");
    GrDist.Text = ini.ReadString(Options, "GrDist", "");
    SavePeriod = ini.ReadInteger(Options, "SavePeriod", 100);
    DeviceCountPeriod = ini.ReadInteger(Options, "DeviceCountPeriod", 100);
    Reversor = ini.ReadBool(Options, "Reversor", false);
    Zone = ini.ReadInteger(Options, "Zone", -1);
    BeforeSpeed.Text = ini.ReadString(Options, "BeforeSpeed", "1");
    BeforePower.Text = ini.ReadString(Options, "BeforePower", "1");
    BeforeStop = ini.ReadInteger(Options, "BeforeStop", 0);
    ChartView = ini.ReadInteger(Options, "ChartView", -1);
    BackPowerSpeed.Text = ini.ReadString(Options, "BackPowerSpeed", "0");
    BackPowerLim.Text = ini.ReadString(Options, "BackPowerLim", "0");
    AutoReturn = ini.ReadInteger(Options, "AutoReturn", 0);
    NullSpeedTimeForStop.Text = ini.ReadString(Options, "NullSpeedTimeForStop", "1");
    StopTimeCycle.Text = ini.ReadString(Options, "StopTimeCycle", "1000");
    CloseQuery = ini.ReadBool(Options, "CloseQuery", false);
    WriteIdenticalTp = ini.ReadBool(Options, "WriteIdenticalTp", true);
    GroupByProdDate = ini.ReadBool(Options, "GroupByProdDate", false);
    GroupByTestTypeAndSeries = ini.ReadBool(Options, "GroupByTestTypeAndSeries", false);
    ShowGrDist = ini.ReadBool(Options, "ShowGrDist", false);

    // An empty stored name, or a missing key, gives the built-in name.
    if (MainFormName.empty())
        MainFormName = DefaultMainFormName();
    // Grouping by test type and series starts off at every program start.
    GroupByTestTypeAndSeries = false;
}

void TestConfig::Save(IniFile& ini) const
{
    // Writes every key Load reads, in the same order. The FloatText members are written as their
    // texts, whether or not they parsed.
    ini.WriteString(Options, "RezSubDir", RezSubDir);
    ini.WriteString(Options, "TemplateSubDir", TemplateSubDir);
    ini.WriteString(Options, "TemplateWithPictureSubDir", TemplateWithPictureSubDir);
    ini.WriteString(Options, "MainFormName", MainFormName);
    ini.WriteString(Options, "HelpDoc", HelpDoc);
    ini.WriteString(Options, "HelpPdf", HelpPdf);
    ini.WriteBool(Options, "ShowAboutFormOnStart", ShowAboutFormOnStart);
    ini.WriteBool(Options, "ReportWithPicture", ReportWithPicture);
    ini.WriteBool(Options, "SeriesReportWithPicture", SeriesReportWithPicture);
    ini.WriteInteger(Options, "TestType", TestType);
    ini.WriteInteger(Options, "DriveType", DriveType);
    ini.WriteString(Options, "Speed", Speed);
    ini.WriteString(Options, "WorkSpeed", WorkSpeed.Text);
    ini.WriteString(Options, "GrDist", GrDist.Text);
    ini.WriteInteger(Options, "SavePeriod", SavePeriod);
    ini.WriteInteger(Options, "DeviceCountPeriod", DeviceCountPeriod);
    ini.WriteBool(Options, "Reversor", Reversor);
    ini.WriteInteger(Options, "Zone", Zone);
    ini.WriteString(Options, "BeforeSpeed", BeforeSpeed.Text);
    ini.WriteString(Options, "BeforePower", BeforePower.Text);
    ini.WriteInteger(Options, "BeforeStop", BeforeStop);
    ini.WriteInteger(Options, "ChartView", ChartView);
    ini.WriteString(Options, "BackPowerSpeed", BackPowerSpeed.Text);
    ini.WriteString(Options, "BackPowerLim", BackPowerLim.Text);
    ini.WriteInteger(Options, "AutoReturn", AutoReturn);
    ini.WriteString(Options, "NullSpeedTimeForStop", NullSpeedTimeForStop.Text);
    ini.WriteString(Options, "StopTimeCycle", StopTimeCycle.Text);
    ini.WriteBool(Options, "CloseQuery", CloseQuery);
    ini.WriteBool(Options, "WriteIdenticalTp", WriteIdenticalTp);
    ini.WriteBool(Options, "GroupByProdDate", GroupByProdDate);
    ini.WriteBool(Options, "GroupByTestTypeAndSeries", GroupByTestTypeAndSeries);
    ini.WriteBool(Options, "ShowGrDist", ShowGrDist);
}

// Missing keys give empty texts here, unlike the "1" defaults in Load. A null ini leaves every
// member untouched.
void TestConfig::LoadTestParams(const IniFile* ini, const std::string& section)
{
    if (!ini)
        return;
    WorkSpeed.Text = ini->ReadString(section, "WorkSpeed", "");
    GrDist.Text = ini->ReadString(section, "GrDist", "");
    Reversor = ini->ReadBool(section, "Reversor", false);
    BeforeSpeed.Text = ini->ReadString(section, "BeforeSpeed", "");
    BeforePower.Text = ini->ReadString(section, "BeforePower", "");
    BeforeStop = ini->ReadInteger(section, "BeforeStop", 0);
}

void TestConfig::SaveTestParams(IniFile* ini, const std::string& section) const
{
    if (!ini)
        return;
    ini->WriteString(section, "WorkSpeed", WorkSpeed.Text);
    ini->WriteString(section, "GrDist", GrDist.Text);
    ini->WriteBool(section, "Reversor", Reversor);
    ini->WriteString(section, "BeforeSpeed", BeforeSpeed.Text);
    ini->WriteString(section, "BeforePower", BeforePower.Text);
    ini->WriteInteger(section, "BeforeStop", BeforeStop);
}

void TestConfig::LoadReturnParams(const IniFile* ini, const std::string& section)
{
    if (!ini)
        return;
    // Return parameters fall back to "0", as they do in Load.
    BackPowerSpeed.Text = ini->ReadString(section, "BackPowerSpeed", "0");
    BackPowerLim.Text = ini->ReadString(section, "BackPowerLim", "0");
    AutoReturn = ini->ReadInteger(section, "AutoReturn", 0);
}

void TestConfig::SaveReturnParams(IniFile* ini, const std::string& section) const
{
    if (!ini)
        return;
    ini->WriteString(section, "BackPowerSpeed", BackPowerSpeed.Text);
    ini->WriteString(section, "BackPowerLim", BackPowerLim.Text);
    ini->WriteInteger(section, "AutoReturn", AutoReturn);
}

void TestConfig::ApplyTypeParams(const IniFile* ini, const UserTestTypeList& types)
{
    const UserTestType3* type = types.Current();
    if (!type)
        return;
    // A fresh TestConfig receives the stored keys, so only the listed members are copied over this
    // object and the rest of it is kept.
    TestConfig stored;
    CNumConverter converter;
    // For a type without a name the loaders get a null ini and read nothing, so the texts taken
    // are stored's own initial ones.
    const IniFile* source = type->Name.empty() ? nullptr : ini;
    // Each group is copied only when its action says stored values are used. TakeText parses each
    // text, so a text that does not parse leaves Valid false and Value 0.
    if (ParamsActionUsesStoredValues(type->TestParamsAction)) {
        stored.LoadTestParams(source, TestParamsPrefix + type->Name);
        TakeText(WorkSpeed, stored.WorkSpeed.Text, converter);
        TakeText(GrDist, stored.GrDist.Text, converter);
        Reversor = stored.Reversor;
        TakeText(BeforeSpeed, stored.BeforeSpeed.Text, converter);
        TakeText(BeforePower, stored.BeforePower.Text, converter);
        BeforeStop = stored.BeforeStop;
    }
    if (ParamsActionUsesStoredValues(type->ReturnParamsAction)) {
        stored.LoadReturnParams(source, ReturnParamsPrefix + type->Name);
        TakeText(BackPowerSpeed, stored.BackPowerSpeed.Text, converter);
        TakeText(BackPowerLim, stored.BackPowerLim.Text, converter);
        AutoReturn = stored.AutoReturn;
    }
}

void TestConfig::SaveTypeParams(IniFile* ini, const UserTestTypeList& types, bool saveConstants) const
{
    const UserTestType3* type = types.Current();
    // Nothing is written without an ini, a current type and a type name, so an unnamed type never
    // gets a section named by the prefix alone.
    if (!ini || !type || type->Name.empty())
        return;
    if (ParamsActionSavesValues(type->TestParamsAction, saveConstants))
        SaveTestParams(ini, TestParamsPrefix + type->Name);
    if (ParamsActionSavesValues(type->ReturnParamsAction, saveConstants))
        SaveReturnParams(ini, ReturnParamsPrefix + type->Name);
}

void TestConfig::ParseNullSpeedTimeForStop()
{
    long double value = 0;
    bool parsed = CNumConverter().TextToFloat(NullSpeedTimeForStop.Text, value);
    // Any text that fails to parse or lies outside 0..600 gives 1, and Valid is then always true:
    // "700" reads as 1, "30" as 30.
    NullSpeedTimeForStop.Value = parsed && value >= 0 && value <= 600 ? value : 1;
    NullSpeedTimeForStop.Valid = true;
}

bool TestConfig::IsCompressionTest() const
{
    return IsCompressionTestType(TestType);
}

bool TestConfig::IsCompressionWithoutReversor() const
{
    return IsCompressionTest() && !Reversor;
}

int TestConfig::LoadingDirection() const
{
    // Only zones 0 and 1 have a direction; any other zone, such as the default -1, gives 0.
    if (Zone != 0 && Zone != 1)
        return 0;
    // Compression maps zone 0 to 1 and zone 1 to 2, and the reversor swaps them. Tension maps zone
    // 0 to 2 and zone 1 to 1, like compression with the reversor. Other test types give 0.
    if (IsCompressionTest()) {
        if (Reversor)
            return Zone == 0 ? 2 : 1;
        return Zone == 0 ? 1 : 2;
    }
    if (IsTensionTestType(TestType))
        return Zone == 0 ? 2 : 1;
    return 0;
}

int TestConfig::ZoneDirection() const
{
    // Zone 0 gives 2, zone 1 gives 1 and anything else 0, the same mapping as tension in
    // LoadingDirection.
    return Zone == 0 ? 2 : Zone == 1 ? 1 : 0;
}

int TestConfig::StrainCountDirection(int strainMeasMode)
{
    // Only mode 2 counts in direction 1; every other mode gives 0.
    return strainMeasMode == 2 ? 1 : 0;
}

int TestConfig::AdcBits(int channel)
{
    // Casting to unsigned makes a negative channel huge, so only channels 0, 1 and 2 have 17 bits;
    // any other gives 0.
    return static_cast<unsigned>(channel) <= 2 ? 17 : 0;
}

int TestConfig::AdcMaxCode(int channel)
{
    int bits = AdcBits(channel);
    // Bits outside 1..20 give 0, which keeps the shift within an int; 17 bits give 131071.
    return bits >= 1 && bits <= 20 ? (1 << bits) - 1 : 0;
}

bool TestConfig::IsSavePeriodValid(int period) const
{
    if (period <= 0)
        return false;
    // SavePeriod must be a multiple of period and at most 10000: with SavePeriod 100, a period of
    // 25 passes and 30 fails.
    return SavePeriod >= period && SavePeriod <= 10000 && SavePeriod % period == 0;
}
