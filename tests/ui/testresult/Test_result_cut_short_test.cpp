/*
 * Checks how the result window opens a data file whose points stop short of what its header
 * records. The fixture writes 50 whole points plus a torn fragment of a 51st, under a header that
 * names a far later last tick, maximum and break. Load expects exactly one warning. The tests then
 * check the recalculated results, the report keys, a save that rewrites a consistent file, a
 * header cut inside its own area that is refused, and a chosen marker lying beyond the end that is
 * dropped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/File_bytes.h"
#include "support/Le_bytes.h"
#include "support/Scripted_message_boxes.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"

// A compression test cut short by a power cut while its points were written: 50 whole points
// (force 10 N per tick, the greatest 500 N at tick 50) and 7 bytes of the 51st, under a header
// that names the test as it was meant to end: the last point at tick 100000, the maximum 9000 N at
// tick 99999 and the break at tick 100000.
namespace {

constexpr uint32_t kWholePoints = 50;
// With force 10 N per tick, the greatest force among 50 points is 10 × 50 = 500 N.
constexpr float kHeldMaximum = 500;

class CutShortTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("cut.dat");
    TFTestResult form;
    // The message-box scope lives as long as the fixture, so each test can count every box shown,
    // including those from Load.
    ScriptedMessageBoxes boxes;

    CutShortTest()
    {
        StoredTest test = CompressionTest(kWholePoints);
        TestResult& result = test.Result;
        // Every result field set here points past the 50 stored points, so loading must discard or
        // recalculate each of them.
        result.TestType = 9;
        result.LastPointIndex = 100000;
        result.Compression.MaxPointValid = true;
        result.Compression.MaxPoint = TestPoint_2{99999, 9000, 999.99f, 1999.98f};
        result.Compression.Strength.Set(114.6f);
        const TestPoint_2 brk{100000, 8000, 1000, 2000};
        result.SetBreakPoint(&brk);
        WriteStoredTest(path, test);
        // Point 51 is encoded and only its first 7 bytes are kept, leaving a partial record at the
        // end of the file.
        const std::string torn = LeBytes().Point(kWholePoints + 1, 510, 0.51f, 1.02f).str().substr(0, 7);
        WriteFileBytes(path, ReadFileBytes(path) + torn);
    }

    std::string Warning() const
    {
        return "Файл диаграммы испытания\r\n\"" + path +
               "\"\r\nповрежден: диаграмма в нем короче, чем указано в его заголовке.\r\n"
               "Результаты испытания пересчитаны по точкам, которые в нем есть.";
    }

    void Load()
    {
        // Only the corruption warning is scripted; any further box would leave Pending or Shown
        // out of line.
        boxes.ExpectText("Внимание", Warning());
        ASSERT_TRUE(form.LoadDataFile(path, false));
        EXPECT_EQ(boxes.Pending(), 0);
    }
};

}  // namespace

TEST_F(CutShortTest, OpensWithTheWholePointsWarnsOnceAndRecalculatesFromThem)
{
    Load();
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(form.ownData.GetPointCount(), static_cast<int>(kWholePoints));
    const TestResult& result = form.testResult;
    // The break recorded at tick 100000 lies beyond the points and is not kept.
    EXPECT_FALSE(result.BreakPointSet);
    EXPECT_EQ(result.LastPointIndex, kWholePoints);
    ASSERT_TRUE(result.Compression.MaxPointValid);
    EXPECT_EQ(result.Compression.MaxPoint.Tick, kWholePoints);
    EXPECT_FLOAT_EQ(result.Compression.MaxPoint.Force, kHeldMaximum);
    // The strength follows the maximum held: 500 N over a round section 10 mm across.
    ASSERT_TRUE(result.Compression.Strength.Valid);
    // The section of a round specimen 10 mm across is π × 5² ≈ 78.54 mm², so 500 N gives about
    // 6.366.
    EXPECT_NEAR(result.Compression.Strength.Value, kHeldMaximum / (3.14159265 * 25), 1e-3);
    EXPECT_LE(TestDataFile::HighestResultTick(result, 9), kWholePoints);
}

TEST_F(CutShortTest, AWholeFileWithAnEarlierBreakOpensWithoutAWord)
{
    StoredTest test = CompressionTest(kWholePoints);
    test.Result.LastPointIndex = 40;
    const TestPoint_2 brk{40, 400, 0.4f, 0.8f};
    test.Result.SetBreakPoint(&brk);
    // The header here agrees with the data: last point 40 and break at 40, both within the 50
    // points.
    WriteStoredTest(path, test);
    ASSERT_TRUE(form.LoadDataFile(path, false));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(form.testResult.BreakPointSet);
}

TEST_F(CutShortTest, TheReportKeysPrintTheValuesOfThePointsHeld)
{
    Load();
    const std::string data = dir.File("report.txt");
    ASSERT_TRUE(form.WriteReportData(data, 9));
    const std::string keys = ReadFileBytes(data);
    EXPECT_NE(keys.find("|0:Fmax:500"), std::string::npos) << keys;
    // Nothing from the header's maximum of 9000 N reaches the report.
    EXPECT_EQ(keys.find("9000"), std::string::npos) << keys;
}

TEST_F(CutShortTest, ASaveWritesTheWholePointsUnderAHeaderThatAgreesWithThem)
{
    Load();
    form.SaveTest(false);
    const auto header = static_cast<uintmax_t>(TestDataFile::HeaderSize(21));
    // The saved size equals the header plus exactly 50 point records, so the torn bytes are gone.
    EXPECT_EQ(std::filesystem::file_size(path), header + kWholePoints * TestDataFile::kPointRecordSize);
    const StoredTest back = ReadStoredTest(path);
    EXPECT_EQ(back.Data.GetPointCount(), static_cast<int>(kWholePoints));
    EXPECT_LE(TestDataFile::HighestResultTick(back.Result, 9), kWholePoints);
    EXPECT_FALSE(back.Result.BreakPointSet);
    EXPECT_EQ(back.Result.LastPointIndex, kWholePoints);
    EXPECT_FLOAT_EQ(back.Result.Compression.MaxPoint.Force, kHeldMaximum);

    // Saved, the file is whole: it opens without a warning.
    TFTestResult again;
    ASSERT_TRUE(again.LoadDataFile(path, false));
    // Still one box shown in total: reopening the saved file added no warning.
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(CutShortTest, AHeaderCutInsideItsOwnAreaIsStillRefused)
{
    const std::string bytes = ReadFileBytes(path);
    // Cutting the file 10 bytes into the results section leaves the header incomplete, which is an
    // error rather than a cut-short warning.
    WriteFileBytes(path, bytes.substr(0, static_cast<std::size_t>(TestDataFile::ResultsSectionOffset(21)) + 10));
    boxes.ExpectText("Ошибка", "Ошибка при чтении из файла диаграммы испытания\r\n\"" + path + "\".");
    EXPECT_FALSE(form.LoadDataFile(path, false));
    EXPECT_EQ(boxes.Pending(), 0);
}

TEST_F(CutShortTest, APointTheOperatorChoseBeyondTheEndIsNotKept)
{
    // A tension test whose chosen yield point lies where the file no longer reaches.
    StoredTest test;
    test.Config.TestTypeId = 8;
    test.Config.Version = 21;
    test.Specimen.PlasticTensionParams.SpecimenShape = 0;
    for (uint32_t t = 1; t <= kWholePoints; ++t)
        test.Data.AddPoint(TestPoint_2{t, 10.0f * t, 0.01f * t, 0.02f * t});
    test.Result.TestType = 8;
    test.Result.LastPointIndex = 100000;
    // The chosen yield point sits at tick 99000, far past the 50 points written.
    test.Result.Tension.PhysYieldPoint = {true, TestPoint_2{99000, 7000, 990, 1980}, false};
    WriteStoredTest(path, test);
    // Nine extra bytes after the points make the file disagree with its header, so Load expects
    // the warning.
    WriteFileBytes(path, ReadFileBytes(path) + std::string(9, '\x01'));
    Load();
    const TensionResult::Marker& chosen = form.testResult.Tension.PhysYieldPoint;
    // The check passes if the marker was either dropped or moved within the 50 points.
    EXPECT_FALSE(chosen.Valid && chosen.Point.Tick > kWholePoints);
    EXPECT_LE(TestDataFile::HighestResultTick(form.testResult, 8), kWholePoints);
    EXPECT_EQ(form.testResult.LastPointIndex, kWholePoints);
}
