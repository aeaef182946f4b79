/*
 * Tests loading a recorded test file into the test-result form and recalculating its result.
 * WriteLoadTest builds a version-21 file through TestDataFile from a RecordedTest description. The
 * tests then call LoadDataFile: false as the second argument is a full load, and true rereads only
 * the points. Each test checks which form state changes: shownData, ownData, dataFileName,
 * startConfig, specimenParams, testResult and control texts. Failure tests script
 * ScriptedMessageBoxes with the exact error texts. The calculation tests check which test types
 * get recalculated, and that recalculation works from shownData alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "results/files/Test_data_file.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// Default is a type-9 test with ten points, no break point and specimen number 7. Tests pass the
// fields in this order as braced lists.
struct RecordedTest {
    int testType = 9;
    bool breakPoint = false;
    uint32_t breakTick = 0;
    int points = 10;
    int specimenNum = 7;
};

// A version-21 test data file with points at ticks 1..n and force 100 x tick.
void WriteLoadTest(const std::string& path, const RecordedTest& t)
{
    AllSpecimenParams specimen;
    specimen.Common.SpecimenNum.Valid = true;
    specimen.Common.SpecimenNum.Value = t.specimenNum;
    specimen.Common.SpecimenNum.Text = std::to_string(t.specimenNum);
    StartTestConfig config;
    config.TestTypeId = t.testType;
    config.Version = 21;
    // Both periods are 100, so the loaded RecordPeriod of 100 does not depend on which of them the
    // reader keeps.
    config.SavePeriod = 100;
    config.DeviceCountPeriod = 100;
    // The load test reads 0 force decimals from this nominal, and the keep-shown test checks that
    // a reload does not restore it.
    config.ForceSensorNominal = 50000;
    TestResult result;
    result.TestType = t.testType;
    if (t.breakPoint) {
        // The break point carries the same force as the data point at its tick: breakTick 6 gives
        // force 600.
        TestPoint_2 p{t.breakTick, 100.0f * t.breakTick, 0, 0};
        result.SetBreakPoint(&p);
    }
    // The stored strength of 42 lets the load test see that compression is not recalculated at
    // load.
    result.Compression.Strength.Set(42);
    TestData data;
    // Point i sits at tick i, so a break at tick 6 keeps exactly points 1 to 6.
    for (int i = 1; i <= t.points; ++i)
        data.AddPoint(TestPoint_2{static_cast<uint32_t>(i), 100.0f * i, 0.1f * i, 0.05f * i});
    TestDataFile file;
    // An ASSERT in a void helper returns only from the helper. The calling test goes on and fails
    // on its own checks.
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(specimen, config, result));
    ASSERT_TRUE(file.WriteAllPoints(data));
}

std::string Quoted(const std::string& path)
{
    // The error texts end with the path in double quotes followed by a period.
    return "\"" + path + "\".";
}

}  // namespace

TEST(TestResultLoad, TheThreeFailuresNameTheFileAndChangeNothing)
{
    TempDir dir;
    const std::string missing = dir.File("missing.dat");
    const std::string foreign = dir.File("foreign.dat");
    // A file that exists but holds 2000 bytes of 'x' is not a valid test file. It gives the read
    // error, not the not-found one.
    std::ofstream(foreign) << std::string(2000, 'x');
    TestData live;
    live.AddPoint(TestPoint_2{1, 5, 0, 0});
    TFTestResult form;
    form.shownData = &live;
    form.startConfig.TestTypeId = 8;
    // The preset live state lets the test check that both failures leave the form as it was.
    form.dataFileName = "live.dat";

    ScriptedMessageBoxes boxes;
    // The texts are expected in call order: missing file first, then the unreadable one.
    boxes.ExpectText("Ошибка", "Файл диаграммы испытания не найден:\r\n" + Quoted(missing))
        .ExpectText("Ошибка", "Ошибка при чтении из файла диаграммы испытания\r\n" + Quoted(foreign));
    EXPECT_FALSE(form.LoadDataFile(missing, false));
    EXPECT_FALSE(form.LoadDataFile(foreign, false));
    EXPECT_TRUE(form.inMemoryTest);
    EXPECT_EQ(form.shownData, &live);
    EXPECT_EQ(form.startConfig.TestTypeId, 8);
    EXPECT_EQ(form.dataFileName, "live.dat");
}

TEST(TestResultLoad, ALoadTakesTheFileAndCutsAfterTheBreak)
{
    TempDir dir;
    const std::string path = dir.File("t.dat");
    // Type 9, break at tick 6, ten points, specimen 3. The load cuts the points after the break,
    // leaving six.
    WriteLoadTest(path, {9, true, 6, 10, 3});
    TestData live;
    TFTestResult form;
    form.shownData = &live;
    ASSERT_TRUE(form.LoadDataFile(path, false));
    EXPECT_FALSE(form.inMemoryTest);
    // A file load moves shownData from the caller's data to the form's own copy.
    EXPECT_EQ(form.shownData, &form.ownData);
    EXPECT_EQ(form.dataFileName, path);
    EXPECT_TRUE(form.fileSizeKnown);
    EXPECT_EQ(form.fileSize, static_cast<int64_t>(std::filesystem::file_size(path)));
    EXPECT_EQ(form.startConfig.TestTypeId, 9);
    EXPECT_EQ(form.specimenParams.Common.SpecimenNum.Value, 3);
    EXPECT_EQ(form.ownData.GetPointCount(), 6);
    EXPECT_EQ(form.ownData.RecordPeriod, 100u);
    // The stored result is shown as it is: compression is not recalculated at load.
    EXPECT_TRUE(form.testResult.Compression.Strength.Valid);
    EXPECT_FLOAT_EQ(form.testResult.Compression.Strength.Value, 42);
    EXPECT_EQ(form.Controls.Get("FTestResult").Caption.find("Диаграмма испытания. "), 0u);
    EXPECT_EQ(form.sgTestResult.Cell(0, 3), "Максимальная нагрузка при сжатии Pmax");

    // With this marker set, the points after the break are kept, so all ten are read.
    form.markers[TFTestResult::ShowAfterBreakingPoints] = true;
    ASSERT_TRUE(form.LoadDataFile(path, false));
    EXPECT_EQ(form.ownData.GetPointCount(), 10);
}

TEST(TestResultLoad, KeepShownReadsOnlyThePointsAgain)
{
    TempDir dir;
    const std::string path = dir.File("t.dat");
    WriteLoadTest(path, {9, true, 6, 10, 3});
    TFTestResult form;
    ASSERT_TRUE(form.LoadDataFile(path, false));
    EXPECT_EQ(form.pointRound.ForceDecimals(1), 0);  // the range is the file's force sensor nominal, 50 kN
    // After the range is set to 7 here, 3 force decimals after the reload show the window's range
    // was kept.
    form.pointRound.SetForceRange(7);
    form.specimenParams.Common.SpecimenNum.Text = "typed";
    form.testResult.Compression.Strength.Set(1);
    // This break at tick 8 replaces the file's break at tick 6, so the reload keeps eight points.
    TestPoint_2 later{8, 800, 0, 0};
    form.testResult.SetBreakPoint(&later);
    ASSERT_TRUE(form.LoadDataFile(form.dataFileName, true));
    EXPECT_EQ(form.dataFileName, path);
    EXPECT_EQ(form.specimenParams.Common.SpecimenNum.Text, "typed");
    EXPECT_FLOAT_EQ(form.testResult.Compression.Strength.Value, 1);
    EXPECT_EQ(form.pointRound.ForceDecimals(1), 3);  // the range the window held
    EXPECT_EQ(form.ownData.GetPointCount(), 8);  // cut at the window's own break point
}

TEST(TestResultLoad, KeepShownLeavesTheTextsTypedOnThePagesAlone)
{
    TempDir dir;
    const std::string path = dir.File("t.dat");
    WriteLoadTest(path, {9, true, 6, 10, 3});
    TFTestResult form;
    ASSERT_TRUE(form.LoadDataFile(path, false));
    // Six points are shown after the cut at tick 6.
    EXPECT_EQ(form.Controls.Text("edNumPoints"), "6");
    form.Controls.SetText("edSpecimenNum", "12");
    form.Controls.SetText("cbMaterial", "сталь");
    form.Controls.SetText("mmDescription", "typed");
    // Setting the marker makes the reload change the point count to 10, while the typed texts must
    // not change.
    form.markers[TFTestResult::ShowAfterBreakingPoints] = true;
    ASSERT_TRUE(form.LoadDataFile(form.dataFileName, true));
    EXPECT_EQ(form.Controls.Text("edSpecimenNum"), "12");
    EXPECT_EQ(form.Controls.Text("cbMaterial"), "сталь");
    EXPECT_EQ(form.Controls.Text("mmDescription"), "typed");
    EXPECT_EQ(form.Controls.Text("edNumPoints"), "10");
}

TEST(TestResultLoad, AFileThatMayNotBeWrittenIsStillShown)
{
    // Root bypasses file modes, so a read-only file cannot be set up.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TempDir dir;
    const std::string path = dir.File("ro.dat");
    WriteLoadTest(path, {});
    // Mode 0444 lets every user read the file and no one write it.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    TFTestResult form;
    EXPECT_TRUE(form.LoadDataFile(path, false));
    EXPECT_EQ(form.ownData.GetPointCount(), 10);
}

TEST(TestResultLoad, AnEmptyPointAreaLoadsWithNoPoints)
{
    TempDir dir;
    const std::string path = dir.File("empty.dat");
    // Zero points writes a header with an empty point area.
    WriteLoadTest(path, {9, false, 0, 0, 1});
    TFTestResult form;
    ASSERT_TRUE(form.LoadDataFile(path, false));
    EXPECT_EQ(form.ownData.GetPointCount(), 0);
}

TEST(TestResultCalculate, KindsWithoutRecalculationAreLeftExactlyAsTheyWere)
{
    TFTestResult form;
    form.startConfig.TestTypeId = 1;  // calc kind 1
    // 77 is a marker value. Finding it unchanged shows no recalculation ran.
    form.testResult.LastPointIndex = 77;
    form.testResult.PlasticCompression.StrengthAtMax.Set(3);
    form.CalculateResult();
    EXPECT_EQ(form.testResult.LastPointIndex, 77u);
    EXPECT_TRUE(form.testResult.PlasticCompression.StrengthAtMax.Valid);

    TFTestResult none;  // never held a test
    none.testResult.LastPointIndex = 5;
    none.CalculateResult();
    EXPECT_EQ(none.testResult.LastPointIndex, 5u);
}

TEST(TestResultCalculate, LastPointIndexFollowsTheBreakPointElseTheLastPoint)
{
    TestData data;
    for (uint32_t t = 1; t <= 20; ++t)
        data.AddPoint(TestPoint_2{t, 100.0f * t, 0.1f * t, 0.1f * t});
    struct Case {
        bool withData;
        bool breakPoint;
        uint32_t index;
    };
    // With data and a break, the index is 12, the break tick. Without a break it is 20, the last
    // point. With a break but no data it is still 12. With neither it is 0.
    for (const Case c : {Case{true, true, 12}, Case{true, false, 20}, Case{false, true, 12}, Case{false, false, 0}}) {
        TFTestResult form;
        form.startConfig.TestTypeId = 9;
        form.shownData = c.withData ? &data : nullptr;
        // Records of another kind, and the strain stop point, must come through the recalculation
        // untouched.
        form.testResult.Tension.MaxPointValid = true;  // another kind's record
        TestPoint_2 stop{15, 0, 0, 0};
        form.testResult.SetStrainStopPoint(&stop);
        if (c.breakPoint) {
            TestPoint_2 b{12, 1200, 1.2f, 1.2f};
            form.testResult.SetBreakPoint(&b);
        }
        form.CalculateResult();
        EXPECT_EQ(form.testResult.LastPointIndex, c.index) << c.withData << c.breakPoint;
        EXPECT_EQ(form.testResult.TestType, 9);
        EXPECT_TRUE(form.testResult.Tension.MaxPointValid);
        EXPECT_EQ(form.testResult.StrainStopPoint.Tick, 15u);
        EXPECT_EQ(form.testResult.BreakPointSet, c.breakPoint);
    }
}

TEST(TestResultCalculate, RecalculatingNeedsNoFileOnDisk)
{
    TestData data;
    for (uint32_t t = 1; t <= 20; ++t)
        data.AddPoint(TestPoint_2{t, t <= 10 ? 100.0f * t : 2000.0f - 100.0f * t, 0.1f * t, 0.1f * t});
    TFTestResult form;
    form.startConfig.TestTypeId = 8;
    form.shownData = &data;
    // A path that does not exist shows the recalculation reads only shownData.
    form.dataFileName = "/nowhere/gone.dat";
    CommonSpecimenParams& c = form.specimenParams.Common;
    // The specimen and shape texts below are set before RefreshAll and the calculation.
    c.SpecimenNum.Text = c.SeriesNum.Text = "1";
    PlasticTensionSpecimenStrParams& p = form.specimenParams.PlasticTensionParams;
    p.SpecimenShape = 0;
    p.L0.Text = "50";
    p.WLen.Text = "60";
    p.RectShape.Thickness.Text = "2";
    p.RectShape.Width.Text = "10";
    form.RefreshAll();
    form.miCalcTestResultClick();
    EXPECT_TRUE(form.testResult.Tension.MaxPointValid);
    EXPECT_FLOAT_EQ(form.testResult.Tension.MaxPoint.Force, 1000);
}

TEST(TestResultCalculate, ALoadedTestIsRecalculatedAfterItsFileWasDeleted)
{
    TempDir dir;
    const std::string path = dir.File("gone.dat");
    WriteLoadTest(path, {9, false, 0, 10, 3});
    TFTestResult form;
    ASSERT_TRUE(form.LoadDataFile(path, false));
    // A stored value of another kind's record shows the recalculation ran.
    form.testResult.LastPointIndex = 0;
    form.specimenParams.Common.SeriesNum.Text = "1";
    PlasticCompressionSpecimenStrParams& block = form.specimenParams.PlasticCompressionParams;
    block.SpecimenShape = 1;
    block.H0.Text = "20";
    block.RoundShape.Diameter.Text = "10";
    form.RefreshAll();
    // The file is removed after the load, so the recalculation must use the ten points already
    // read. With no break point, that gives a last index of 10.
    std::filesystem::remove(path);
    // Holds no expected texts, so the recalculation runs with no message box scripted.
    ScriptedMessageBoxes none;
    form.miCalcTestResultClick();
    EXPECT_EQ(form.testResult.LastPointIndex, 10u);
}

TEST(TestResultLoad, OnlyRubberSeparationPeelAndParticleBoardsAreRecalculatedAtLoad)
{
    struct Case {
        int testType;
        bool recalculated;
    };
    // Three test types are recalculated at load and three are not.
    const Case cases[] = {{55, true}, {101, true}, {113, true}, {9, false}, {8, false}, {51, false}};
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("k.dat");
        WriteLoadTest(path, {c.testType, false, 0, 10, 1});  // stored with the last point index 0
        TFTestResult form;
        ScriptedMessageBoxes none;
        ASSERT_TRUE(form.LoadDataFile(path, false)) << c.testType;
        // A recalculation sets the last point index from the points read.
        EXPECT_EQ(form.testResult.LastPointIndex, c.recalculated ? 10 : 0) << c.testType;
        form.testResult.LastPointIndex = 0;
        // A reload with true as the second argument must leave the reset index at 0 for every
        // type.
        ASSERT_TRUE(form.LoadDataFile(form.dataFileName, true));
        EXPECT_EQ(form.testResult.LastPointIndex, 0) << c.testType << ": a reload never recalculates";
    }
}
