/*
 * This test round-trips a hand-written configuration stored as Windows-1251 bytes. It writes the
 * bytes to a temporary file, reads them through IniFile, loads them into TestConfig and
 * UserTestTypeList, and applies the current user type's parameters. ApplyTypeParams takes the
 * loaded type list, so it runs after types.Load. The saving half calls the matching Save methods
 * on the same IniFile and writes it out with UpdateFile. Then it reopens the file to check section
 * order, the renumbered type list, the untouched foreign section and UTF-8 output.
 */
#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "foundation/Test_config.h"
#include "foundation/User_test_type_list.h"
#include "platform/Cp1251.h"
#include "support/File_bytes.h"
#include "support/Temp_dir.h"

// A configuration written by hand in Windows-1251, as older installations left it.
TEST(ConfigurationFile, OlderWindows1251ConfigurationLoadsAndSavesBack)
{
    TempDir dir;
    std::string path = dir.File("kestrovale.ini");
    // The bytes on disk are Windows-1251, so the expectations below in UTF-8 pass only if the
    // loader converts the encoding when reading.
    WriteFileBytes(path, Utf8ToCp1251(
        "[Options]\r\n"
        "TemplateWithPictureSubDir=Шаблоны\\с рисунками\r\n"
        "MainFormName=Испытательная машина\r\n"
        "TestType=40\r\n"
        "Zone=0\r\n"
        "SavePeriod=200\r\n"
        "NullSpeedTimeForStop=0,5\r\n"
        "[UserTestTypeList]\r\n"
        "CurrIndex=2\r\n"
        "Count=3\r\n"
        "0=Сталь 3\r\n"
        "2=Резина\r\n"
        "[UserTestType Сталь 3]\r\n"
        "UserTestType=65\r\n"
        "TestParamsAction=1\r\n"
        "ReturnParamsAction=1\r\n"
        "[UserTestType Резина]\r\n"
        "UserTestType=67\r\n"
        "TestParamsAction=2\r\n"
        "TemplateFileName=Резина ГОСТ 270.rtf\r\n"
        "[TestParams Резина]\r\n"
        "WorkSpeed=500\r\n"
        "GrDist=25,4\r\n"
        "[Журнал]\r\n"
        "Последний=ничего\r\n"));

    IniFile ini(path);
    TestConfig cfg;
    cfg.Load(ini);
    cfg.ParseNullSpeedTimeForStop();
    UserTestTypeList types;
    types.Load(ini);
    cfg.ApplyTypeParams(&ini, types);

    // The stored backslash comes back as a forward slash.
    EXPECT_EQ(cfg.TemplateWithPictureSubDir, "Шаблоны/с рисунками");
    // The file has no TemplateSubDir key, so the default is kept.
    EXPECT_EQ(cfg.TemplateSubDir, "Template");
    EXPECT_EQ(cfg.MainFormName, "Испытательная машина");
    EXPECT_EQ(cfg.TestType, 40);
    EXPECT_EQ(cfg.LoadingDirection(), 2);
    EXPECT_TRUE(cfg.IsSavePeriodValid(100));
    // The stored text "0,5" uses a decimal comma and is read as 0.5 only after
    // ParseNullSpeedTimeForStop.
    EXPECT_EQ(cfg.NullSpeedTimeForStop.Value, 0.5L);
    // Count=3 is stored, but only entries 0 and 2 exist, so two types load and the stored
    // CurrIndex of 2 becomes position 1.
    ASSERT_EQ(types.Count(), 2);
    EXPECT_EQ(types.CurrIndex, 1); // stored position 2 is the second type loaded
    const UserTestType3* rubber = types.Current();
    EXPECT_EQ(rubber->Name, "Резина");
    // The type's section stores UserTestType=67, yet the loaded type reports 29.
    EXPECT_EQ(rubber->TestTypeId, 29);
    EXPECT_EQ(rubber->TemplateFileName, "Резина ГОСТ 270.rtf");
    // WorkSpeed and GrDist come from the [TestParams Резина] section because the current type's
    // TestParamsAction is 2. BeforeSpeed is absent from that section and stays empty.
    EXPECT_EQ(cfg.WorkSpeed.Value, 500);
    EXPECT_EQ(cfg.GrDist.Value, 25.4L);
    EXPECT_TRUE(cfg.GrDist.Valid);
    EXPECT_EQ(cfg.BeforeSpeed.Text, "");
    EXPECT_EQ(cfg.BackPowerSpeed.Text, "0"); // return action 0: unchanged

    cfg.Save(ini);
    types.Save(ini);
    cfg.SaveTypeParams(&ini, types, false);
    // Until UpdateFile succeeds, the Save calls have changed only the in-memory IniFile.
    ASSERT_TRUE(ini.UpdateFile());

    IniFile saved(path);
    // The original section order is kept, and the unrelated [Журнал] section survives the load and
    // save untouched.
    EXPECT_EQ(saved.ReadSections(),
              (std::vector<std::string>{"Options", "UserTestTypeList", "UserTestType Сталь 3", "UserTestType Резина",
                                        "TestParams Резина", "Журнал"}));
    // Options now holds 32 keys, against the 7 written by hand, so Save writes more keys than the
    // original file had.
    EXPECT_EQ(saved.ReadSection("Options").size(), 32u);
    EXPECT_EQ(saved.ReadString("Options", "TemplateWithPictureSubDir", ""), "Шаблоны/с рисунками");
    // The list is saved renumbered without the gap: the count becomes 2 and the types sit at
    // positions 0 and 1.
    EXPECT_EQ(saved.ReadSectionValues("UserTestTypeList"),
              (std::vector<std::string>{"CurrIndex=1", "Count=2", "0=Сталь 3", "1=Резина"}));
    EXPECT_EQ(saved.ReadString("TestParams Резина", "GrDist", ""), "25,4"); // constants kept as stored
    EXPECT_EQ(saved.ReadString("Журнал", "Последний", ""), "ничего");
    // The file is written back as UTF-8 even though it was read as Windows-1251.
    EXPECT_TRUE(IsValidUtf8(ReadFileBytes(path)));
}
