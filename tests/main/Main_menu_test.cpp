/*
 * Checks the menu logic in two ways. UpdateMenuItems is called directly and its list is turned
 * into a map keyed by name. MainMenuTest drives the form's menu handlers with
 * ScriptedParamPageDialogs answering every dialog. The form tests cover the settings lock, the
 * menu refresh done by the run controls, option check marks, help file lookup, test type names
 * that differ only in case, report parameters, the COM port dialog with its device search, and the
 * discrete input assignments. A dialog's edits count only when it returns true; some handlers
 * write the configuration at once, others wait for SaveConfig.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "Main_form_fixture.h"
#include "main/Update_menu_items.h"
#include "work/Find_device_com_port_result_msg.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"

namespace {

// Keying the states by name makes each check one lookup. at() throws for a name missing from the
// list, so count() is used where absence is the point.
std::map<std::string, MenuItemState> StatesOf(int runState, bool unlocked, MenuBuildSwitches build = {})
{
    std::map<std::string, MenuItemState> states;
    for (const MenuItemState& s : UpdateMenuItems(runState, unlocked, build))
        states[s.Name] = s;
    return states;
}

}  // namespace

TEST(UpdateMenuItems, StatesFollowTheRunStateAndTheLock)
{
    // I: enabled while idle; L: while idle and unlocked; E/D: the two lock items.
    const char* const idle[] = {"miSaveAsConfig", "miTestResult", "miConfig", "miReportParams"};
    // Items in idle are enabled exactly when runState is 0; the items here also need the lock
    // open.
    const char* const locked[] = {"miDeceleration",   "miLoadConfig",      "miAddNewTestType",    "miSaveTestTypeParams",
                                  "miTestTypeConfig", "miTestTypeList",    "miGroupByProdDate",   "miWriteIdenticalTp",
                                  "miShift",          "miDrive",           "miForce",             "miElong",
                                  "miStrain"};
    struct Case {
        int runState;
        bool unlocked;
    };
    // Of the run states tried, only 0 counts as idle; 1, 4, 8 and 9 disable both groups whatever
    // the lock.
    for (const Case& c : {Case{0, false}, Case{0, true}, Case{1, false}, Case{1, true}, Case{4, true}, Case{9, true},
                          Case{8, false}}) {
        SCOPED_TRACE(std::to_string(c.runState) + (c.unlocked ? " unlocked" : " locked"));
        auto states = StatesOf(c.runState, c.unlocked);
        const bool idleNow = c.runState == 0;
        for (const char* name : idle)
            EXPECT_EQ(states.at(name).Enabled, idleNow) << name;
        for (const char* name : locked)
            EXPECT_EQ(states.at(name).Enabled, idleNow && c.unlocked) << name;
        // The two lock items depend on the lock alone, never on the run state, so exactly one of
        // them is enabled in every case.
        EXPECT_EQ(states.at("miEnableConfig").Enabled, !c.unlocked);
        EXPECT_EQ(states.at("miDisableConfig").Enabled, c.unlocked);
        // Windows that come later: never enabled.
        // Exit and help are never governed; the port item follows its menu.
        for (const char* name : {"miExit", "miHelpDoc", "miHelpPdf", "miCalcParams", "miOperator", "miConclusion", "miAbout",
                                 "miComPort", "miSpeed"})
            EXPECT_EQ(states.count(name), 0u) << name;
    }
}

TEST(UpdateMenuItems, VisibilityFollowsTheBuild)
{
    // With default switches, all three items are hidden. Setting both switches shows miShift and
    // miUnits, while miGroupByTestTypeAndSeries stays hidden.
    auto states = StatesOf(0, true);
    EXPECT_FALSE(states.at("miShift").Visible);
    EXPECT_FALSE(states.at("miUnits").Visible);
    EXPECT_FALSE(states.at("miGroupByTestTypeAndSeries").Visible);
    states = StatesOf(0, true, {true, true});
    EXPECT_TRUE(states.at("miShift").Visible);
    EXPECT_TRUE(states.at("miUnits").Visible);
    EXPECT_FALSE(states.at("miGroupByTestTypeAndSeries").Visible);
}

class MainMenuTest : public MainFormTest {
protected:
    // The logic with the scripted dialogs, built on first use.
    TFMainKestrovaleMorvane& Logic()
    {
        // The dialogs are set on every call, so each handler reached through Logic uses the
        // scripted ones.
        Form().Dialogs = &dialogs;
        return Form();
    }
    ScriptedParamPageDialogs dialogs;
};

TEST_F(MainMenuTest, TheLockOpensOnlyWithTheCodeAndClosesAgain)
{
    Logic().UpdateMenuItems();
    EXPECT_FALSE(view.Enabled("miLoadConfig"));
    EXPECT_TRUE(view.Enabled("miEnableConfig"));

    // An empty typed code leaves the lock shut and the menu unchanged.
    dialogs.typedCode = "";  // Cancel, or a wrong code given up
    Logic().miEnableConfigClick();
    EXPECT_FALSE(Logic().SettingsUnlocked);
    EXPECT_FALSE(view.Enabled("miLoadConfig"));

    dialogs.typedCode = SettingsAccessCode;
    // The right code opens the lock and refreshes the menu at once: the locked items enable and
    // the two lock items swap.
    Logic().miEnableConfigClick();
    EXPECT_TRUE(Logic().SettingsUnlocked);
    EXPECT_TRUE(view.Enabled("miLoadConfig"));
    EXPECT_TRUE(view.Enabled("miTestTypeList"));
    EXPECT_FALSE(view.Enabled("miEnableConfig"));
    EXPECT_TRUE(view.Enabled("miDisableConfig"));
    // Already open: no second question.
    Logic().miEnableConfigClick();
    // There are two code requests, not three, because the third click finds the lock open and asks
    // nothing.
    EXPECT_EQ(dialogs.codeRequests, 2);

    // Closing the lock needs no code and puts the menu back to its locked state.
    Logic().miDisableConfigClick();
    EXPECT_FALSE(Logic().SettingsUnlocked);
    EXPECT_FALSE(view.Enabled("miLoadConfig"));
    EXPECT_TRUE(view.Enabled("miEnableConfig"));
}

TEST_F(MainMenuTest, TheRunControlsRefreshTheMenuAtStartAndEnd)
{
    // With the lock open, miLoadConfig follows the run state alone, which shows that
    // UpdateRunControls refreshes the menu for RunState 1 and again for 0.
    Logic().SettingsUnlocked = true;
    Logic().TestData.RunState = 1;
    Logic().UpdateRunControls();
    EXPECT_FALSE(view.Enabled("miConfig"));
    EXPECT_FALSE(view.Enabled("miSaveAsConfig"));
    EXPECT_FALSE(view.Enabled("miLoadConfig"));
    Logic().TestData.RunState = 0;
    Logic().UpdateRunControls();
    EXPECT_TRUE(view.Enabled("miConfig"));
    EXPECT_TRUE(view.Enabled("miSaveAsConfig"));
    EXPECT_TRUE(view.Enabled("miLoadConfig"));
}

TEST_F(MainMenuTest, OptionItemsShowAndToggleTheirFields)
{
    // Loading the configuration sets each check mark from its option field.
    WriteConfig("[Options]\r\nWriteIdenticalTp=0\r\nGroupByProdDate=1\r\nShowAboutFormOnStart=1\r\n");
    ASSERT_TRUE(Logic().LoadConfig());
    EXPECT_FALSE(view.Checked("miWriteIdenticalTp"));
    EXPECT_TRUE(view.Checked("miGroupByProdDate"));
    EXPECT_TRUE(view.Checked("miShowAboutFormOnStart"));

    // Each click flips its field and its check mark; SaveConfig then writes the flipped values.
    Logic().miWriteIdenticalTpClick();
    Logic().miShowAboutFormOnStartClick();
    EXPECT_TRUE(Logic().TestConfig.WriteIdenticalTp);
    EXPECT_TRUE(view.Checked("miWriteIdenticalTp"));
    EXPECT_FALSE(Logic().TestConfig.ShowAboutFormOnStart);
    EXPECT_FALSE(view.Checked("miShowAboutFormOnStart"));
    ASSERT_TRUE(Logic().SaveConfig());
    const std::string saved = ReadConfigFile();
    EXPECT_NE(saved.find("WriteIdenticalTp=1"), std::string::npos);
    EXPECT_NE(saved.find("ShowAboutFormOnStart=0"), std::string::npos);
}

TEST_F(MainMenuTest, HelpFilesFollowTheirNamesAndExtensions)
{
    // Two help documents exist: the default name built from ProgramName, and one whose extension
    // is in upper case.
    std::ofstream(dir.File(ProgramName() + ".doc")) << "doc";
    std::ofstream(dir.File("manual.DOC")) << "doc";
    const std::string folder = Logic().ProgramFolder;
    struct Case {
        const char* configured;
        bool pdf;
        std::string opened;  // empty: a box instead
        std::string box;
    };
    // An empty name falls back to ProgramName with the item's extension, and the extension check
    // ignores letter case. A wrong extension or a missing file shows an error box and opens
    // nothing.
    const Case cases[] = {
        {"", false, folder + ProgramName() + ".doc", ""},
        {"manual.DOC", false, folder + "manual.DOC", ""},
        {"manual.pdf", false, "",
         "Файл помощи задан неверно: \"manual.pdf\".\r\nФайл помощи должен иметь расширение \"doc\"."},
        {"manual", true, "", "Файл помощи задан неверно: \"manual\".\r\nФайл помощи должен иметь расширение \"pdf\"."},
        {"", true, "", "Файл помощи не найден: \"" + folder + ProgramName() + ".pdf\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configured);
        // A fresh opener and box script for each case keep one case's result out of the next.
        RecordingDocumentOpener opener;
        ScriptedMessageBoxes boxes;
        if (!c.box.empty())
            boxes.ExpectText("Ошибка", c.box);
        // Only the field of the item being clicked gets the configured name; the other field is
        // cleared.
        Logic().TestConfig.HelpDoc = c.pdf ? "" : c.configured;
        Logic().TestConfig.HelpPdf = c.pdf ? c.configured : "";
        c.pdf ? Logic().miHelpPdfClick() : Logic().miHelpDocClick();
        if (c.opened.empty())
            EXPECT_TRUE(opener.opened.empty());
        else
            EXPECT_EQ(opener.opened, std::vector<std::string>{c.opened});
    }
}

TEST_F(MainMenuTest, NamesThatDifferOnlyInLetterCaseLoadWithAWord)
{
    // Both names load; the diagnostic warns that they share the same configuration sections.
    WriteConfig("[UserTestTypeList]\r\nCount=2\r\n0=Сталь\r\n1=СТАЛЬ\r\n");
    ASSERT_TRUE(Logic().LoadConfig());
    EXPECT_EQ(Logic().UserTestTypes.Count(), 2);
    EXPECT_EQ(view.DiagLines, (std::vector<std::string>{
                                  "Имена видов испытания \"Сталь\" и \"СТАЛЬ\" различаются только регистром букв: их "
                                  "параметры хранятся в одних и тех же разделах файла конфигурации."}));
}

TEST_F(MainMenuTest, ReportParamsChangeOnlyOnSaveAndReachTheFileWithTheConfiguration)
{
    Logic().ReportParams = {"Машина", "Завод"};
    // The dialog edits a copy, so returning false after a change leaves ReportParams as it was.
    dialogs.editReportParams = [](ReportParams& p) {
        p.MachName = "Другая";
        return false;  // Cancel after editing
    };
    Logic().miReportParamsClick();
    EXPECT_EQ(Logic().ReportParams.MachName, "Машина");

    dialogs.editReportParams = [](ReportParams& p) {
        EXPECT_EQ(p.Company, "Завод");
        p.MachName = "УММ-10";
        return true;
    };
    Logic().miReportParamsClick();
    EXPECT_EQ(Logic().ReportParams.MachName, "УММ-10");
    // An accepted edit is held in memory only; the file gets it with the next SaveConfig.
    EXPECT_EQ(IniFile(ConfigPath()).ReadString("ReportParams", "MachName", ""), "");
    ASSERT_TRUE(Logic().SaveConfig());
    EXPECT_EQ(IniFile(ConfigPath()).ReadString("ReportParams", "MachName", ""), "УММ-10");
}

// Machine dialogs.

TEST_F(MainMenuTest, ComPortDialogTakesBackThePortAndSavesIt)
{
    Logic().PortName = "COM1";
    Logic().BaudRate = 57600;
    // Cancelling after both values were changed leaves the port, the speed and the ChangedPort
    // flag untouched.
    dialogs.editComPort = [](IComPortFormOut&, std::string& port, int& baud) {
        EXPECT_EQ(port, "COM1");
        EXPECT_EQ(baud, 57600);
        port = "/dev/ttyUSB1";
        baud = 19200;
        return false;  // Cancel after editing
    };
    Logic().miComPortClick();
    EXPECT_EQ(Logic().PortName, "COM1");
    EXPECT_EQ(Logic().BaudRate, 57600);
    EXPECT_FALSE(Logic().ChangedFlags[ChangedPort]);

    dialogs.editComPort = [](IComPortFormOut&, std::string& port, int& baud) {
        port = "/dev/ttyUSB1";
        baud = 19200;
        return true;
    };
    // OK takes both values back, sets ChangedPort and writes the COM-порт section at once, without
    // waiting for SaveConfig.
    Logic().miComPortClick();
    EXPECT_EQ(Logic().PortName, "/dev/ttyUSB1");
    EXPECT_EQ(Logic().BaudRate, 19200);
    EXPECT_TRUE(Logic().ChangedFlags[ChangedPort]);
    EXPECT_EQ(IniFile(ConfigPath()).ReadString("COM-порт", "COM-порт", ""), "/dev/ttyUSB1");
    EXPECT_EQ(IniFile(ConfigPath()).ReadInteger("COM-порт", "Скорость связи", 0), 19200);
}

TEST_F(MainMenuTest, ComPortDialogSearchesThroughTheWindow)
{
    std::vector<bool> started;
    // SetDeviceSearchMode(true) returns whether a search started. While the search runs, RunState
    // reads 8, and the result message is passed on to the dialog, which records it in
    // searchReports.
    dialogs.editComPort = [&](IComPortFormOut& search, std::string&, int&) {
        started.push_back(search.SetDeviceSearchMode(true));
        EXPECT_EQ(Logic().TestData.RunState, 8u);
        Logic().OnFindDeviceComPortResultMsg(FindDeviceComPortResultMsg(2, 1, false, "/dev/ttyS0"));
        search.SetDeviceSearchMode(false);
        // A busy machine refuses the start.
        Logic().TestData.RunState = 1;
        // With RunState 1, the search start is refused and returns false.
        started.push_back(search.SetDeviceSearchMode(true));
        // RunState goes back to 0 so the form is idle again when the dialog returns.
        Logic().TestData.RunState = 0;
        return false;
    };
    Logic().miComPortClick();
    EXPECT_EQ(started, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialogs.searchReports,
              (std::vector<ScriptedParamPageDialogs::SearchReport>{{2, 1, false, "/dev/ttyS0"}}));
}

TEST_F(MainMenuTest, DiscreteInputDialogEditsTheAssignmentsAndSeesTheInputs)
{
    // The single speed range supplies the names list. The input update makes states[0] read as on,
    // while states[1] has no valid reading.
    Logic().SpeedRanges.Add(SpeedRange{"Быстрый", 1, 1, false, "", true, 100});
    Logic().ControlInputs[1].Update(0x08);  // di4 on
    dialogs.editDiscrInputs = [](DiscrInputFuncList& functions, const StringList& names,
                                 const DiscreteInputStates& states) {
        EXPECT_EQ(names.Items(), std::vector<std::string>{"Быстрый"});
        EXPECT_TRUE(states[0].IsOn());
        EXPECT_FALSE(states[1].IsValid());
        // Entry(5, true) reaches the configuration under the key di5onSpeedRangeName as soon as
        // the dialog returns true.
        functions.Entry(5, true) = {DiscrInputFuncSpeedRange, "Быстрый"};
        return true;
    };
    Logic().miControlFromDiscrInputsClick();
    EXPECT_EQ(Logic().DiscrInputFunctions.Entry(5, true).SpeedRangeName, "Быстрый");
    EXPECT_EQ(IniFile(ConfigPath()).ReadString("DiscrInputFunc", "di5onSpeedRangeName", ""), "Быстрый");

    // A cancelled dialog keeps the speed range assignment made before.
    dialogs.editDiscrInputs = [](DiscrInputFuncList& functions, const StringList&, const DiscreteInputStates&) {
        functions.Entry(5, true) = {DiscrInputFuncStop, ""};
        return false;  // Cancel after editing
    };
    Logic().miControlFromDiscrInputsClick();
    EXPECT_EQ(Logic().DiscrInputFunctions.Entry(5, true).Func, DiscrInputFuncSpeedRange);

    // Refreshing hands the current input states to the dialog exactly once; the input switched on
    // above still reads as on.
    Logic().RefreshDiscreteInputsDialog();
    ASSERT_EQ(dialogs.inputStatesShown.size(), 1u);
    EXPECT_TRUE(dialogs.inputStatesShown[0][0].IsOn());
}
