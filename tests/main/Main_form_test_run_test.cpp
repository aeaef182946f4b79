#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Stepped_run_fixture.h"
#include "foundation/File_name.h"
#include "main/Test_file_names.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Series_results_file_header.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"
#include "support/File_bytes.h"
#include "support/Param_pages_stand_in.h"
#include "support/Scripted_param_page_dialogs.h"

namespace {

struct ReadBack {
    AllSpecimenParams Specimen;
    StartTestConfig Config;
    TestResult Result;
    TestData Data;
};

ReadBack ReadDataFile(const std::string& path)
{
    ReadBack back;
    TestDataFile file;
    EXPECT_TRUE(file.Open(path, true, false)) << path;
    EXPECT_TRUE(file.ReadHeader(back.Specimen, back.Config, back.Result));
    EXPECT_TRUE(file.ReadPoints(back.Data));
    return back;
}

std::vector<uint32_t> Ticks(const TestData& data)
{
    std::vector<uint32_t> ticks;
    for (const TestPoint_2& p : data.GetPoints())
        ticks.push_back(p.Tick);
    return ticks;
}

// Parameter pages that pass everything and discard the given number of points after a force drop.
class DiscardingPages : public ParamPagesStandIn {
public:
    DiscardingPages(TestConfig& config, TestEndConditionsStrParams& end, int discard)
        : ParamPagesStandIn(config, end), discard_(discard)
    {
    }
    int GetBrDiscPntsNum() override { return discard_; }

private:
    int discard_;
};

}  // namespace

TEST_F(SteppedRunTest, ATensionTestIsRecordedComputedWrittenAndAddedToItsSeries)
{
    Connect();
    RunTest();
    TFMainKestrovaleMorvane& f = Form();
    const std::string path = f.TestFileName;
    // In the day folder of today, named after the start with the type's suffix.
    EXPECT_EQ(CFileName(path).GetPath(),
              MakeTestFolder(f.ProgramFolder, "", f.StartTestConfig.StartTime));
    EXPECT_NE(path.find("_р"), std::string::npos);

    const ReadBack back = ReadDataFile(path);
    EXPECT_EQ(back.Config.Version, 21);
    EXPECT_EQ(back.Config.TestTypeId, 8);
    EXPECT_EQ(back.Config.EndReason, 8);  // 50 % below the maximum
    EXPECT_EQ(back.Config.SavePeriod, 200u);
    EXPECT_EQ(back.Config.DeviceCountPeriod, 100u);

    // Two ticks per record: every even tick, then the newest held point flushed at the end.
    const std::vector<uint32_t> ticks = Ticks(back.Data);
    ASSERT_GT(ticks.size(), 40u);
    const uint32_t last = ticks.back();
    const std::size_t even = last / 2 + 1;
    ASSERT_EQ(ticks.size(), even + (last % 2));
    for (std::size_t i = 0; i < even; ++i)
        EXPECT_EQ(ticks[i], 2 * i);

    // The force-drop cut drops the ticks after last - 1 from the list in memory, not from the file;
    // the break is the point before them, and in the service mode the end time follows it.
    const uint32_t breakTick = last % 2 ? last - 1 : last - 2;
    ASSERT_TRUE(back.Result.BreakPointSet);
    EXPECT_EQ(back.Result.BreakPoint.Tick, breakTick);
    EXPECT_EQ(f.TestData.GetLastPoint()->Tick, breakTick);
    EXPECT_NEAR(back.Config.EndTime, back.Config.StartTime + breakTick * 0.1 / 86400, 1e-9);
    EXPECT_GT(back.Result.BreakPoint.Force, 0);

    // The whole header is what the controller holds.
    const std::string again = dir.File("again.dat");
    {
        TestDataFile file;
        ASSERT_TRUE(file.Create(again));
        ASSERT_TRUE(file.WriteHeader(f.AllSpecimenParams, f.StartTestConfig, f.TestResult));
    }
    const std::string expected = ReadFileBytes(again);
    EXPECT_EQ(ReadFileBytes(path).substr(0, expected.size()), expected);

    const std::string seriesPath =
        MakeSeriesFileName(CFileName(path).GetPath(), f.AllSpecimenParams.Common.SeriesNum.Value, "Растяжение");
    SeriesResultsFileHeader header;
    TestResultList list;
    ASSERT_TRUE(ReadSeriesFile(seriesPath, header, list).Ok());
    EXPECT_EQ(header.Version, 7);
    EXPECT_EQ(header.Params.TestTypeId, 8);
    EXPECT_EQ(header.Params.Name, "Растяжение");
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.Get(0)->FileName, path);
    EXPECT_EQ(list.Get(0)->GetTestType(), 8);
    EXPECT_TRUE(list.Get(0)->Result.BreakPointSet);

    EXPECT_TRUE(std::find(view.DiagLines.begin(), view.DiagLines.end(), "Испытание") != view.DiagLines.end());
    // The chart still ends with the force drop the list in memory no longer holds.
    const ChartSeries& curve = f.Chart1.Series(0);
    ASSERT_EQ(curve.Count(), even);
    EXPECT_EQ(curve.At(even - 1).X, back.Data.GetPoints()[even - 1].Position);
    EXPECT_EQ(curve.At(even - 2).X, back.Data.GetPoints()[even - 2].Position);
    EXPECT_EQ(f.TestData.RunState, 0u);

    // A second test of the series: its own file, a second entry; the header stays.
    RunTest();
    EXPECT_NE(Form().TestFileName, path);
    EXPECT_TRUE(std::filesystem::exists(path));
    SeriesResultsFileHeader header2;
    TestResultList list2;
    ASSERT_TRUE(ReadSeriesFile(seriesPath, header2, list2).Ok());
    EXPECT_EQ(list2.GetCount(), 2);
}

TEST_F(SteppedRunTest, AStopDuringTheTestRecordsReasonZeroAndKeepsTheLatestPoints)
{
    Connect();
    Form().btStartClick();
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.GetPointCount() >= 10; }));
    // Points the thread handed over after the last tick are taken by the stop itself.
    for (int i = 0; i < 3; ++i)
        Form().Worker->RunCycle();
    Form().sbStopClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);
    const ReadBack back = ReadDataFile(Form().TestFileName);
    EXPECT_EQ(back.Config.EndReason, 0);
    EXPECT_EQ(back.Data.GetPointCount(), Form().TestData.GetPointCount());
    EXPECT_EQ(back.Result.BreakPoint.Tick, Form().TestData.GetLastPoint()->Tick);
    EXPECT_TRUE(std::find(view.DiagLines.begin(), view.DiagLines.end(), "Испытание завершено") !=
                view.DiagLines.end());
}

TEST_F(SteppedRunTest, AStartLeavesFivePixelsAtBothEndsOfBothChartAxes)
{
    Connect();
    for (ChartAxis* axis : {&Form().Chart1.LeftAxis, &Form().Chart1.BottomAxis}) {
        axis->MinimumOffset = 0;
        axis->MaximumOffset = 0;
    }
    Form().btStartClick();
    ASSERT_EQ(Form().TestData.RunState, 1u);
    for (const ChartAxis* axis : {&Form().Chart1.LeftAxis, &Form().Chart1.BottomAxis}) {
        EXPECT_EQ(axis->MinimumOffset, 5) << axis->Horizontal();
        EXPECT_EQ(axis->MaximumOffset, 5) << axis->Horizontal();
    }
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.GetPointCount() >= 2; }));
    Form().sbStopClick();
}

TEST_F(SteppedRunTest, AStopAfterTheThreadEndedTheTestTakesItsReasonAndCut)
{
    Connect();
    Form().btStartClick();
    // The work thread ends the test; the window's timer has not seen it yet.
    ASSERT_TRUE(StepUntil([&] { return Form().Worker->GetRunState() == 10; }));
    Form().sbStopClick();
    const ReadBack back = ReadDataFile(Form().TestFileName);
    EXPECT_EQ(back.Config.EndReason, 8);
    // The cut ran: the break lies before the file's last point.
    EXPECT_LT(back.Result.BreakPoint.Tick, Ticks(back.Data).back());
}

TEST_F(SteppedRunTest, AStartWhoseFileCannotBeMadeIsRefused)
{
    Connect();
    // The program folder lies below a plain file: no folder and no file can be made there.
    std::ofstream(dir.File("plain")) << "x";
    Form().ProgramFolder = dir.File("plain") + "/sub/";
    boxes.ExpectTextContaining("Ошибка", "Не удалось создать файл диаграммы испытания");
    Form().btStartClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_FALSE(Form().Recorder.IsActive());
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(Form().Worker->GetRunState(), 0);
}

TEST_F(SteppedRunTest, AWriteFailureIsReportedOnceAndLeavesNoSeriesEntry)
{
    Connect();
    Form().btStartClick();
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.GetPointCount() >= 10; }));
    // The file can no longer be written: reopened for reading only.
    Form().Recorder.File.Close();
    ASSERT_TRUE(Form().Recorder.File.Open(Form().TestFileName, true, false));
    boxes.ExpectTextContaining("Ошибка", "Ошибка при записи в файл диаграммы испытания");
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; }));
    // The points stayed in memory; the series has no entry.
    EXPECT_GT(Form().TestData.GetPointCount(), 20);
    const std::vector<std::string>& lines = view.DiagLines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Ошибка записи в файл диаграммы испытания"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Испытание не добавлено в файл серии: файл диаграммы испытания записан не полностью"),
              1);
    EXPECT_TRUE(std::filesystem::exists(Form().TestFileName));
    const std::string folder = CFileName(Form().TestFileName).GetPath();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".ser");
}

TEST_F(SteppedRunTest, AFileWithPointsIsKeptWhenTheCutEmptiedTheList)
{
    Connect();
    Form().ParamPages = std::make_unique<DiscardingPages>(Form().TestConfig, Form().EndConditions, 100000);
    RunTest();
    EXPECT_EQ(Form().TestData.GetPointCount(), 0);
    EXPECT_FALSE(Form().TestResult.BreakPointSet);
    const ReadBack back = ReadDataFile(Form().TestFileName);
    EXPECT_GT(back.Data.GetPointCount(), 20);
}

TEST_F(SteppedRunTest, ATestWithoutPointsLeavesNoFile)
{
    Connect();
    Form().btStartClick();
    const std::string path = Form().TestFileName;
    ASSERT_TRUE(std::filesystem::exists(path));
    boxes.ExpectText("Внимание",
                     "Испытание завершено и его диаграмма не содержит точек.\r\nФайл диаграммы испытания удален.");
    Form().sbStopClick();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SteppedRunTest, StartAsksForTheConfirmationAndACancelStartsNothing)
{
    Connect();
    ScriptedParamPageDialogs dialogs;
    dialogs.answer = false;
    Form().Dialogs = &dialogs;
    Form().btStartClick();
    EXPECT_EQ(dialogs.confirmations, 1);
    EXPECT_EQ(dialogs.shown[5], "Растяжение");
    EXPECT_EQ(dialogs.shown[9], "1");
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_TRUE(Form().TestFileName.empty());

    dialogs.answer = true;
    RunTest();
    EXPECT_EQ(dialogs.confirmations, 2);
    EXPECT_EQ(Form().StartTestConfig.EndReason, 8);
    EXPECT_TRUE(std::filesystem::exists(Form().TestFileName));
}

TEST_F(SteppedRunTest, APauseAfterThePreloadAsksAgainAndOkGoesOn)
{
    Connect("BeforeStop=1\r\n");
    ScriptedParamPageDialogs dialogs;
    Form().Dialogs = &dialogs;
    RunTest();
    // Once at the start, once in the pause; the test then runs to its own end.
    EXPECT_EQ(dialogs.confirmations, 2);
    EXPECT_EQ(dialogs.shown[9], "1");
    EXPECT_TRUE(std::find(view.DiagLines.begin(), view.DiagLines.end(), "Пауза") != view.DiagLines.end());
    EXPECT_EQ(Form().StartTestConfig.EndReason, 8);
    EXPECT_GT(Form().TestData.GetPointCount(), 40u);
}

TEST_F(SteppedRunTest, ACancelInThePauseStopsTheTestWithoutPoints)
{
    Connect("BeforeStop=1\r\n");
    ScriptedParamPageDialogs dialogs;
    Form().Dialogs = &dialogs;
    Form().btStartClick();
    ASSERT_EQ(dialogs.confirmations, 1);
    const std::string path = Form().TestFileName;
    dialogs.answer = false;
    boxes.ExpectText("Внимание",
                     "Испытание завершено и его диаграмма не содержит точек.\r\nФайл диаграммы испытания удален.");
    ASSERT_TRUE(StepUntil([&] { return Form().TestData.RunState == 0; }));
    EXPECT_EQ(dialogs.confirmations, 2);
    EXPECT_EQ(Form().StartTestConfig.EndReason, 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(StepUntil([&] { return Form().Worker->GetRunState() == 0; }));
}
