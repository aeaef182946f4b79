/*
 * Tests how the main form hands its current test to the result window and takes parts of it back.
 * The fixture links a main form over a recording view to a TFTestResult through
 * TestResultWindowLink and gives it five live points of a type 9 test. bbTestResultClick opens the
 * window modally through ScriptedResultView, whose whileOpen callback runs checks and edits while
 * the window is open. After it returns, the tests check which edits reached the main form. The
 * cases cover the points used in place, saves, loading another file, a running test, and report
 * settings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "main/Main_form.h"
#include "main/Recording_main_view.h"
#include "platform/Program_folder.h"
#include "results/files/Test_data_file.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_result_view.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"
#include "ui/testresult/Test_result_window_link.h"

namespace {

class HandOverTest : public ::testing::Test {
protected:
    // The program folder is set first, so the main form works under the temporary folder. The link
    // is made after main and registered as its result window.
    HandOverTest()
    {
        SetProgramFolder(dir.Path().string());
        main = std::make_unique<TFMainKestrovaleMorvane>(mainView);
        link = std::make_unique<TestResultWindowLink>(*main, window);
        main->TestResultWindow = link.get();
        // Five points at ticks 1..5, with force 100 × tick.
        for (uint32_t t = 1; t <= 5; ++t)
            main->TestData.AddPoint(TestPoint_2{t, 100.0f * t, 0.1f * t, 0.1f * t});
        main->StartTestConfig.TestTypeId = 9;
        main->StartTestConfig.Version = 21;
        main->StartTestConfig.ForceSensorNominal = 5000;
        MakeCompressionSpecimen(main->AllSpecimenParams, 5, 1);
        // The list starts with one entry; after the window appends one, the count of 2 shows the
        // list was taken back.
        main->RememberedLists[1].Append("Сталь");
    }
    ~HandOverTest() override
    {
        // The link refers to main, so it is destroyed first; then the program folder is cleared
        // for later tests.
        link.reset();
        main.reset();
        SetProgramFolder("");
    }
    // The current test recorded to a data file of its own.
    void RecordFile()
    {
        main->TestFileName = dir.File("t.dat");
        WriteTestFile(main->TestFileName, main->AllSpecimenParams, main->StartTestConfig, main->TestResult,
                      main->TestData);
    }

    TempDir dir;
    RecordingMainView mainView;
    std::unique_ptr<TFMainKestrovaleMorvane> main;
    ScriptedResultView view;
    // Declared after view because the window is built with a pointer to it.
    TFTestResult window{&view};
    std::unique_ptr<TestResultWindowLink> link;
};

}  // namespace

// The window shows main's own TestData, not a copy, and with no file its size is unknown. Its
// specimen number edit stays its own, while the remembered lists and reportWithPicture come back
// after closing. While the window is open, btStart does nothing: no box, no page change, and
// RunState stays 0.
TEST_F(HandOverTest, CopiesTheParametersAndUsesThePointsInPlace)
{
    view.whileOpen = [&] {
        EXPECT_EQ(window.shownData, &main->TestData);
        EXPECT_TRUE(window.inMemoryTest);
        EXPECT_FALSE(window.fileSizeKnown);  // no data file
        EXPECT_EQ(window.startConfig.TestTypeId, 9);
        EXPECT_EQ(window.Controls.Text("edSpecimenNum"), "5");
        EXPECT_EQ(window.Controls.Text("edNumPoints"), "5");
        EXPECT_EQ(window.sgTestResult.Cell(0, 3), "Максимальная нагрузка при сжатии Pmax");
        // Edits in the window stay the window's own.
        window.specimenParams.Common.SpecimenNum.Text = "77";
        window.rememberedLists[1].Append("Латунь");
        main->Controls.SetText("cbMaterial", "Медь");
        window.reportWithPicture = true;
        // No start while the window works on the live points: the start stops before its first step.
        EXPECT_TRUE(main->Windows.IsOpen("FTestResult"));
        EXPECT_FALSE(main->IsNoDialogOpen());
        mainView.Pages["pcMain"] = "tsChart";
        {
            ScriptedMessageBoxes none;
            main->btStartClick();
            EXPECT_TRUE(none.Shown().empty());
        }
        EXPECT_EQ(mainView.Pages["pcMain"], "tsChart");
        EXPECT_EQ(main->TestData.RunState, 0u);
    };
    main->bbTestResultClick();
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(main->AllSpecimenParams.Common.SpecimenNum.Text, "5");
    // Taken back after every close, whatever the modal result, and offered by the material box
    // at once with what the operator typed there kept.
    EXPECT_EQ(main->RememberedLists[1].Count(), 2);
    EXPECT_TRUE(main->Controls.Get("cbMaterial").Items.IndexOf("Латунь") >= 0);
    EXPECT_EQ(main->Controls.Text("cbMaterial"), "Медь");
    EXPECT_TRUE(main->TestConfig.ReportWithPicture);
    EXPECT_FALSE(main->Windows.IsOpen("FTestResult"));
}

// With SpecimenNumInc set, saving number 12 with IDYES stores 12 in AllSpecimenParams and advances
// the next number and its edit to 13. Then, with the increment off and IDNO, the next number
// becomes 20 while the edit still shows 13.
TEST_F(HandOverTest, ASaveOfTheTestInMemoryGoesBackToTheMainWindow)
{
    RecordFile();
    main->SpecimenParams.Common.SpecimenNumInc = true;
    view.whileOpen = [&] {
        EXPECT_TRUE(window.fileSizeKnown);
        window.Controls.SetTextFromView("edSpecimenNum", "12");
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES);
        window.SaveClick();
    };
    main->bbTestResultClick();
    EXPECT_EQ(view.result, mrOk);
    EXPECT_EQ(main->AllSpecimenParams.Common.SpecimenNum.Value, 12);
    EXPECT_EQ(main->SpecimenParams.Common.SpecimenNum.Value, 13);
    EXPECT_EQ(main->Controls.Text("edSpecimenNum"), "13");

    main->SpecimenParams.Common.SpecimenNumInc = false;
    view.whileOpen = [&] {
        window.Controls.SetTextFromView("edSpecimenNum", "20");
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDNO);
        window.SaveClick();
    };
    main->bbTestResultClick();
    EXPECT_EQ(main->SpecimenParams.Common.SpecimenNum.Value, 20);
    EXPECT_EQ(main->Controls.Text("edSpecimenNum"), "13");
}

// Loading another file switches the window to ownData. Its later save and the TakeSavedTestParams
// call leave main's specimen number "5" and its five points untouched.
TEST_F(HandOverTest, AfterLoadingAnotherFileASaveDoesNotReachTheMainWindow)
{
    RecordFile();
    const std::string other = dir.File("other.dat");
    std::filesystem::copy_file(main->TestFileName, other);
    view.whileOpen = [&] {
        ASSERT_TRUE(window.LoadDataFile(other, false));
        EXPECT_EQ(window.shownData, &window.ownData);
        window.Controls.SetTextFromView("edSpecimenNum", "33");
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES);
        window.SaveClick();
        main->TakeSavedTestParams();  // checks the state itself
    };
    main->bbTestResultClick();
    EXPECT_EQ(main->AllSpecimenParams.Common.SpecimenNum.Text, "5");
    EXPECT_EQ(main->TestData.GetPointCount(), 5);
}

// RunState 2 disables the command and the view is never shown; with 0 it is enabled again.
TEST_F(HandOverTest, NoHandOverWhileATestRuns)
{
    main->TestData.RunState = 2;
    EXPECT_FALSE(main->IsTestResultEnabled());
    main->bbTestResultClick();
    EXPECT_EQ(view.shown, 0);
    main->TestData.RunState = 0;
    EXPECT_TRUE(main->IsTestResultEnabled());
}

// Template and units settings are read from Config at each hand-over, and a unitsInReport change
// made in the window is written back. reportParams are copied in fresh each time, so the window's
// edit of MachName never reaches main, while main's later change shows up at the next hand-over.
TEST_F(HandOverTest, ReportSettingsAndParamsAtEachHandOver)
{
    main->Config.WriteString("TestResultForm", "TemplateFileName", "/t/a.rtf");
    main->Config.WriteBool("TestResultForm", "UnitsInReport", false);
    main->ReportParams = {"Машина", "Завод"};
    view.whileOpen = [&] {
        EXPECT_EQ(window.templateFileName, "/t/a.rtf");
        EXPECT_FALSE(window.unitsInReport);
        EXPECT_EQ(window.reportParams.MachName, "Машина");
        window.reportParams.MachName = "в окне";
        window.unitsInReport = true;
    };
    main->bbTestResultClick();
    EXPECT_EQ(main->ReportParams.MachName, "Машина");
    EXPECT_TRUE(main->Config.ReadBool("TestResultForm", "UnitsInReport", false));

    main->ReportParams.MachName = "Новая";
    view.whileOpen = [&] {
        EXPECT_EQ(window.reportParams.MachName, "Новая");
        EXPECT_TRUE(window.unitsInReport);
    };
    main->bbTestResultClick();
}
