/*
 * Exercises TestConfig, the options record that Load reads from and Save writes to the [Options]
 * section of an IniFile. The first tests cover the defaults used for missing keys,
 * case-insensitive key matching, the exact key order Save writes, and round-trips of the per-type
 * TestParams and ReturnParams sections. The query tests build a TestConfig directly and check the
 * direction, ADC, save-period and stop-time rules as tables of cases. The TypeParamsTest fixture
 * adds a UserTestTypeList. The actions and name of its current entry decide which stored sections
 * ApplyTypeParams reads and SaveTypeParams writes.
 */
#include "foundation/Test_config.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "support/File_bytes.h"
#include "support/Temp_ini_test.h"

namespace {

// Ids used as one tension type and one compression type; LoadingDirection first asserts the
// library classifies them so before relying on its table.
constexpr int TensionType = 8;      // "Растяжение"
constexpr int CompressionType = 9;  // "Сжатие"

// Each test gets the path and IniWith helper inherited from TempIniTest; this class adds nothing
// of its own.
class TestConfigTest : public TempIniTest {};

}

// With no option keys present, Load must give each member its read default: -1 for the selectors,
// 100 for both periods, WriteIdenticalTp on, and empty GrDist text while the speed texts default
// to "1".
TEST_F(TestConfigTest, FileWithoutOptionsGivesReadDefaults)
{
    IniFile ini(path);
    TestConfig cfg;
    cfg.Load(ini);
    EXPECT_EQ(cfg.TemplateSubDir, "Template");
    EXPECT_EQ(cfg.TemplateWithPictureSubDir, "Template/с рисунками испытаний");
    EXPECT_EQ(cfg.TestType, -1);
    EXPECT_EQ(cfg.DriveType, -1);
    EXPECT_EQ(cfg.Zone, -1);
    EXPECT_EQ(cfg.ChartView, -1);
    EXPECT_EQ(cfg.SavePeriod, 100);
    EXPECT_EQ(cfg.DeviceCountPeriod, 100);
    EXPECT_TRUE(cfg.WriteIdenticalTp);
    EXPECT_EQ(cfg.StopTimeCycle.Text, "1000");
    EXPECT_EQ(cfg.NullSpeedTimeForStop.Text, "1");
    EXPECT_EQ(cfg.Speed, "1");
    EXPECT_EQ(cfg.WorkSpeed.Text, "1");
    EXPECT_EQ(cfg.BeforeSpeed.Text, "1");
    EXPECT_EQ(cfg.BeforePower.Text, "1");
    EXPECT_EQ(cfg.BackPowerSpeed.Text, "0");
    EXPECT_EQ(cfg.BackPowerLim.Text, "0");
    EXPECT_EQ(cfg.GrDist.Text, "");
    EXPECT_EQ(cfg.MainFormName, TestConfig::DefaultMainFormName());
}

// The section and key names differ in case from those Save writes ([OPTIONS], testtype) and still
// match. Backslashes in RezSubDir come back as forward slashes. Run-time members that are not
// stored in the file, and the parsed Value parts, keep what they held before Load.
TEST_F(TestConfigTest, LoadReadsKeysRegardlessOfCaseAndKeepsRunTimeMembers)
{
    // CRLF line ends, as a file read from disk would have them; the decimal comma in WorkSpeed is
    // kept verbatim as text.
    IniFile ini = IniWith("[OPTIONS]\r\n"
                          "testtype=45\r\nZone=1\r\nReversor=1\r\nSavePeriod=200\r\n"
                          "WorkSpeed=12,5\r\nMainFormName=Машина\r\nRezSubDir=Данные\\2024\r\n"
                          "WriteIdenticalTp=0\r\nShowGrDist=1\r\n");
    TestConfig cfg;
    // Run-time state is set before loading to prove that Load leaves it untouched.
    cfg.ReturnTarget = 42;
    cfg.IsContinuation = true;
    cfg.WorkSpeed.Value = 3;
    cfg.Load(ini);
    EXPECT_EQ(cfg.TestType, 45);
    EXPECT_EQ(cfg.Zone, 1);
    EXPECT_TRUE(cfg.Reversor);
    EXPECT_EQ(cfg.SavePeriod, 200);
    EXPECT_EQ(cfg.WorkSpeed.Text, "12,5");
    EXPECT_EQ(cfg.WorkSpeed.Value, 3); // texts only; parsing belongs to the editors
    EXPECT_EQ(cfg.MainFormName, "Машина");
    EXPECT_EQ(cfg.RezSubDir, "Данные/2024");
    EXPECT_FALSE(cfg.WriteIdenticalTp);
    EXPECT_TRUE(cfg.ShowGrDist);
    EXPECT_EQ(cfg.ReturnTarget, 42);
    EXPECT_TRUE(cfg.IsContinuation);
}

// Even with the key set to 1 in the file, Load starts grouping off, and Save then writes 0, so a
// stored 1 does not survive one load/save cycle.
TEST_F(TestConfigTest, GroupingByTestTypeAndSeriesStartsOff)
{
    IniFile ini = IniWith("[Options]\nGroupByTestTypeAndSeries=1\n");
    TestConfig cfg;
    cfg.Load(ini);
    EXPECT_FALSE(cfg.GroupByTestTypeAndSeries);
    cfg.Save(ini);
    EXPECT_EQ(ini.ReadString("Options", "GroupByTestTypeAndSeries", ""), "0");
}

// Save emits the whole key set in a fixed order under [Options], with booleans as 0/1, CRLF line
// ends and a trailing blank line. The members changed here (TestType 9, Reversor, GrDist) appear
// in place, and the rest keep their defaults. Adding or reordering a member changes this expected
// file.
TEST_F(TestConfigTest, SaveWritesEveryKeyInOrder)
{
    IniFile ini(path);
    TestConfig cfg;
    cfg.Load(ini);
    cfg.TestType = 9;
    cfg.Reversor = true;
    cfg.GrDist.Text = "50,0";
    cfg.Save(ini);
    // Save changes only the in-memory IniFile; UpdateFile writes it to path and must succeed
    // before the bytes are compared.
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadFileBytes(path),
              "[Options]\r\n"
              "RezSubDir=\r\n"
              "TemplateSubDir=Template\r\n"
              "TemplateWithPictureSubDir=Template/с рисунками испытаний\r\n"
              "MainFormName=" + std::string(TestConfig::DefaultMainFormName()) + "\r\n"
              "HelpDoc=\r\n"
              "HelpPdf=\r\n"
              "ShowAboutFormOnStart=0\r\n"
              "ReportWithPicture=0\r\n"
              "SeriesReportWithPicture=0\r\n"
              "TestType=9\r\n"
              "DriveType=-1\r\n"
              "Speed=1\r\n"
              "WorkSpeed=1\r\n"
              "GrDist=50,0\r\n"
              "SavePeriod=100\r\n"
              "DeviceCountPeriod=100\r\n"
              "Reversor=1\r\n"
              "Zone=-1\r\n"
              "BeforeSpeed=1\r\n"
              "BeforePower=1\r\n"
              "BeforeStop=0\r\n"
              "ChartView=-1\r\n"
              "BackPowerSpeed=0\r\n"
              "BackPowerLim=0\r\n"
              "AutoReturn=0\r\n"
              "NullSpeedTimeForStop=1\r\n"
              "StopTimeCycle=1000\r\n"
              "CloseQuery=0\r\n"
              "WriteIdenticalTp=1\r\n"
              "GroupByProdDate=0\r\n"
              "GroupByTestTypeAndSeries=0\r\n"
              "ShowGrDist=0\r\n"
              "\r\n");
}

// Test and return parameters go into two separately named sections, each with its own fixed key
// list. Loading matches section names regardless of case, including the Cyrillic part. With a null
// ini, loads leave members unchanged and saves write nothing, while a section that is absent loads
// the read defaults.
TEST_F(TestConfigTest, PerTypeSectionsRoundTripAndNeedAnIniObject)
{
    IniFile ini(path);
    TestConfig cfg;
    cfg.WorkSpeed.Text = "5";
    cfg.GrDist.Text = "80";
    cfg.Reversor = true;
    cfg.BeforeSpeed.Text = "2";
    cfg.BeforePower.Text = "10";
    cfg.BeforeStop = 1;
    cfg.BackPowerSpeed.Text = "20";
    cfg.BackPowerLim.Text = "5";
    cfg.AutoReturn = 1;
    // The section names follow the same "TestParams <type name>" pattern that the TypeParamsTest
    // files use for the type "Сталь".
    cfg.SaveTestParams(&ini, "TestParams Сталь");
    cfg.SaveReturnParams(&ini, "ReturnParams Сталь");
    EXPECT_EQ(ini.ReadSection("TestParams Сталь"),
              (std::vector<std::string>{"WorkSpeed", "GrDist", "Reversor", "BeforeSpeed", "BeforePower", "BeforeStop"}));
    EXPECT_EQ(ini.ReadSection("ReturnParams Сталь"),
              (std::vector<std::string>{"BackPowerSpeed", "BackPowerLim", "AutoReturn"}));

    TestConfig other;
    // Lower-case section names, to show that the lookup ignores case in Cyrillic letters too.
    other.LoadTestParams(&ini, "testparams сталь");
    other.LoadReturnParams(&ini, "returnparams сталь");
    EXPECT_EQ(other.WorkSpeed.Text, "5");
    EXPECT_EQ(other.GrDist.Text, "80");
    EXPECT_TRUE(other.Reversor);
    EXPECT_EQ(other.BeforeSpeed.Text, "2");
    EXPECT_EQ(other.BeforePower.Text, "10");
    EXPECT_EQ(other.BeforeStop, 1);
    EXPECT_EQ(other.BackPowerSpeed.Text, "20");
    EXPECT_EQ(other.BackPowerLim.Text, "5");
    EXPECT_EQ(other.AutoReturn, 1);

    // A copy, so the null-ini load and the missing-section load can be checked against the values
    // just read.
    TestConfig untouched = other;
    untouched.LoadTestParams(nullptr, "TestParams Сталь");
    untouched.LoadReturnParams(&ini, "ReturnParams Нет");
    EXPECT_EQ(untouched.WorkSpeed.Text, "5");
    EXPECT_EQ(untouched.BackPowerSpeed.Text, "0"); // missing section: read defaults
    other.SaveTestParams(nullptr, "TestParams X");
    other.SaveReturnParams(nullptr, "ReturnParams X");
    // Neither null-ini save may have created a section in ini.
    EXPECT_FALSE(ini.SectionExists("TestParams X"));
}

// LoadingDirection, and Direction which must agree with it, depend on type, reversor and zone. For
// tension the zone alone decides: 0 gives 2 and 1 gives 1. Compression without the reversor flips
// this (0 gives 1, 1 gives 2), and with the reversor it matches tension. A zone outside 0..1, or
// the types -1 and 115, give 0.
TEST(TestConfigQueries, LoadingDirection)
{
    ASSERT_TRUE(IsTensionTestType(TensionType));
    ASSERT_TRUE(IsCompressionTestType(CompressionType));
    struct Case { int testType; bool reversor; int zone; int expected; };
    const Case cases[] = {
        {TensionType, false, 0, 2},     {TensionType, false, 1, 1},
        {TensionType, true, 0, 2},      {TensionType, true, 1, 1},
        {CompressionType, false, 0, 1}, {CompressionType, false, 1, 2},
        {CompressionType, true, 0, 2},  {CompressionType, true, 1, 1},
        {TensionType, false, -1, 0},    {CompressionType, true, 2, 0},
        {-1, false, 0, 0},              {115, false, 1, 0},
    };
    for (const Case& c : cases) {
        TestConfig cfg;
        cfg.TestType = c.testType;
        cfg.Reversor = c.reversor;
        cfg.Zone = c.zone;
        EXPECT_EQ(cfg.LoadingDirection(), c.expected) << c.testType << " " << c.reversor << " " << c.zone;
        EXPECT_EQ(cfg.Direction(), c.expected);
    }
}

// IsCompressionWithoutReversor needs both a compression type and Reversor off; IsCompressionTest
// stays true when the reversor is on.
TEST(TestConfigQueries, CompressionWithoutReversor)
{
    TestConfig cfg;
    cfg.TestType = CompressionType;
    EXPECT_TRUE(cfg.IsCompressionWithoutReversor());
    cfg.Reversor = true;
    EXPECT_TRUE(cfg.IsCompressionTest());
    EXPECT_FALSE(cfg.IsCompressionWithoutReversor());
    cfg.TestType = TensionType;
    cfg.Reversor = false;
    EXPECT_FALSE(cfg.IsCompressionWithoutReversor());
}

// ZoneDirection maps zone 0 to 2 and zone 1 to 1, like the tension rows of LoadingDirection, and
// any other zone to 0. StrainCountDirection turns 2 into 1, and both 1 and 0 into 0.
TEST(TestConfigQueries, ZoneAndStrainDirections)
{
    struct Case { int zone; int expected; };
    for (Case c : {Case{0, 2}, Case{1, 1}, Case{-1, 0}, Case{2, 0}}) {
        TestConfig cfg;
        cfg.Zone = c.zone;
        EXPECT_EQ(cfg.ZoneDirection(), c.expected) << c.zone;
    }
    EXPECT_EQ(TestConfig::StrainCountDirection(2), 1);
    EXPECT_EQ(TestConfig::StrainCountDirection(1), 0);
    EXPECT_EQ(TestConfig::StrainCountDirection(0), 0);
}

// Channels 0 to 2 report 17 bits and a maximum code of 131071, which is 2^17 - 1; channel 3 and
// channel -1 report 0 for both.
TEST(TestConfigQueries, AdcResolutionOfChannels)
{
    struct Case { int channel; int bits; int maxCode; };
    const Case cases[] = {{0, 17, 131071}, {1, 17, 131071}, {2, 17, 131071}, {3, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TestConfig::AdcBits(c.channel), c.bits) << c.channel;
        EXPECT_EQ(TestConfig::AdcMaxCode(c.channel), c.maxCode) << c.channel;
    }
}

// Both values must be positive and the save period an exact multiple of the period: 100/50 passes,
// 100/40 leaves a remainder, and 100/200 is shorter than the period. 10000/10 is accepted but
// 10010/10 is not, although both divide evenly.
TEST(TestConfigQueries, SavePeriodMustBeAMultipleOfTheUpdatePeriod)
{
    struct Case { int savePeriod; int period; bool expected; };
    const Case cases[] = {
        {100, 100, true}, {100, 40, false}, {100, 200, false}, {100, 50, true},
        {10000, 10, true}, {10010, 10, false}, {100, 0, false}, {100, -10, false}, {0, 10, false},
    };
    for (const Case& c : cases) {
        TestConfig cfg;
        cfg.SavePeriod = c.savePeriod;
        EXPECT_EQ(cfg.IsSavePeriodValid(c.period), c.expected) << c.savePeriod << " / " << c.period;
    }
}

// ParseNullSpeedTimeForStop sets Value from Text and leaves Text as it was. Non-negative numbers
// are taken with either a comma or a point as the decimal mark, so "2,5" gives 2.5. Negative,
// non-numeric and empty texts fall back to 1, and so does "600,5", although "600" is taken.
TEST(TestConfigQueries, NullSpeedTimeForStopFallsBackToOneSecond)
{
    struct Case { const char* text; long double expected; };
    const Case cases[] = {
        {"600", 600}, {"0", 0}, {"2,5", 2.5L}, {"0.5", 0.5L}, {"600,5", 1}, {"-1", 1}, {"abc", 1}, {"", 1},
    };
    for (const Case& c : cases) {
        TestConfig cfg;
        cfg.NullSpeedTimeForStop.Text = c.text;
        // A marker value that no row expects, so a parse that left Value untouched fails.
        cfg.NullSpeedTimeForStop.Value = 77;
        cfg.ParseNullSpeedTimeForStop();
        EXPECT_EQ(cfg.NullSpeedTimeForStop.Value, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(cfg.NullSpeedTimeForStop.Text, c.text);
    }
}

namespace {

// A configuration holding one user test type "Сталь" with the given actions and its stored settings.
class TypeParamsTest : public TestConfigTest {
protected:
    // The list that ApplyTypeParams and SaveTypeParams consult; its CurrIndex picks the type whose
    // name forms the section names.
    UserTestTypeList types;

    // Appends a type with the given actions and makes it current; tests that loop call Clear first
    // so only one entry exists.
    void Select(int testAction, int returnAction, const std::string& name = "Сталь")
    {
        UserTestType3 type;
        type.Name = name;
        type.TestParamsAction = testAction;
        type.ReturnParamsAction = returnAction;
        types.Add(type);
        types.CurrIndex = types.Count() - 1;
    }

    // A config whose per-type members all hold "9"/9/valid or a set flag, unlike any value in the
    // tests' files, so a member left over from the previous type is visible.
    static TestConfig Previous()
    {
        TestConfig cfg;
        for (TestConfig::FloatText* v : {&cfg.WorkSpeed, &cfg.GrDist, &cfg.BeforeSpeed, &cfg.BeforePower,
                                         &cfg.BackPowerSpeed, &cfg.BackPowerLim})
            *v = {"9", 9, true};
        cfg.Reversor = true;
        cfg.BeforeStop = 1;
        cfg.AutoReturn = 1;
        return cfg;
    }
};

// Checks all three parts of a FloatText: the text, the parsed value and the validity flag.
void ExpectValue(const TestConfig::FloatText& v, const char* text, long double value, bool valid)
{
    EXPECT_EQ(v.Text, text);
    EXPECT_EQ(v.Value, value) << text;
    EXPECT_EQ(v.Valid, valid) << text;
}

}

// With both actions set, ApplyTypeParams reads both sections of the current type and parses each
// text. A decimal comma or point is accepted; an empty or non-numeric text gives value 0 with
// Valid false.
TEST_F(TypeParamsTest, StoredSettingsOfTheCurrentTypeAreTakenAndParsed)
{
    IniFile ini = IniWith("[TestParams Сталь]\nWorkSpeed=12,5\nGrDist=50\nReversor=0\n"
                          "BeforeSpeed=2.5\nBeforePower=\nBeforeStop=0\n"
                          "[ReturnParams Сталь]\nBackPowerSpeed=abc\nBackPowerLim=5\nAutoReturn=0\n");
    // Test action 1 and return action 2 both take the stored settings, as ActionsDecideWhatIsTaken
    // shows.
    Select(1, 2);
    TestConfig cfg = Previous();
    cfg.ApplyTypeParams(&ini, types);
    ExpectValue(cfg.WorkSpeed, "12,5", 12.5L, true);
    ExpectValue(cfg.GrDist, "50", 50, true);
    ExpectValue(cfg.BeforeSpeed, "2.5", 2.5L, true);
    ExpectValue(cfg.BeforePower, "", 0, false);      // no value of the previous type survives
    ExpectValue(cfg.BackPowerSpeed, "abc", 0, false);
    ExpectValue(cfg.BackPowerLim, "5", 5, true);
    EXPECT_FALSE(cfg.Reversor);
    EXPECT_EQ(cfg.BeforeStop, 0);
    EXPECT_EQ(cfg.AutoReturn, 0);
}

// A test action of 0 leaves the test members as they were, and 1 or 2 loads them; the return
// action works the same way. Keys absent from a section, here Reversor and AutoReturn, load their
// defaults, so Reversor turns false whenever the test section is taken.
TEST_F(TypeParamsTest, ActionsDecideWhatIsTaken)
{
    IniFile ini = IniWith("[TestParams Сталь]\nWorkSpeed=3\n[ReturnParams Сталь]\nBackPowerSpeed=4\n");
    struct Case { int testAction; int returnAction; bool takesTest; bool takesReturn; };
    const Case cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 2, false, true}, {2, 1, true, true}};
    for (const Case& c : cases) {
        types.Clear();
        Select(c.testAction, c.returnAction);
        TestConfig cfg = Previous();
        cfg.ApplyTypeParams(&ini, types);
        EXPECT_EQ(cfg.WorkSpeed.Text, c.takesTest ? "3" : "9");
        EXPECT_EQ(cfg.Reversor, !c.takesTest);
        EXPECT_EQ(cfg.BackPowerSpeed.Text, c.takesReturn ? "4" : "9");
        EXPECT_EQ(cfg.AutoReturn, c.takesReturn ? 0 : 1);
    }
}

// With no current type nothing changes. With an empty type name or a null ini, the taken members
// are reset to empty invalid texts and cleared flags rather than read. The "[TestParams ]" section
// is ignored, and WorkSpeed becomes empty where Load's default is "1".
TEST_F(TypeParamsTest, WithoutIniNameOrCurrentTypeStoredSettingsAreNotRead)
{
    IniFile ini = IniWith("[TestParams ]\nWorkSpeed=3\n");
    TestConfig none = Previous();
    none.ApplyTypeParams(&ini, types); // no current type: nothing changes
    EXPECT_EQ(none.WorkSpeed.Text, "9");

    Select(1, 1, "");
    TestConfig unnamed = Previous();
    unnamed.ApplyTypeParams(&ini, types);
    ExpectValue(unnamed.WorkSpeed, "", 0, false);
    ExpectValue(unnamed.BackPowerSpeed, "", 0, false);
    EXPECT_FALSE(unnamed.Reversor);
    EXPECT_EQ(unnamed.AutoReturn, 0);

    types.Clear();
    Select(1, 0);
    TestConfig noIni = Previous();
    // Null ini with only the test action set: the test members are reset just as for an empty
    // name.
    noIni.ApplyTypeParams(nullptr, types);
    ExpectValue(noIni.GrDist, "", 0, false);
    EXPECT_EQ(noIni.BeforeStop, 0);
}

// In these cases action 1 saves its section even with saveConstants false, action 2 saves only
// when saveConstants is true, and action 0 saves nothing even with the flag set. An empty type
// name writes no section at all, and a null ini is simply accepted.
TEST_F(TypeParamsTest, SaveFollowsActionsAndTheConstantsFlag)
{
    struct Case { int testAction; int returnAction; bool saveConstants; bool savesTest; bool savesReturn; };
    const Case cases[] = {
        {0, 0, true, false, false}, {1, 0, false, true, false}, {2, 1, false, false, true},
        {2, 2, true, true, true}, {1, 2, false, true, false},
    };
    // One config saved through every case, each time into a new IniFile on path that is never
    // flushed, so sections from one case cannot carry into the next.
    TestConfig cfg = Previous();
    for (const Case& c : cases) {
        IniFile ini(path);
        types.Clear();
        Select(c.testAction, c.returnAction);
        cfg.SaveTypeParams(&ini, types, c.saveConstants);
        EXPECT_EQ(ini.SectionExists("TestParams Сталь"), c.savesTest);
        EXPECT_EQ(ini.SectionExists("ReturnParams Сталь"), c.savesReturn);
    }
    IniFile ini(path);
    types.Clear();
    Select(1, 1, "");
    cfg.SaveTypeParams(&ini, types, true);
    EXPECT_TRUE(ini.ReadSections().empty());
    cfg.SaveTypeParams(nullptr, types, true);
}
