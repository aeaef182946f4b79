/*
 * Tests loading and saving the main form's INI configuration, the named ConfigSteps these run in
 * order, and closing the form. A step that throws makes LoadConfig or SaveConfig return false.
 * Steps before it have already taken effect, and later steps and the file on disk stay untouched.
 * Helpers build sensor sections and list the loaded sensor names. Several tests reset the
 * fixture's form between cases so each load starts from a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "foundation/Ini_file.h"
#include "support/Recording_disk_sync.h"
#include "support/Scripted_message_boxes.h"

namespace {

// Builds one [prefixN] section with the given name and nominal value, always on ADC 0, with CRLF
// line ends.
std::string SensorSection(const std::string& prefix, int i, const std::string& name, int nominal = 100)
{
    return "[" + prefix + std::to_string(i) + "]\r\nName=" + name + "\r\nNominalValue=" + std::to_string(nominal) +
           "\r\nAdcNum=0\r\n";
}

// Names in list order, which is where the sorting and duplicate handling become visible.
std::vector<std::string> Names(const ForceSensorList& list)
{
    std::vector<std::string> names;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetAt(static_cast<int>(i))->Name);
    return names;
}

// Throws when no step has the name, so a renamed step fails the test instead of leaving nothing
// replaced.
TFMainKestrovaleMorvane::ConfigStep& Step(std::vector<TFMainKestrovaleMorvane::ConfigStep>& steps,
                                          const std::string& name)
{
    // Found by its name, so that a test can make one step fail.
    const auto it = std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.Name == name; });
    if (it == steps.end())
        throw std::logic_error("no configuration step " + name);
    return *it;
}

}

TEST_F(MainFormTest, SensorCountIsClampedTo100AndMissingSectionsUseTheirNumber)
{
    std::string text = "[Options]\r\nForceSensorCount=150\r\nTensoStrainSensorCount=3\r\nTensoStrainSensor=2\r\n";
    // Sections 0 to 100 give 101 sensors against a stored count of 150; the clamp keeps S000 to
    // S099.
    for (int i = 0; i <= 100; ++i) {
        char name[8];
        // %03d of at most 100 needs five bytes with the terminator, inside the eight-byte buffer.
        std::snprintf(name, sizeof name, "S%03d", i);
        text += SensorSection("ForceSensor", i, name);
    }
    text += SensorSection("TensoStrainSensor", 0, "first") + SensorSection("TensoStrainSensor", 2, "third");
    WriteConfig(text);
    ASSERT_TRUE(Form().LoadConfig());

    const std::vector<std::string> names = Names(Form().ForceSensors);
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.front(), "S000");
    EXPECT_EQ(names.back(), "S099");
    // Section 1 is missing: two sensors, and the stored active index 2 now points past the end.
    EXPECT_EQ(Form().AdcSensors.GetCount(), 2u);
    EXPECT_EQ(Form().AdcSensors.GetActiveIndex(), 2);
    EXPECT_EQ(Form().AdcSensors.GetActiveSensor(), nullptr);
}

TEST_F(MainFormTest, SensorsComeInNameOrderAndADuplicateKeepsTheLowerSection)
{
    // Ordered by their Windows-1251 bytes: digits before letters, Latin before Cyrillic, ё before а.
    WriteConfig("[Options]\r\nForceSensorCount=7\r\n" + SensorSection("ForceSensor", 0, "B2", 1) +
                SensorSection("ForceSensor", 1, "арбуз", 2) + SensorSection("ForceSensor", 2, "B10", 3) +
                SensorSection("ForceSensor", 3, "a", 4) + SensorSection("ForceSensor", 4, "ёж", 5) +
                SensorSection("ForceSensor", 5, "Z", 6) + SensorSection("ForceSensor", 6, "B2", 7));
    ASSERT_TRUE(Form().LoadConfig());
    EXPECT_EQ(Names(Form().ForceSensors), (std::vector<std::string>{"B10", "B2", "Z", "a", "ёж", "арбуз"}));
    // The second B2 (section 6, nominal 7) is dropped, leaving six names, and B2 keeps nominal 1
    // from section 0.
    EXPECT_EQ(Form().ForceSensors.FindByName("B2")->GetNominalValue(), 1);

    ASSERT_TRUE(Form().SaveConfig());
    const IniFile saved(ConfigPath());
    // Saving renumbers the sensors from 0 in sorted order and writes a count of 6.
    EXPECT_EQ(saved.ReadInteger("Options", "ForceSensorCount", -1), 6);
    EXPECT_EQ(saved.ReadString("ForceSensor0", "Name", ""), "B10");
    EXPECT_EQ(saved.ReadString("ForceSensor4", "Name", ""), "ёж");
    EXPECT_EQ(saved.ReadString("ForceSensor5", "Name", ""), "арбуз");
    // The former seventh section stays in the file; the count no longer reaches it.
    EXPECT_EQ(saved.ReadString("ForceSensor6", "Name", ""), "B2");
}

TEST_F(MainFormTest, LoadWithoutTheFileGivesTheDefaults)
{
    // No file is written in this test, so every value is a default.
    ASSERT_TRUE(Form().LoadConfig());
    EXPECT_EQ(Form().PortName, "COM1");
    EXPECT_EQ(Form().BaudRate, 57600);
    EXPECT_EQ(Form().TestConfig.TestType, -1);
    EXPECT_EQ(Form().GetDeviceUpdatePeriod(), 100);
    EXPECT_EQ(Form().TestData.MeasurePeriod, 100);
    EXPECT_FALSE(Form().ServiceSwitches.IsDebug());
}

TEST_F(MainFormTest, TheUserTestTypeDecidesTheTestType)
{
    const std::string options = "[Options]\r\nTestType=14\r\n";
    const std::string types = "[UserTestTypeList]\r\nCurrIndex=0\r\nCount=1\r\n0=Металл\r\n"
                              "[UserTestType Металл]\r\nUserTestType=0\r\n";
    // TestType=14 in Options gives way to the user test type Металл, which gives 8. Without that
    // list the stored 14 does not survive and the type is -1.
    WriteConfig(options + types);
    ASSERT_TRUE(Form().LoadConfig());
    EXPECT_EQ(Form().TestConfig.TestType, 8);

    WriteConfig(options);
    // A new form for the second load, so nothing from the first carries over.
    form.reset();
    ASSERT_TRUE(Form().LoadConfig());
    EXPECT_EQ(Form().TestConfig.TestType, -1);
}

TEST_F(MainFormTest, TheCharacteristicsDriveTypeWinsAndOnlyAnAllowedTypeGetsADrive)
{
    // Options says 0 and SpeedChar says 1; the SpeedChar value is the one taken.
    WriteConfig("[Options]\r\nDriveType=0\r\n[SpeedChar]\r\nDriveType=1\r\n");
    ASSERT_TRUE(Form().LoadConfig());
    EXPECT_EQ(Form().TestConfig.DriveType, 1);
    // The machine allows drive type 0 alone: the crosshead gets the null drive.
    EXPECT_FALSE(Form().Traverse.IsAnalogDrive());

    // Reversed: SpeedChar 0 wins over Options 3, and type 0 gets the analog drive.
    WriteConfig("[Options]\r\nDriveType=3\r\n[SpeedChar]\r\nDriveType=0\r\n");
    form.reset();
    ASSERT_TRUE(Form().LoadConfig());
    EXPECT_EQ(Form().TestConfig.DriveType, 0);
    EXPECT_TRUE(Form().Traverse.IsAnalogDrive());
}

TEST_F(MainFormTest, StopDelayIsTheStoredTextWhenItIsANumberUpTo600Seconds)
{
    struct Case {
        const char* text;
        long double seconds;
    };
    // Numbers from 0 to 600, including a decimal comma, are taken as stored. 601, a negative
    // value, non-numeric text and empty text fall back to 1 second.
    const Case cases[] = {{"5", 5}, {"0", 0}, {"600", 600}, {"0,5", 0.5L}, {"601", 1}, {"-1", 1}, {"abc", 1}, {"", 1}};
    for (const Case& c : cases) {
        WriteConfig(std::string("[Options]\r\nNullSpeedTimeForStop=") + c.text + "\r\n");
        form.reset();
        ASSERT_TRUE(Form().LoadConfig()) << c.text;
        EXPECT_EQ(Form().TestConfig.NullSpeedTimeForStop.Value, c.seconds) << c.text;
    }
}

TEST_F(MainFormTest, LoadRaisesExactlyTheAreasTheWorkThreadTakesFromTheConfiguration)
{
    // Set before loading to show that a load clears the grip length.
    Form().TestData.ClampLengthSet = true;
    ASSERT_TRUE(Form().LoadConfig());
    std::vector<int> raised;
    for (int i = 0; i < ChangedAreaCount; ++i)
        if (Form().ChangedFlags[i])
            raised.push_back(i);
    // The exact set of raised indices, so any area added to or dropped from the load changes this
    // list.
    EXPECT_EQ(raised, (std::vector<int>{3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14}));
    EXPECT_FALSE(Form().TestData.ClampLengthSet);
}

TEST_F(MainFormTest, LoadAsksForTheUpdatePeriodOnlyWhenTheUnitCanTakeItAndHasAnother)
{
    struct Case {
        bool configRead;
        int unitType;
        int unitPeriod;  // 0: not read
        int wanted;
        bool raised;
    };
    // Only a type 3 unit with its configuration read is asked. Its 100 against a wanted 20 asks,
    // its 20 matches and 60 is never asked for. An unread configuration or a type 1 unit never
    // asks, and an unread period (0) on a type 3 unit asks.
    const Case cases[] = {
        {true, 3, 100, 20, true},  {true, 3, 20, 20, false}, {true, 3, 100, 60, false},
        {false, 3, 100, 20, false}, {true, 1, 0, 20, false},  {true, 3, 0, 20, true},
    };
    for (const Case& c : cases) {
        WriteConfig("[Options]\r\nDeviceCountPeriod=" + std::to_string(c.wanted) + "\r\n");
        form.reset();
        Form().DeviceConfigRead = c.configRead;
        Form().Corvel.Set(c.unitType, 0, 40);
        Form().UpdatePeriodKnown = c.unitPeriod != 0;
        Form().UpdatePeriod = c.unitPeriod;
        ASSERT_TRUE(Form().LoadConfig());
        EXPECT_EQ(Form().ChangedFlags[ChangedDeviceCountPeriod], c.raised)
            << c.configRead << " " << c.unitType << " " << c.unitPeriod << " " << c.wanted;
    }
}

TEST_F(MainFormTest, LoadSetsUpTheRoundingTheSimulatedEncoderAndTheSpeedRange)
{
    WriteConfig(std::string(AnalogDriveConfig()) + "[Options]\r\nForceSensor=0\r\nForceSensorCount=1\r\n" +
                SensorSection("ForceSensor", 0, "F", 10000) + "[ElongParams]\r\nEncoderNum=1\r\nElongK=10\r\n");
    ASSERT_TRUE(Form().LoadConfig());
    EXPECT_EQ(Form().Rounding.ForceDecimals(1), 0);
    EXPECT_EQ(Form().Simulator.Elong.EncoderNum, 1);
    EXPECT_TRUE(Form().Simulator.Elong.ElongKValid);
    EXPECT_EQ(Form().CurrentSpeedRange.Name, "R");
    // The speed combo lists the current range's speeds: four items, the last 100, with 10 shown.
    EXPECT_EQ(view.Text("cmSpeed"), "10");
    ASSERT_EQ(view.Controls["cmSpeed"].Items.Count(), 4);
    EXPECT_EQ(view.Controls["cmSpeed"].Items[3], "100");
}

TEST_F(MainFormTest, AnExceptionInALoadStepKeepsWhatWasLoadedAndSkipsTheRest)
{
    WriteConfig("[COM-порт]\r\nCOM-порт=COM7\r\n[Options]\r\nForceSensor=0\r\nForceSensorCount=1\r\n" +
                SensorSection("ForceSensor", 0, "new"));
    ForceSensor before;
    before.Name = "before";
    Form().ForceSensors.Insert(before);
    // Scale runs after the port step and before the force sensor step, as the checks below show.
    Step(Form().ConfigSteps, "Scale").Load = [](IniFile&) { throw std::runtime_error("damaged"); };

    EXPECT_FALSE(Form().LoadConfig());
    EXPECT_EQ(Form().PortName, "COM7");  // loaded before the failing step
    EXPECT_EQ(Names(Form().ForceSensors), std::vector<std::string>{"before"});  // after it: untouched
    EXPECT_FALSE(Form().ChangedFlags[ChangedPort]);  // the preparation did not run
}

TEST_F(MainFormTest, AnExceptionInASaveStepLeavesTheFileAsItWas)
{
    WriteConfig("[COM-порт]\r\nCOM-порт=COM7\r\n");
    ASSERT_TRUE(Form().LoadConfig());
    const std::string before = ReadConfigFile();
    Form().PortName = "COM9";
    // The failure comes after the port step has put COM9 into Config, so the file is kept while
    // memory has changed.
    Step(Form().ConfigSteps, "ForceSensor").Save = [](IniFile&) { throw std::runtime_error("no memory"); };

    EXPECT_FALSE(Form().SaveConfig());
    EXPECT_EQ(ReadConfigFile(), before);
    // The steps before the failing one changed the configuration in memory.
    EXPECT_EQ(Form().Config.ReadString("COM-порт", "COM-порт", ""), "COM9");
}

TEST_F(MainFormTest, SaveWritesTheSectionsInTheirOrder)
{
    ASSERT_TRUE(Form().LoadConfig());
    Form().ReportParams.MachName = "Машина 1";
    ASSERT_TRUE(Form().SaveConfig());
    const std::vector<std::string> sections = IniFile(ConfigPath()).ReadSections();
    const std::vector<std::string> order = {"COM-порт", "Speed", "SpeedRange", "Options", "Scale", "SpeedChar",
                                            "SpeedCharCodeList", "ImpulseSpeedCharCodeList", "ElongParams",
                                            "StrainParams", "Deceleration", "AvList", "UserTestTypeList",
                                            "TestEndConditionsParams", "CycleTestParams", "SpeedTestParams",
                                            "PositionParams", "DiscrInputFunc", "Описание. Заключение", "ReportParams"};
    // ReadSections gives the file's order; each listed section must exist and sit no earlier than
    // the one before.
    size_t last = 0;
    for (const std::string& section : order) {
        const auto it = std::find(sections.begin(), sections.end(), section);
        ASSERT_NE(it, sections.end()) << section;
        const size_t at = static_cast<size_t>(it - sections.begin());
        EXPECT_GE(at, last) << section;
        last = at;
    }
    EXPECT_EQ(IniFile(ConfigPath()).ReadString("ReportParams", "MachName", ""), "Машина 1");
}

TEST_F(MainFormTest, ProcedureSectionsOfTestTypesThisBuildLacksAreReadButNeverRewritten)
{
    // No user test type of this build runs these procedures: their stored sections stay as they are.
    const std::string sections = "[CreepTensionTestParams]\r\nMaxSpeed=7\r\nOwnKey=kept\r\n"
                                 "[ComprGost17053_1TestParams]\r\nOwnKey=kept\r\n";
    WriteConfig(sections);
    ASSERT_TRUE(Form().LoadConfig());
    ASSERT_TRUE(Form().SaveConfig());
    const IniFile saved(ConfigPath());
    EXPECT_EQ(saved.ReadSection("CreepTensionTestParams"), (std::vector<std::string>{"MaxSpeed", "OwnKey"}));
    EXPECT_EQ(saved.ReadString("ComprGost17053_1TestParams", "OwnKey", ""), "kept");
    // Saving creates no combined section for them either.
    EXPECT_FALSE(saved.SectionExists("CreepComprGost17053_1TestParams"));
}

TEST_F(MainFormTest, SaveConfigOrWarnNamesTheBackupCommandWhenTheFileCannotBeWritten)
{
    Form();
    // A folder where the file should be: the new file cannot replace it.
    std::filesystem::create_directory(ConfigPath());
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка",
                     "При сохранении настроек программы в файле конфигурации произошла ошибка.\r\n\r\n"
                     "Чтобы создать резервную копию файла конфигурации с текущими настройками программы, \r\n"
                     "выберите в меню \"Файл\" пункт \"Сохранить настройки как...\".");
    EXPECT_FALSE(Form().SaveConfigOrWarn());
}

TEST_F(MainFormTest, AFolderSyncFailingAfterTheRenameStillSavesTheConfiguration)
{
    ASSERT_TRUE(Form().LoadConfig());
    // A file system that cannot sync folders, and a failing disk.
    for (const int error : {EINVAL, EIO}) {
        SCOPED_TRACE(error);
        // A different name each round shows that every save reaches the file.
        const std::string name = "Машина " + std::to_string(error);
        Form().ReportParams.MachName = name;
        RecordingDiskSync disk;
        disk.FailFolderSyncs(error);
        ScriptedMessageBoxes boxes;
        EXPECT_TRUE(Form().SaveConfigOrWarn());
        // The folder sync is recorded on the config file's parent folder, so it was attempted even
        // though it failed.
        const std::vector<RecordingDiskSync::Synced> syncs = disk.Syncs();
        const RecordingDiskSync::Synced folder{
            DiskSyncKind::Folder, RecordingDiskSync::SystemPath(std::filesystem::path(ConfigPath()).parent_path().string())};
        EXPECT_NE(std::find(syncs.begin(), syncs.end(), folder), syncs.end());
        EXPECT_EQ(IniFile(ConfigPath()).ReadString("ReportParams", "MachName", ""), name);
    }
}

TEST_F(MainFormTest, ClosingIsRefusedWhileAnythingRuns)
{
    // Each of these run states refuses closing with the same message.
    for (uint32_t state : {1u, 4u, 6u, 8u}) {
        Form().TestData.RunState = state;
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Сейчас нельзя выйти из программы: проводится испытание");
        bool canClose = true;
        Form().FormCloseQuery(canClose);
        EXPECT_FALSE(canClose) << state;
    }
}

TEST_F(MainFormTest, ClosingSavesTheConfigurationAndAsksOnlyWhenTheOptionSaysSo)
{
    WriteConfig("[Options]\r\nCloseQuery=1\r\n");
    ASSERT_TRUE(Form().LoadConfig());
    Form().PortName = "COM5";
    {
        ScriptedMessageBoxes boxes;
        // Answering No keeps the form open and the file still has no port key, so the question
        // comes before the save.
        boxes.ExpectText("Внимание", "Вы действительно хотите выйти из программы?", IDNO);
        bool canClose = true;
        Form().FormCloseQuery(canClose);
        EXPECT_FALSE(canClose);
        EXPECT_EQ(IniFile(ConfigPath()).ReadString("COM-порт", "COM-порт", ""), "");
    }
    {
        ScriptedMessageBoxes boxes;
        // Yes lets the form close, and the save writes COM5.
        boxes.Expect("Внимание", IDYES);
        bool canClose = false;
        Form().FormCloseQuery(canClose);
        EXPECT_TRUE(canClose);
        EXPECT_EQ(IniFile(ConfigPath()).ReadString("COM-порт", "COM-порт", ""), "COM5");
    }
    // With CloseQuery off no box is scripted, and closing is allowed.
    Form().TestConfig.CloseQuery = false;
    ScriptedMessageBoxes none;
    bool canClose = false;
    Form().FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
}

TEST_F(MainFormTest, AFailedSaveAtClosingAsksWhetherToLeaveWithoutTheSettings)
{
    Form();
    std::filesystem::create_directory(ConfigPath());
    const std::string question =
        "При сохранении настроек программы в файле конфигурации произошла ошибка.\r\n"
        "Вы действительно хотите выйти из программы без сохранения настроек?\r\n\r\n"
        "Чтобы создать резервную копию файла конфигурации с текущими настройками программы, \r\n"
        "нажмите кнопку \"Нет\" и выберите в меню \"Файл\" пункт \"Сохранить настройки как...\".";
    for (int answer : {IDNO, IDYES}) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", question, answer);
        // canClose starts opposite to the expected result, so the call must set it either way.
        bool canClose = answer == IDNO;
        Form().FormCloseQuery(canClose);
        EXPECT_EQ(canClose, answer == IDYES);
    }
}
