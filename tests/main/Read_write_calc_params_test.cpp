/*
 * Checks how the main form edits calculation parameters through working copies. Before the dialog
 * opens, each named user test type's "CalcParams <name>" section is copied to "CalcParamsCopy
 * <name>" and the config file is written. The dialog then edits those copies and the type list,
 * and OK or Cancel decides what is kept. The fixture holds three types, one without a name, and a
 * ScriptedParamPageDialogs whose editCalcParams callback plays the dialog's edits and answer.
 * Select keeps CurrIndex and TestConfig.TestType in step, and Discard reads BrDiscPntsNum as
 * loaded into UserCalcParams for the current type.
 */
#include <gtest/gtest.h>

#include <string>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"
#include "support/User_test_types.h"

// The calculation parameters of every user test type edited through their working copies.
class ReadWriteCalcParamsTest : public MainFormTest {
protected:
    ReadWriteCalcParamsTest()
    {
        // Сталь and Эталон get stored values 3 and 5, while the third type has an empty name, so
        // no section is written for it. Эталон, with 2 as its last argument, is the type the later
        // tests treat as having constant values.
        TFMainKestrovaleMorvane& f = Form();
        f.Dialogs = &dialogs;
        f.UserTestTypes.Add(UserType("Сталь", 8, 0, 0, 0, 1));
        f.UserTestTypes.Add(UserType("Эталон", 8, 0, 0, 0, 2));
        f.UserTestTypes.Add(UserType("", 8, 0, 0, 0, 1));
        f.Config.WriteString("CalcParams Сталь", "BrDiscPntsNum", "3");
        f.Config.WriteString("CalcParams Эталон", "BrDiscPntsNum", "5");
        Select(0);
    }
    void Select(int index)
    {
        Form().UserTestTypes.CurrIndex = index;
        // Both fields are set together so the form sees one consistent current type.
        Form().TestConfig.TestType = Form().UserTestTypes.CurrentTestTypeId();
    }
    std::string Key(const std::string& section) { return Form().Config.ReadString(section, "BrDiscPntsNum", "-"); }
    int Discard() { return Form().UserCalcParams.GetBrDiscPntsNum(&Form().UserTestTypes); }

    ScriptedParamPageDialogs dialogs;
};

TEST_F(ReadWriteCalcParamsTest, EveryNamedTypeGetsItsCopyOnDiskBeforeTheDialog)
{
    std::string onDisk;
    dialogs.editCalcParams = [&](IniFile& ini, UserTestTypeList& list) {
        // Read inside the callback, so this is the file as it stands while the dialog is open.
        onDisk = ReadConfigFile();
        EXPECT_EQ(&ini, &Form().Config);
        EXPECT_EQ(&list, &Form().UserTestTypes);
        return false;
    };
    EXPECT_FALSE(Form().ReadWriteCalcParams(false));
    EXPECT_EQ(dialogs.calcChecks, 1);
    // With false the dialog opens without validating its fields on show; the start check at the
    // end passes true instead.
    EXPECT_FALSE(dialogs.calcValidateOnShow);
    EXPECT_NE(onDisk.find("[CalcParamsCopy Сталь]\r\nBrDiscPntsNum=3\r\n"), std::string::npos);
    EXPECT_NE(onDisk.find("[CalcParamsCopy Эталон]\r\nBrDiscPntsNum=5\r\n"), std::string::npos);
    // The unnamed type would give a section name ending in the space; no such section is made.
    EXPECT_FALSE(Form().Config.SectionExists("CalcParamsCopy "));
}

TEST_F(ReadWriteCalcParamsTest, CancelKeepsTheStoredSectionsAndTheCurrentType)
{
    // Loaded first so Discard reports 3 from the stored section, which the cancel must leave in
    // place.
    Form().UserCalcParams.Load(&Form().Config, &Form().UserTestTypes);
    dialogs.editCalcParams = [&](IniFile& ini, UserTestTypeList& list) {
        ini.WriteString("CalcParamsCopy Сталь", "BrDiscPntsNum", "9");
        list.CurrIndex = 1;
        return false;
    };
    Form().ReadWriteCalcParams(false);
    // Cancel undoes the callback's move of CurrIndex and drops the copy's 9, so both the stored
    // section and the loaded value stay 3.
    EXPECT_EQ(Form().UserTestTypes.CurrIndex, 0);
    EXPECT_EQ(Key("CalcParams Сталь"), "3");
    EXPECT_EQ(Discard(), 3);
}

TEST_F(ReadWriteCalcParamsTest, OkCommitsAllButConstantTypesAndSaysSoOnceForAnEditedConstantType)
{
    // Эталон is made current, so the commit both skips its section and reports it in exactly one
    // warning box.
    Select(1);
    dialogs.editCalcParams = [&](IniFile& ini, UserTestTypeList& list) {
        ini.WriteString("CalcParamsCopy Сталь", "BrDiscPntsNum", "7");
        ini.WriteString("CalcParamsCopy Эталон", "BrDiscPntsNum", "8");
        list.CurrIndex = 0;
        return true;
    };
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Параметры расчета вида испытания \"Эталон\" не сохранены в файле конфигурации: "
                                 "для этого вида испытания заданы постоянные значения.");
    EXPECT_TRUE(Form().ReadWriteCalcParams(false));
    // CurrIndex is put back to 1 even though the dialog moved it to 0 before answering OK.
    EXPECT_EQ(Form().UserTestTypes.CurrIndex, 1);
    EXPECT_EQ(Key("CalcParams Сталь"), "7");
    EXPECT_EQ(Key("CalcParams Эталон"), "5");
    // The current type with constant values still uses what was edited, until the next load.
    EXPECT_EQ(Discard(), 8);
    EXPECT_NE(ReadConfigFile().find("[CalcParams Сталь]\r\nBrDiscPntsNum=7\r\n"), std::string::npos);
}

TEST_F(ReadWriteCalcParamsTest, AnUneditedConstantTypeGivesNoMessage)
{
    // OK with no edits leaves Эталон's copy equal to its section, and boxes is given no expected
    // text, so no warning may appear.
    dialogs.editCalcParams = [](IniFile&, UserTestTypeList&) { return true; };
    ScriptedMessageBoxes boxes;
    EXPECT_TRUE(Form().ReadWriteCalcParams(false));
    EXPECT_EQ(Discard(), 3);
}

TEST_F(ReadWriteCalcParamsTest, WithoutACurrentOrANamedTypeTheParametersStayReset)
{
    struct Case {
        int index;
        const char* text;
    };
    // Index -1 means no current type and index 2 is the unnamed one. Each pass first loads Сталь
    // so the value is 3, then shows that the reload with the bad current type leaves it at 0.
    for (const Case& c : {Case{-1, "Прочитать параметры расчета невозможно.\r\nНе выбран вид испытания."},
                          Case{2, "Прочитать параметры расчета невозможно.\r\nИмя вида испытания не задано."}}) {
        Select(0);
        Form().UserCalcParams.Load(&Form().Config, &Form().UserTestTypes);
        Select(c.index);
        dialogs.editCalcParams = [](IniFile&, UserTestTypeList&) { return true; };
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.text);
        // The call still returns true after the read error box.
        EXPECT_TRUE(Form().ReadWriteCalcParams(false));
        Select(0);
        EXPECT_EQ(Discard(), 0);
    }
}

TEST_F(ReadWriteCalcParamsTest, AFailedPreparationOpensNoDialog)
{
    // Moving the config into a folder that does not exist makes writing the copies fail before any
    // dialog opens.
    Form().Config.Rename(dir.File("missing-folder/config.ini"), false);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "При сохранении параметров расчета в файле конфигурации произошла ошибка");
    EXPECT_FALSE(Form().ReadWriteCalcParams(false));
    EXPECT_EQ(dialogs.calcChecks, 0);
}

TEST_F(ReadWriteCalcParamsTest, TheStartCheckOpensTheDialogOnTheBadField)
{
    // The value 30 is loaded as stored. ValidateCalcParams(true) rejects it and opens the dialog
    // once, with validation on show, so the user lands on the bad field.
    Form().Config.WriteString("CalcParams Сталь", "BrDiscPntsNum", "30");
    Form().UserCalcParams.Load(&Form().Config, &Form().UserTestTypes);
    EXPECT_FALSE(Form().ValidateCalcParams(true));
    EXPECT_EQ(dialogs.calcChecks, 1);
    EXPECT_TRUE(dialogs.calcValidateOnShow);
}
