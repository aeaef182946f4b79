/*
 * Drives the start button of the main window's logic on a fixture that writes a known
 * configuration, loads it, brings the link up and installs NotingPages. Each test then reads back
 * the order of the page calls, what reached the shared Sync block, the start configuration and the
 * header of the data file. NotingPages appends every overridden call to the fixture's calls vector
 * and answers with its three public flags. Tests flip those flags between clicks so that a start
 * is refused at a chosen step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Param_pages_stand_in.h"
#include "results/files/Test_data_file.h"
#include "support/Scripted_message_boxes.h"

// The start of a test in the window's logic, without a work thread: what it checks, what it hands
// to the shared block and the file it creates.
namespace {

// Parameter pages that note the calls in order and answer as told.
class NotingPages : public ParamPagesStandIn {
public:
    // calls_ refers to the fixture's vector, so a test reads and clears the record directly.
    NotingPages(TestConfig& config, TestEndConditionsStrParams& end, std::vector<std::string>& calls)
        : ParamPagesStandIn(config, end), calls_(calls)
    {
    }
    bool AskSaveConfigPages() override { return Note("AskSaveConfigPages", SaveAnswer); }
    bool CheckTestParams(bool show) override
    {
        ParamPagesStandIn::CheckTestParams(show);
        return Note("CheckTestParams", ChecksPass);
    }
    bool ValidateTestParams(bool) override { return Note("ValidateTestParams", true); }
    bool ShowStartConfirmation() override { return Note("ShowStartConfirmation", Confirm); }
    // Both values come back later: specimen number 7 in the description and 52.5 as the spring
    // height in the shared block.
    void CopyToAllSpecimenParams(AllSpecimenParams& run) override
    {
        Note("CopyToAllSpecimenParams", true);
        run.Common.SpecimenNum.Value = 7;
        run.SpringsGost16118Params.Height.Valid = true;
        run.SpringsGost16118Params.Height.Value = 52.5L;
    }
    void IncrementSpecimenNumber() override { Note("IncrementSpecimenNumber", true); }
    void CopyToCalcParams(CalcParams&) override { Note("CopyToCalcParams", true); }
    long double GetSpecimenArea() override { return 20; }

    // These are the answers for AskSaveConfigPages, CheckTestParams and ShowStartConfirmation; a
    // false one makes btStartClick stop at that step.
    bool SaveAnswer = true;
    bool ChecksPass = true;
    bool Confirm = true;

private:
    bool Note(const char* call, bool answer)
    {
        calls_.push_back(call);
        return answer;
    }
    std::vector<std::string>& calls_;
};

class TestStartTest : public MainFormTest {
protected:
    TestStartTest()
    {
        // The first test reads these values back: work speed 50, save period 200, sensor name F,
        // the single user type with its file name suffix, and the end-at-force flag.
        WriteConfig("[Options]\r\nWorkSpeed=50\r\nSavePeriod=200\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
                    "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nCount=2\r\n"
                    "C0=65536\r\nV0=0\r\nC1=165536\r\nV1=10000\r\n"
                    "[UserTestTypeList]\r\nCurrIndex=0\r\nCount=1\r\n0=Сталь\r\n"
                    "[UserTestType Сталь]\r\nUserTestType=0\r\nDatFileNameSuffix=ст\r\n"
                    "[TestEndConditionsParams]\r\nfTestEndAtForce=1\r\nTestEndForce=500\r\n");
        Form().LoadConfig();
        LinkUp();
        // The pages are built after LoadConfig on the form's own TestConfig and EndConditions. The
        // raw pointer stays usable because the form owns the pages from here on.
        auto pages = std::make_unique<NotingPages>(Form().TestConfig, Form().EndConditions, calls);
        this->pages = pages.get();
        Form().ParamPages = std::move(pages);
        // With tsProp active, Start skips the question about unsaved page edits; a later test
        // starts from another page to see that question.
        view.SetActivePage("pcMain", "tsProp");
    }
    bool AnyDataFile() const
    {
        // Searches the whole temporary folder, subfolders included, so that a refused start is
        // shown to have written no .dat file anywhere.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
            if (entry.path().extension() == ".dat")
                return true;
        return false;
    }

    std::vector<std::string> calls;
    NotingPages* pages = nullptr;
    ScriptedMessageBoxes boxes;
};

TEST_F(TestStartTest, AStartHandsTheRunToTheWorkThreadAndOpensItsFile)
{
    Form().btStartClick();
    TFMainKestrovaleMorvane& f = Form();
    // AskSaveConfigPages is absent because the start comes from tsProp; the three copies come only
    // after the confirmation.
    EXPECT_EQ(calls, (std::vector<std::string>{"CheckTestParams", "ValidateTestParams", "ShowStartConfirmation",
                                               "CopyToAllSpecimenParams", "IncrementSpecimenNumber",
                                               "CopyToCalcParams"}));
    EXPECT_EQ(f.TestData.RunState, 1u);
    EXPECT_EQ(f.Sync.Get()->TestData.RunState, 1u);
    EXPECT_EQ(f.Sync.Get()->TestConfig.WorkSpeed.Value, 50);
    EXPECT_TRUE(f.Sync.Get()->EndConditions.fTestEndAtForce);
    EXPECT_EQ(f.StartTestConfig.TestTypeId, 8);
    EXPECT_EQ(f.StartTestConfig.Name, "Сталь");
    EXPECT_EQ(f.StartTestConfig.SavePeriod, 200u);
    EXPECT_EQ(f.StartTestConfig.ForceSensorName, "F");
    // The end reason is -1 both in memory and in the header read back from disk.
    EXPECT_EQ(f.StartTestConfig.EndReason, -1);
    EXPECT_EQ(f.TestData.RecordPeriod, 200u);
    EXPECT_TRUE(f.Recorder.IsActive());
    EXPECT_EQ(view.GetActivePage("pcMain"), "tsChart");
    EXPECT_EQ(view.DiagLines.back(), "Испытание");

    const std::string name = std::filesystem::path(f.TestFileName).filename().string();
    const std::string suffix = "_ст.dat";
    // The size check keeps substr from running on a name shorter than the suffix.
    ASSERT_GT(name.size(), suffix.size());
    EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix);
    // The description joins the type name, the series number, the specimen number 7 set by
    // CopyToAllSpecimenParams and the file's own name.
    EXPECT_EQ(f.AllSpecimenParams.Common.Description,
              "Сталь. Серия: " + std::to_string(f.AllSpecimenParams.Common.SeriesNum.Value) +
                  ". Образец: 7. Имя файла: " + name);
    // The header is on disk before the first point.
    TestDataFile file;
    ASSERT_TRUE(file.Open(f.TestFileName, true, false));
    AllSpecimenParams specimen;
    StartTestConfig config;
    TestResult result;
    ASSERT_TRUE(file.ReadHeader(specimen, config, result));
    EXPECT_EQ(config.Version, 21);
    EXPECT_EQ(config.EndReason, -1);
    EXPECT_EQ(specimen.Common.Description, f.AllSpecimenParams.Common.Description);

    // A second start while the test runs does nothing.
    calls.clear();
    // RunState is 1 here, so the click returns before asking the pages anything.
    Form().btStartClick();
    EXPECT_TRUE(calls.empty());
}

TEST_F(TestStartTest, AFailedCheckOrADeclinedConfirmationStartsNothing)
{
    // With the link down, an error box is expected and the run state stays 0.
    Form().LinkOk = false;
    boxes.ExpectText("Ошибка", "Нет связи с устройством");
    Form().btStartClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);
    LinkUp();
    // A declined confirmation, then failed checks: neither reaches CopyToAllSpecimenParams, and
    // neither writes a data file.
    pages->Confirm = false;
    Form().btStartClick();
    pages->Confirm = true;
    pages->ChecksPass = false;
    Form().btStartClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_EQ(Form().Sync.Get()->TestData.RunState, 0u);
    EXPECT_FALSE(AnyDataFile());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CopyToAllSpecimenParams"), 0);
}

TEST_F(TestStartTest, FromAnotherPageUnsavedEditsAreAskedAboutFirst)
{
    // From tsForce, the unsaved-edit question comes first; a false answer ends the click before
    // the checks and leaves the page where it was.
    view.SetActivePage("pcMain", "tsForce");
    pages->SaveAnswer = false;
    Form().btStartClick();
    EXPECT_EQ(calls, std::vector<std::string>{"AskSaveConfigPages"});
    EXPECT_EQ(view.GetActivePage("pcMain"), "tsForce");
    pages->SaveAnswer = true;
    Form().btStartClick();
    EXPECT_EQ(Form().TestData.RunState, 1u);
}

TEST_F(TestStartTest, ProcedureBlocksGoWithTheirTestTypes)
{
    // The spring type is chosen on the pages: Start reads the test type back from them.
    TFMainKestrovaleMorvane& f = Form();
    // A second user type with id 97 is added and chosen at index 1 of cmTest; cmTestChange writes
    // that id into TestConfig.
    UserTestType3 springs;
    springs.TestTypeId = 97;
    springs.Name = "Пружины";
    f.UserTestTypes.Add(springs);
    f.ParamsToControls();
    f.Controls.SetItemIndex("cmTest", 1);
    f.cmTestChange();
    ASSERT_EQ(f.TestConfig.TestType, 97);
    // Both flags are set so the test can see that the start clears them.
    Form().SpringsComprResultArrived = true;
    Form().Sync.Get()->SpringsComprResultFresh = true;
    Form().btStartClick();
    SyncData& block = *Form().Sync.Get();
    // The 52.5L set by CopyToAllSpecimenParams reaches the shared block as a float.
    EXPECT_FLOAT_EQ(block.SpringsComprGost16118TestParams.SpringHeight, 52.5f);
    EXPECT_FALSE(Form().SpringsComprResultArrived);
    EXPECT_FALSE(block.SpringsComprResultFresh);
}

}  // namespace

TEST_F(TestStartTest, AFailedConfigurationSaveIsReportedAndTheTestGoesOn)
{
    // A configuration file that cannot be written.
    Form().Config.Rename(dir.File("missing-folder/config.ini"), false);
    // The config path points into a folder that does not exist, so the save fails. The start still
    // runs, and the error line follows the test's diagnostic line.
    Form().btStartClick();
    EXPECT_EQ(Form().TestData.RunState, 1u);
    EXPECT_EQ(view.DiagLines, (std::vector<std::string>{
                                  "Испытание", "При сохранении настроек программы в файле конфигурации произошла ошибка"}));
}
