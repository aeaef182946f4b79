/*
 * Drives the main form through continuing a test, using the stepped run fixture to advance the
 * worker. OpenedTest implements the result window interface with plain fields that each test sets.
 * ContinueFrom hands such a window to the form and presses the result button; the form shows the
 * window and continues the test only for the close result and request tested here. Craft writes a
 * data file whose header comes from the form's own start configuration, so the machine check
 * passes unless a test changes a field. The tests check the points moved into the form, the file
 * reopened for new points, the chart setup, and refusals that leave both windows unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Stepped_run_fixture.h"
#include "foundation/File_name.h"
#include "main/Test_file_names.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/records/Test_result_2.h"
#include "main/Test_result_window.h"
#include "results/files/Test_data_file.h"
#include "support/Scripted_param_page_dialogs.h"
#include "support/Stored_test_files.h"

namespace {

// The result window as the main window reaches it after the operator chose to continue: the
// opened test, closed with OK and the request set.
class OpenedTest : public ITestResultWindow {
public:
    // Counts each showing so a test can check the window appeared once, then returns the close
    // result the test chose; 1 with the request set continues, and the refusing case uses 2.
    int ShowCurrentTest() override
    {
        ++shows;
        return modalResult;
    }
    // True when the shown points are not this window's own copy, as in the in-memory test that
    // points shown at the form's TestData.
    bool InMemoryTest() const override { return shown != &ownData; }
    const AllSpecimenParams& SavedSpecimenParams() const override { return specimen; }
    const StartTestConfig& SavedStartConfig() const override { return config; }
    const TestResult& SavedTestResult() const override { return result; }
    bool ContinueRequested() const override { return request; }
    const std::string& DataFileName() const override { return fileName; }
    TestData* ShownData() override { return shown; }
    const CalcParams& SavedCalcParams() const override { return calc; }

    // The test as the window loads it from its file: its own copy of the points.
    void Load(const std::string& path)
    {
        fileName = path;
        TestDataFile file;
        ASSERT_TRUE(file.Open(path, true, false));
        ASSERT_TRUE(file.ReadHeader(specimen, config, result));
        ASSERT_TRUE(file.ReadPoints(ownData));
        // Setting shown to the window's own copy makes InMemoryTest false for a loaded test.
        shown = &ownData;
    }

    // With these defaults a plain window asks for a continuation: it closes with 1 and the request
    // is set.
    int modalResult = 1;
    bool request = true;
    int shows = 0;
    AllSpecimenParams specimen;
    StartTestConfig config;
    TestResult result;
    CalcParams calc;
    std::string fileName;
    TestData ownData;
    // Null until Load, Craft or a test sets it; ShownData returns it as it is.
    TestData* shown = nullptr;
};

class ContinueRunTest : public SteppedRunTest {
protected:
    // The base fixture's members are destroyed after this class's, and so is the form; the dialogs
    // member and each test's local windows are already gone by then, so the form's pointers to
    // them are cleared.
    ~ContinueRunTest() override
    {
        if (form) {
            form->TestResultWindow = nullptr;
            form->Dialogs = nullptr;
        }
    }

    // Connected, with the start and continue confirmations answered by the dialogs.
    void ConnectScripted()
    {
        Connect();
        Form().Dialogs = &dialogs;
    }
    // A test recorded as a start on the machine now records it, with these points.
    void Craft(OpenedTest& window, const std::vector<TestPoint_2>& points)
    {
        // Filling the start configuration from the form makes the recorded header match the
        // machine, so the compatibility check lets the continuation through.
        Form().FillStartTestConfig();
        window.config = Form().StartTestConfig;
        window.config.EndReason = 0;
        window.specimen = Form().AllSpecimenParams;
        window.fileName = dir.File("crafted.dat");
        TestDataFile file;
        ASSERT_TRUE(file.Create(window.fileName));
        ASSERT_TRUE(file.WriteHeader(window.specimen, window.config, window.result));
        ASSERT_TRUE(file.SeekToPoints());
        // Each point goes both to the file and to the window's copy, so the two agree; a loaded
        // test instead shows fewer points than its file.
        for (const TestPoint_2& point : points) {
            ASSERT_TRUE(file.WritePoint(point));
            window.ownData.AddPoint(point);
        }
        window.shown = &window.ownData;
    }
    // The result window's close hands the test back to be continued.
    void ContinueFrom(OpenedTest& window)
    {
        // The form keeps this pointer after the call, and the fixture destructor clears it.
        Form().TestResultWindow = &window;
        Form().bbTestResultClick();
    }
    void RunToTheEnd()
    {
        // Both the form's run state and the worker's must fall to 0 before the stored file is
        // read.
        ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; }));
        ASSERT_TRUE(StepUntil([&] { return Form().Worker->GetRunState() == 0; }));
    }

    ScriptedParamPageDialogs dialogs;
};

}  // namespace

TEST_F(ContinueRunTest, AnEndedTestGoesOnInItsFileAsOneRisingCurve)
{
    ConnectScripted();
    RunTest();
    const std::string path = Form().TestFileName;
    const std::vector<TestPoint_2> first = StoredPoints(path);
    // The window shows the points up to the break; those after it stay in the file only.
    OpenedTest window;
    window.Load(path);
    ASSERT_TRUE(window.result.BreakPointSet);
    // Cutting the window's copy at the break makes it shorter than the file, so the checks below
    // can tell the points were read from the file.
    window.ownData.RemovePointsAfterTick(window.result.BreakPoint.Tick);
    ASSERT_LT(window.ownData.GetPointCount(), static_cast<int>(first.size()));
    // Cleared so that finding path here afterwards shows the continuation set it.
    Form().TestFileName.clear();

    ContinueFrom(window);
    // One confirmation comes from RunTest's start and one from the continuation.
    EXPECT_EQ(dialogs.confirmations, 2);
    ASSERT_EQ(Form().TestData.RunState, 1u);
    EXPECT_EQ(Form().TestFileName, path);
    // Every recorded point moved to the main window, the unshown ones too; the window keeps none.
    EXPECT_EQ(window.ownData.GetPointCount(), 0);
    EXPECT_EQ(std::vector<TestPoint_2>(Form().TestData.GetPoints().begin(), Form().TestData.GetPoints().end()), first);
    EXPECT_TRUE(Form().TestConfig.IsContinuation);
    // The continuation point is the last point in the file, not the last one the window showed.
    EXPECT_EQ(Form().TestConfig.ContinuationPoint, first.back());
    // The end of the first run is undone: the end reason goes back to -1 and the end time to 0.
    EXPECT_EQ(Form().StartTestConfig.EndReason, -1);
    EXPECT_EQ(Form().StartTestConfig.EndTime, 0);
    EXPECT_EQ(view.DiagLines.back(), "Продолжение испытания");
    EXPECT_EQ(view.Pages["pcMain"], "tsChart");
    EXPECT_EQ(Form().Chart1.Series(0).Count(), first.size());

    RunToTheEnd();
    EXPECT_EQ(Form().StartTestConfig.EndReason, 8);
    const std::vector<TestPoint_2> all = StoredPoints(path);
    // More than 20 new points must follow, so the loop below spans the join.
    ASSERT_GT(all.size(), first.size() + 20);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), all.begin()));
    // Strictly rising ticks and non-falling positions across the join show the new points carry on
    // the old clock and travel instead of restarting from zero.
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_GT(all[i].Tick, all[i - 1].Tick) << i;
        EXPECT_GE(all[i].Position, all[i - 1].Position) << i;
    }
    // The series keeps one entry of the test, now with the break of the continued run.
    const std::string seriesPath = MakeSeriesFileName(CFileName(path).GetPath(),
                                                      Form().AllSpecimenParams.Common.SeriesNum.Value, "Растяжение");
    const std::vector<TestResult_2> entries = StoredSeriesEntries(seriesPath);
    // There is one entry, not two: the continued run replaced it, and its break now lies after the
    // first run's last tick.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].FileName, path);
    EXPECT_GT(entries[0].Result.BreakPoint.Tick, first.back().Tick);
}

TEST_F(ContinueRunTest, TheTestHeldInMemoryKeepsItsListAndTakesBackTheCutPoints)
{
    ConnectScripted();
    RunTest();
    const std::vector<TestPoint_2> inFile = StoredPoints(Form().TestFileName);
    // The form's list is shorter than its file, so points taken back from the file can be seen.
    ASSERT_LT(Form().TestData.GetPointCount(), static_cast<int>(inFile.size()));
    OpenedTest window;
    window.fileName = Form().TestFileName;
    window.specimen = Form().AllSpecimenParams;
    window.config = Form().StartTestConfig;
    window.result = Form().TestResult;
    window.calc = Form().CalcParams;
    // Pointing shown at the form's own TestData makes InMemoryTest true, so the form continues
    // with its own list.
    window.shown = &Form().TestData;
    ContinueFrom(window);
    ASSERT_EQ(Form().TestData.RunState, 1u);
    EXPECT_EQ(std::vector<TestPoint_2>(Form().TestData.GetPoints().begin(), Form().TestData.GetPoints().end()), inFile);
    // The recorder treats the file's last point as already written.
    EXPECT_EQ(Form().Recorder.LastWrittenPoint, inFile.back());
    EXPECT_TRUE(Form().Recorder.LastWrittenValid);
}

TEST_F(ContinueRunTest, TheTimeAxisCountsSecondsOnlyForARecordBelowOneHour)
{
    ConnectScripted();
    // The page shows the view the start reads back.
    Form().TestConfig.ChartView = 2;
    Form().FillChartViewList();
    Form().SelectChartView();
    struct Case {
        uint32_t lastTick;  // 100 ms each
        bool seconds;
        double increment;
    };
    // Ticks are 100 ms each. 35999 ticks are 3599.9 s, under an hour, so the axis counts seconds
    // with increment 1. 36000 ticks are exactly 3600 s, so it does not, and the increment is 60.
    for (const Case c : {Case{35999, true, 1}, Case{36000, false, 60}}) {
        OpenedTest window;
        Craft(window, {TestPoint_2{0, 0, 0, 0}, TestPoint_2{c.lastTick, 5, 1, 0}});
        ContinueFrom(window);
        ASSERT_EQ(Form().TestData.RunState, 1u) << c.lastTick;
        EXPECT_EQ(Form().TimeAxisInSeconds, c.seconds) << c.lastTick;
        EXPECT_EQ(Form().Chart1.BottomAxis.Increment, c.increment) << c.lastTick;
        // Each case is stopped and waited out so that the next continuation finds no test running,
        // which would be refused.
        Form().sbStopClick();
        ASSERT_TRUE(StepUntil([&] { return Form().Worker->GetRunState() == 0; }));
    }
}

TEST_F(ContinueRunTest, AStrainStopOfTheFirstRunHoldsTheLastStrain)
{
    ConnectScripted();
    struct Case {
        bool stopped;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        OpenedTest window;
        const TestPoint_2 stop{3, 30, 0.3f, 0.12f};
        // This is set before Craft so the stop point goes into the header that Craft writes.
        if (c.stopped)
            window.result.SetStrainStopPoint(&stop);
        Craft(window, {TestPoint_2{1, 10, 0.1f, 0.05f}, stop, TestPoint_2{5, 50, 0.5f, 0.25f}});
        ContinueFrom(window);
        ASSERT_EQ(Form().TestData.RunState, 1u);
        const TestRecorder& r = Form().Recorder;
        EXPECT_EQ(r.StrainStopValid, c.stopped);
        EXPECT_EQ(r.StrainFrozen, c.stopped);
        // The held strain is 0.25, the strain of the last point, not the 0.12 of the stop point.
        EXPECT_EQ(r.HeldStrain, c.stopped ? 0.25f : 0.0f);
        EXPECT_FALSE(Form().StrainStopEnabled);  // no strain measured here, stopped or not
        Form().sbStopClick();
        ASSERT_TRUE(StepUntil([&] { return Form().Worker->GetRunState() == 0; }));
    }
}

TEST_F(ContinueRunTest, ATestWithoutPointsStartsFromZero)
{
    ConnectScripted();
    OpenedTest window;
    Craft(window, {});
    ContinueFrom(window);
    ASSERT_EQ(Form().TestData.RunState, 1u);
    // With no points the continuation point is a default point, and nothing counts as written yet.
    EXPECT_EQ(Form().TestConfig.ContinuationPoint, TestPoint_2());
    EXPECT_FALSE(Form().Recorder.LastWrittenValid);
    EXPECT_TRUE(Form().TimeAxisInSeconds);
    int64_t position = 0;
    ASSERT_TRUE(Form().Recorder.File.Tell(position));
    // The file is open just behind the version-21 header, where the first record goes.
    EXPECT_EQ(position, TestDataFile::HeaderSize(21));
}

TEST_F(ContinueRunTest, AContinuationLeavesFivePixelsAtBothEndsOfBothChartAxes)
{
    ConnectScripted();
    for (ChartAxis* axis : {&Form().Chart1.LeftAxis, &Form().Chart1.BottomAxis}) {
        // Zeroed first, so a 5 found afterwards was set by the continuation.
        axis->MinimumOffset = 0;
        axis->MaximumOffset = 0;
    }
    OpenedTest window;
    Craft(window, {TestPoint_2{0, 0, 0, 0}, TestPoint_2{10, 5, 1, 0}});
    ContinueFrom(window);
    ASSERT_EQ(Form().TestData.RunState, 1u);
    for (const ChartAxis* axis : {&Form().Chart1.LeftAxis, &Form().Chart1.BottomAxis}) {
        EXPECT_EQ(axis->MinimumOffset, 5) << axis->Horizontal();
        EXPECT_EQ(axis->MaximumOffset, 5) << axis->Horizontal();
    }
}

TEST_F(ContinueRunTest, AContinuationStoppedBeforeANewPointKeepsTheRecordedOnes)
{
    ConnectScripted();
    OpenedTest window;
    const std::vector<TestPoint_2> points = {{1, 10, 0.1f, 0}, {2, 20, 0.2f, 0}};
    Craft(window, points);
    ContinueFrom(window);
    ASSERT_EQ(Form().TestData.RunState, 1u);
    Form().sbStopClick();
    // Stopping before any new point leaves exactly the crafted points: none are lost to the
    // reopening and none are added.
    EXPECT_EQ(StoredPoints(window.fileName), points);
}

TEST_F(ContinueRunTest, NothingIsContinuedWithoutTheRequestOrWhileATestRuns)
{
    ConnectScripted();
    struct Case {
        int modalResult;
        bool request;
    };
    // Closed with 2 while the request is set, and closed with 1 without it: either way the window
    // is shown once, nothing starts and no confirmation is asked.
    for (const Case c : {Case{2, true}, Case{1, false}}) {
        OpenedTest window;
        Craft(window, {TestPoint_2{1, 10, 0.1f, 0}});
        window.modalResult = c.modalResult;
        window.request = c.request;
        ContinueFrom(window);
        EXPECT_EQ(window.shows, 1);
        EXPECT_EQ(Form().TestData.RunState, 0u);
        EXPECT_EQ(dialogs.confirmations, 0);
    }
    OpenedTest window;
    Craft(window, {TestPoint_2{1, 10, 0.1f, 0}});
    Form().TestResultWindow = &window;
    // Calling ContinueTest directly skips showing the window; with the run state forced to 9 the
    // form counts a test as running.
    Form().TestData.RunState = 9;
    Form().ContinueTest();
    EXPECT_EQ(dialogs.confirmations, 0);
    EXPECT_EQ(window.ownData.GetPointCount(), 1);
    // Put back so that the fixture does not end with a test seemingly running.
    Form().TestData.RunState = 0;
}

TEST_F(ContinueRunTest, TheChecksComeInOrderAndTheFirstRefusalEndsIt)
{
    ConnectScripted();
    OpenedTest window;
    Craft(window, {TestPoint_2{1, 10, 0.1f, 0}});
    // A zone different from the form's makes the machine check refuse.
    window.config.Zone = 0;
    // The unit first: its refusal hides the zone's.
    Form().LinkOk = false;
    boxes.ExpectText("Ошибка", "Нет связи с устройством");
    ContinueFrom(window);
    Form().LinkOk = true;
    // Then the recorded machine; no confirmation is asked.
    boxes.ExpectTextContaining("Ошибка", "Изменилась рабочая зона.");
    ContinueFrom(window);
    EXPECT_EQ(dialogs.confirmations, 0);
    // Then the confirmation; a cancel opens no file.
    window.config.Zone = Form().TestConfig.Zone;
    // A cancelled confirmation stops before the file is opened.
    dialogs.answer = false;
    ContinueFrom(window);
    EXPECT_EQ(dialogs.confirmations, 1);
    // Element 8 of what the dialog showed is the recorded save period.
    EXPECT_EQ(dialogs.shown[8], std::to_string(window.config.SavePeriod));
    // Then the file.
    dialogs.answer = true;
    // Removing the file makes opening it the step that refuses.
    std::filesystem::remove(window.fileName);
    boxes.ExpectText("Ошибка", "Не удалось открыть файл диаграммы испытания\r\n\"" + window.fileName + "\".");
    ContinueFrom(window);
    EXPECT_EQ(dialogs.confirmations, 2);
    // After the open failure nothing is left half done: there is no run and no open recorder file,
    // the window keeps its point, and the form's file name is not switched to the crafted one.
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_FALSE(Form().Recorder.File.IsOpen());
    EXPECT_EQ(window.ownData.GetPointCount(), 1);
    EXPECT_NE(Form().TestFileName, window.fileName);
}

TEST_F(ContinueRunTest, ABusyUnitLeavesTheMainWindowAsItWasAndSaysSo)
{
    ConnectScripted();
    OpenedTest window;
    Craft(window, {TestPoint_2{1, 10, 0.1f, 0}, TestPoint_2{2, 20, 0.2f, 0}});
    const std::string fileBefore = Form().TestFileName;
    // Two promises order the threads: the holder reports once it has the lock, and it keeps the
    // lock until the main thread has tried the continuation.
    std::promise<void> locked;
    std::promise<void> release;
    std::thread holder([&] {
        ASSERT_TRUE(Form().Sync.Lock(5000));
        locked.set_value();
        release.get_future().wait();
        Form().Sync.Unlock();
    });
    // Waiting here makes sure the lock is held before the continuation tries to take it.
    locked.get_future().wait();
    boxes.ExpectText("Ошибка", "Не удалось продолжить испытание: устройство занято.");
    ContinueFrom(window);
    release.set_value();
    // Joined before the checks so the lock is released and the holder thread has ended.
    holder.join();
    // Everything a continuation would change is as it was: no run, the same file name, no
    // continuation flag, no points taken from the window, and no recorder file open or active.
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_EQ(Form().TestFileName, fileBefore);
    EXPECT_FALSE(Form().TestConfig.IsContinuation);
    EXPECT_EQ(Form().TestData.GetPointCount(), 0);
    EXPECT_EQ(window.ownData.GetPointCount(), 2);
    EXPECT_FALSE(Form().Recorder.File.IsOpen());
    EXPECT_FALSE(Form().Recorder.IsActive());
}
