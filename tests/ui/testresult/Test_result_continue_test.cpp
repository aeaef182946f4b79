/*
 * Exercises the continue command of the test-result window and how the request is handed back to
 * the main window. A fixture writes a stored compression test to a temporary file and loads it
 * into a TFTestResult bound to a ClosingResultView. Each test scripts the message-box answers
 * around miContinueClick or SaveClick, then checks three things: continueAfterClose, the result
 * the view was closed with, and what the file now holds. The last test links the window to a main
 * form through TestResultWindowLink. It shows that the main form acts on the request only when the
 * window closed with mrOk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "main/Main_form.h"
#include "main/Recording_main_view.h"
#include "platform/Program_folder.h"
#include "results/files/Test_data_file.h"
#include "support/Closing_result_view.h"
#include "support/File_bytes.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_result_view.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"
#include "ui/testresult/Test_result_window_link.h"

namespace {

const char* const kQuestionHead = "Вы действительно хотите продолжить испытание, сохраненное в файле\r\n";
const char* const kContinueCloseQuestion =
    "Параметры образца и диаграммы сохранены.\r\nВы хотите закрыть окно \"Диаграмма испытания\"?";

// A compression test (id 9) of specimen 7 in series 3 with 20 points, loaded into the window.
class ContinueCommandTest : public ::testing::Test {
protected:
    // path is built in the initialiser list from dir, which is declared before it, so the
    // temporary directory already exists when the file name is taken.
    ContinueCommandTest() : path(dir.File("c.dat"))
    {
        WriteStoredTest(path, CompressionTest(20));
        ScriptedMessageBoxes none;
        // The load runs under a message-box scope with nothing scripted.
        EXPECT_TRUE(form.LoadDataFile(path, false));
    }

    // The expected question is the fixed head, then the quoted path, then a question mark; for a
    // path /t/c.dat it ends in "\"/t/c.dat\"?".
    std::string Question() const { return kQuestionHead + ("\"" + path + "\"?"); }
    // The continue command with the question answered so.
    void ContinueAnswering(int answer)
    {
        // The scope covers only the one command, so the scripted answer cannot leak into a later
        // call.
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", Question(), answer);
        form.miContinueClick();
    }

    TempDir dir;
    std::string path;
    // view is declared before form because form keeps its address; members are destroyed in
    // reverse order, so form goes first.
    ClosingResultView view;
    TFTestResult form{&view};
};

}  // namespace

TEST_F(ContinueCommandTest, YesSavesAndClosesWithOkWithoutTheCloseQuestion)
{
    // The conclusion is changed through the controls so that a save would write something the file
    // did not hold before.
    form.Controls.SetTextFromView("cbConclusion", "Годен");
    ContinueAnswering(IDYES);
    EXPECT_TRUE(form.continueAfterClose);
    EXPECT_EQ(view.closedWith, mrOk);
    // Saved before it is handed back: the file holds what the window showed.
    TFTestResult again;
    ASSERT_TRUE(again.LoadDataFile(path, false));
    EXPECT_EQ(again.specimenParams.Common.Conclusion, "Годен");
}

TEST_F(ContinueCommandTest, NoChangesNothing)
{
    // The bytes taken before the command let the test show that answering No writes nothing.
    const std::string before = ReadFileBytes(path);
    form.Controls.SetTextFromView("cbConclusion", "Годен");
    ContinueAnswering(IDNO);
    EXPECT_FALSE(form.continueAfterClose);
    EXPECT_EQ(view.closedWith, mrNone);
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(ContinueCommandTest, AMissingFileIsNamedAndItsCommandsAreDisabled)
{
    EXPECT_TRUE(form.Controls.Enabled("miContinue"));
    // The file disappears after the load, so the window still offers the command when it is
    // clicked.
    std::filesystem::remove(path);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Файл \"" + path + "\" не найден.");
        form.miContinueClick();
    }
    EXPECT_FALSE(form.continueAfterClose);
    EXPECT_EQ(view.closedWith, mrNone);
    for (const char* control : {"miContinue", "miSave", "miRename", "miDelete", "btSave"}) {
        EXPECT_FALSE(form.Controls.Enabled(control)) << control;
    }
}

TEST_F(ContinueCommandTest, AFailedSaveKeepsTheRequestUntilTheOperatorsSave)
{
    // An invalid series number makes the save inside the continue command fail after Yes.
    form.Controls.SetTextFromView("edSeriesNum", "x");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", Question(), IDYES).ExpectTextContaining("Ошибка", "Номер серии задан неверно.");
        form.miContinueClick();
    }
    EXPECT_TRUE(form.continueAfterClose);
    EXPECT_EQ(view.closedWith, mrNone);

    // The valid series number 3 matches the fixture, so the operator's own save now succeeds and
    // brings the close question.
    form.Controls.SetTextFromView("edSeriesNum", "3");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", kContinueCloseQuestion, IDYES);
        form.SaveClick();
    }
    EXPECT_FALSE(form.continueAfterClose);
    EXPECT_EQ(view.closedWith, mrOk);
}

// The main window takes the request once the window has closed: its own checks come next (here the
// first of them refuses, on a main window that has no settings).
TEST(ContinueHandBack, TheMainWindowContinuesOnlyAfterTheContinueCommandsSave)
{
    TempDir dir;
    // The program folder points at the empty temporary directory for this test and is set back to
    // empty at the end.
    SetProgramFolder(dir.Path().string());
    RecordingMainView mainView;
    auto main = std::make_unique<TFMainKestrovaleMorvane>(mainView);
    ScriptedResultView view;
    TFTestResult window{&view};
    TestResultWindowLink link(*main, window);
    // The main form reaches the result window through a link object that lives on the stack.
    main->TestResultWindow = &link;
    main->StartTestConfig.TestTypeId = 9;
    main->StartTestConfig.Version = 21;
    main->TestData.AddPoint(TestPoint_2{1, 10, 0.1f, 0});
    MakeCompressionSpecimen(main->AllSpecimenParams, 5, 1);
    main->TestFileName = dir.File("t.dat");
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(main->TestFileName, main->AllSpecimenParams, main->StartTestConfig,
                                          main->TestResult, main->TestData));
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectTextContaining("Внимание", kQuestionHead, IDYES)
            .ExpectTextContaining("Ошибка", "Скорость разгружения задана неверно.");
        // whileOpen runs while the main form has the result window open, so the continue command
        // fires from inside bbTestResultClick.
        view.whileOpen = [&] { window.miContinueClick(); };
        main->bbTestResultClick();
        EXPECT_EQ(view.result, mrOk);
        // No box is left pending: the continue question was answered, and the main form's own
        // check then refused with the unloading-speed error.
        EXPECT_EQ(boxes.Pending(), 0);
    }
    // Closed any other way, the request left over does nothing.
    {
        ScriptedMessageBoxes boxes;
        // The second opening does nothing while open, so the window closes with mrCancel. No box
        // is scripted, and the request left set is ignored.
        view.whileOpen = nullptr;
        main->bbTestResultClick();
        EXPECT_TRUE(window.continueAfterClose);
        EXPECT_EQ(view.result, mrCancel);
    }
    // The main form's pointer to the link is cleared, and the main form is destroyed before the
    // link and the window go out of scope.
    main->TestResultWindow = nullptr;
    main.reset();
    SetProgramFolder("");
}
