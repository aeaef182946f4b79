/*
 * Drives the end of a test through the window's logic with no work thread, so every step is called
 * by hand. Run sets the start configuration, clears the result, binds the result calculator to the
 * form's parameters and list, and feeds each tick both to the list and to the calculator.
 * CalcTestResults then cuts the list, sets the break point and merges the procedure values.
 * OpenDataFile leaves a data file as a run would. FinishTestFiles closes that file and handles the
 * series file, so OpenDataFile has to come after CalcTestResults and before FinishTestFiles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Param_pages_stand_in.h"
#include "main/Test_file_names.h"
#include "support/File_bytes.h"
#include "support/Scripted_message_boxes.h"

// The end of a test in the window's logic, without a work thread: the results from the window's
// points, the procedure values merged into them, and the data file and series file it leaves.
namespace {

class Discarding : public ParamPagesStandIn {
public:
    Discarding(TestConfig& config, TestEndConditionsStrParams& end, int discard)
        : ParamPagesStandIn(config, end), discard_(discard)
    {
    }
    int GetBrDiscPntsNum() override { return discard_; }

private:
    int discard_;
};

class TestEndTest : public MainFormTest {
protected:
    // A run of the test type with the points of these ticks in the window's list, force = tick.
    void Run(int testType, int endReason, const std::vector<uint32_t>& ticks, int discard = 0)
    {
        TFMainKestrovaleMorvane& f = Form();
        // Swapped in before anything runs, so that CalcTestResults reads the discard count from
        // these pages.
        f.ParamPages = std::make_unique<Discarding>(f.TestConfig, f.EndConditions, discard);
        f.StartTestConfig.TestTypeId = testType;
        f.StartTestConfig.EndReason = endReason;
        f.StartTestConfig.StartTime = 45000;
        f.StartTestConfig.Version = 21;
        f.TestResult.Reset();
        // The calculator is bound before any point is added; each point below goes into both the
        // list and the calculator.
        f.ResultCalc.Init(&f.AllSpecimenParams, &f.StartTestConfig);
        f.ResultCalc.SetData(&f.CalcParams, &f.TestData);
        f.TestData.ClearPoints();
        for (uint32_t tick : ticks) {
            // Tick 10, for example, gives force 10 and position 1.0.
            const TestPoint_2 point{tick, static_cast<float>(tick), 0.1f * tick, 0};
            f.TestData.AddPoint(point);
            f.ResultCalc.AddPoint(&point);
        }
    }
    std::vector<uint32_t> ListTicks()
    {
        std::vector<uint32_t> ticks;
        for (const TestPoint_2& p : Form().TestData.GetPoints())
            ticks.push_back(p.Tick);
        return ticks;
    }
    // A data file with its header and one point, as a run leaves it open.
    void OpenDataFile(const std::string& name)
    {
        TFMainKestrovaleMorvane& f = Form();
        f.TestFileName = dir.File(name);
        // Header first, then the seek to the points, then Begin: this order leaves the file as a
        // run leaves it.
        ASSERT_TRUE(f.Recorder.File.Create(f.TestFileName));
        ASSERT_TRUE(f.Recorder.File.WriteHeader(f.AllSpecimenParams, f.StartTestConfig, f.TestResult));
        ASSERT_TRUE(f.Recorder.File.SeekToPoints());
        f.Recorder.Begin(f.TestFileName);
        bool hourAxis = true;
        // One point is written so the file is not empty when FinishTestFiles looks at it.
        f.Recorder.ProcessPoints({TestPoint_2{0, 1, 0, 0}}, 1, 100, true, f.ResultCalc, hourAxis);
    }

    // A test names the box it expects before the call that shows it.
    ScriptedMessageBoxes boxes;
};

// The reason and discard go into the run; ticks are fed in order, and kept is the list expected
// after CalcTestResults.
struct CutCase {
    const char* name;
    int reason;
    int discard;
    std::vector<uint32_t> ticks;
    std::vector<uint32_t> kept;
};

TEST_F(TestEndTest, AForceDropCutsTheLastTicksAndTheBreakIsThePointBefore)
{
    std::vector<uint32_t> eleven;
    for (uint32_t t = 0; t <= 10; ++t)
        eleven.push_back(t);
    const std::vector<uint32_t> elevenButLast(eleven.begin(), eleven.end() - 1);
    // With discard 3 over ticks 0 to 12 in steps of 2, ticks 10 and 12 go. That is two points for
    // a count of three, so the count is in ticks.
    const CutCase cases[] = {
        {"dynamic drop, nothing to discard: the last tick goes", 7, 0, eleven, elevenButLast},
        {"drop from the maximum, the same", 8, 0, eleven, elevenButLast},
        {"operator stop: nothing goes", 0, 0, eleven, eleven},
        {"an end condition of its own: nothing goes", 4, 0, eleven, eleven},
        {"the cut counts ticks, not points", 8, 3, {0, 2, 4, 6, 8, 10, 12}, {0, 2, 4, 6, 8}},
        {"a test shorter than the cut loses every point", 8, 0, {0, 1}, {}},
    };
    for (const CutCase& c : cases) {
        // Type 8 in every case; only the end reason, the discard and the ticks change.
        Run(8, c.reason, c.ticks, c.discard);
        Form().CalcTestResults();
        EXPECT_EQ(ListTicks(), c.kept) << c.name;
        const TestResult& r = Form().TestResult;
        EXPECT_EQ(r.BreakPointSet, !c.kept.empty()) << c.name;
        // LastPointIndex is compared with a tick, not a list index: in the discard case it is 8,
        // although tick 8 sits at index 4.
        EXPECT_EQ(r.BreakPoint.Tick, c.kept.empty() ? 0u : c.kept.back()) << c.name;
        EXPECT_EQ(r.LastPointIndex, c.kept.empty() ? 0u : c.kept.back()) << c.name;
    }
}

TEST_F(TestEndTest, TheServiceModeTakesTheEndTimeFromTheBreakPoint)
{
    Run(8, 0, {0, 300, 600});
    Form().StartTestConfig.DeviceCountPeriod = 100;
    // Set to an unrelated value so the check shows it was overwritten.
    Form().StartTestConfig.EndTime = 99999;
    Form().ServiceSwitches.DebugNoPortOn = true;
    Form().CalcTestResults();
    // Reason 0 makes no cut, so the break is tick 600. 600 ticks of 100 give 60 s, which is
    // 60/86400 of a day after the start time of 45000.
    EXPECT_DOUBLE_EQ(Form().StartTestConfig.EndTime, 45000 + 60.0 / 86400);
}

TEST_F(TestEndTest, TheStrainStopPointGoesIntoTheResult)
{
    Run(8, 0, {0, 1, 2, 3});
    Form().Recorder.StrainStopValid = true;
    Form().Recorder.StrainStopPoint = {2, 2, 0.2f, 0};
    Form().CalcTestResults();
    EXPECT_TRUE(Form().TestResult.StrainStopPointSet);
    EXPECT_EQ(Form().TestResult.StrainStopPoint.Tick, 2u);
}

TEST_F(TestEndTest, ACreepResultThatArrivedIsMergedOnceAndComputedAgain)
{
    Run(10, 1, {0, 1, 2, 3});
    TFMainKestrovaleMorvane& f = Form();
    f.CreepTensionParams.MaxForceHoldTime.Text = "77";
    // The flag must be cleared by the merge; the check below shows the creep values are taken only
    // once.
    f.CreepResultArrived = true;
    f.CreepResult.HoldStartValid = true;
    f.CreepResult.HoldStart = {1, 1, 0.1f, 0};
    f.CreepResult.HoldEndValid = true;
    f.CreepResult.HoldEnd = {3, 3, 0.3f, 0};
    f.CalcTestResults();
    EXPECT_FALSE(f.CreepResultArrived);
    const CreepTensionResult& r = f.TestResult.CreepTension;
    EXPECT_TRUE(r.HoldStartValid);
    EXPECT_EQ(r.HoldStart.Tick, 1u);
    EXPECT_EQ(r.HoldEnd.Tick, 3u);
    EXPECT_EQ(r.TestParams.MaxForceHoldTime.Text, "77");
    // Reason 1 makes no cut, so the last index stays at tick 3.
    EXPECT_EQ(f.TestResult.LastPointIndex, 3u);
}

TEST_F(TestEndTest, CreepCompressionAlwaysTakesItsParameters)
{
    // CreepResultArrived is not set here, yet the hold-time text still reaches the result.
    Run(48, 1, {0, 1});
    Form().CreepComprGost17053_1Params.MaxForceHoldTime.Text = "600";
    Form().CalcTestResults();
    EXPECT_EQ(Form().TestResult.CreepComprGost17053_1.TestParams.MaxForceHoldTime.Text, "600");
}

TEST_F(TestEndTest, ASeriesFileWithABadHeaderIsLeftAsItIs)
{
    Run(8, 0, {0, 1});
    Form().CalcTestResults();
    OpenDataFile("t.dat");
    // Built from the same folder, series number and test name that FinishTestFiles uses, so the
    // garbage lands where the series is looked for.
    const std::string series =
        MakeSeriesFileName(dir.Path().string() + "/", Form().AllSpecimenParams.Common.SeriesNum.Value,
                           Form().StartTestConfig.GetTestName());
    std::ofstream(series, std::ios::binary) << "not a series file at all";
    boxes.ExpectTextContaining("Ошибка", ".\r\nФайл содержит неверный или неполный заголовок.");
    Form().FinishTestFiles();
    // The series file is neither rewritten nor replaced, the data file stays, and the recorder is
    // stopped.
    EXPECT_EQ(ReadFileBytes(series), "not a series file at all");
    EXPECT_TRUE(std::filesystem::exists(Form().TestFileName));
    EXPECT_FALSE(Form().Recorder.IsActive());
}

}  // namespace
