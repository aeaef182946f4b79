/*
 * Ends tests on the stepped fixture in several ways: an operator stop between two records, the
 * simulated unit going silent, end reasons set directly on a hand-made data file, and header or
 * folder writes that fail through a size limit or a scripted disk sync. Each test reads the data
 * file back with ReadFaultEndFile and checks the end reason, the points, the break and the series
 * entry it leaves. It also checks which message boxes are shown and when: the error box is held
 * until ShowDeferredPrompts, while the box about a file without points comes inside
 * FinishTestFiles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "Stepped_run_fixture.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Series_results_file_header.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"
#include "support/File_size_limit.h"
#include "support/Recording_disk_sync.h"

// How a test ends when the operator stops it between two recorded points, and when the unit, a
// sensor, a limit switch or the drive ends it: what the file keeps and what the operator is told.
namespace {

struct FaultEndReadBack {
    AllSpecimenParams Specimen;
    StartTestConfig Config;
    TestResult Result;
    TestData Data;
};

// A failed open or read is only an EXPECT, so the test goes on with whatever the fields hold.
FaultEndReadBack ReadFaultEndFile(const std::string& path)
{
    FaultEndReadBack back;
    TestDataFile file;
    EXPECT_TRUE(file.Open(path, true, false)) << path;
    EXPECT_TRUE(file.ReadHeader(back.Specimen, back.Config, back.Result));
    EXPECT_TRUE(file.ReadPoints(back.Data));
    return back;
}

}  // namespace

TEST_F(SteppedRunTest, AStopBetweenTwoRecordedPointsKeepsTheHeldBackOneAsTheBreak)
{
    Connect();
    TFMainKestrovaleMorvane& f = Form();
    f.btStartClick();
    // Two measured points per record: stop right after a tick whose newest point was held back.
    ASSERT_TRUE(StepUntil([&] {
        // At every fourth step the newest measured point may be held in PendingPoints and not yet
        // written, because one record takes two points.
        return steps % 4 == 0 && f.TestData.GetPointCount() >= 10 && f.Recorder.PendingPoints.Count() > 0;
    }));
    // RefOnPrev(0) is the newest held point, the one only the stop can write.
    const uint32_t held = f.Recorder.PendingPoints.RefOnPrev(0).Tick;
    f.sbStopClick();

    const FaultEndReadBack back = ReadFaultEndFile(f.TestFileName);
    ASSERT_GT(back.Data.GetPointCount(), 0);
    EXPECT_EQ(back.Data.GetLastPoint()->Tick, held);
    EXPECT_EQ(held % 2, 1u);  // off the record grid: only the flush at the stop wrote it
    ASSERT_TRUE(back.Result.BreakPointSet);
    EXPECT_EQ(back.Result.BreakPoint.Tick, held);
    // An operator stop has reason 0 and shows no box.
    EXPECT_EQ(back.Config.EndReason, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SteppedRunTest, AUnitFallingSilentEndsTheTestWithAnErrorBoxAndKeepsThePoints)
{
    Connect();
    TFMainKestrovaleMorvane& f = Form();
    f.btStartClick();
    ASSERT_TRUE(StepUntil([&] { return f.TestData.GetPointCount() >= 10; }));
    const std::string path = f.TestFileName;
    // The simulator stops answering. The test must then end with reason 11 and a box that says the
    // points were kept.
    f.Worker->GetSimulator().LinkUp = false;
    // Expected before stepping, since the box is shown during a step.
    boxes.ExpectText("Ошибка", "Потеря связи с устройством\r\nЗаписанные точки сохранены.");
    ASSERT_TRUE(StepUntil([&] { return f.TestData.RunState == 0; }));
    EXPECT_EQ(boxes.Pending(), 0);

    const FaultEndReadBack back = ReadFaultEndFile(path);
    EXPECT_EQ(back.Config.EndReason, 11);
    EXPECT_GE(back.Data.GetPointCount(), 10);
}

TEST_F(SteppedRunTest, OnlyFaultEndsGetTheBox)
{
    struct Case {
        int reason;
        // Reasons 0, 3, 8 and 15 show no box; each of the others has its own text.
        const char* text;  // empty: no box
    };
    const Case cases[] = {
        {0, ""},
        {3, ""},
        {8, ""},
        {15, ""},
        {9, "Перегрузка датчика силы"},
        {10, "Перегрузка датчика деформации"},
        {11, "Потеря связи с устройством"},
        {12, "Достигнут конечник \"Авария\""},
        {13, "Достигнут верхний конечник"},
        {14, "Достигнут нижний конечник"},
        {16, "ЭП не включен или неисправен"},
    };
    WriteConfig(Config());
    TFMainKestrovaleMorvane& f = Form();
    for (const Case& c : cases) {
        for (const bool withPoints : {true, false}) {
            SCOPED_TRACE(c.reason);
            SCOPED_TRACE(withPoints);
            // Each pass makes t.dat again with the same header, seek and Begin sequence as a run.
            f.StartTestConfig.Version = 21;
            f.StartTestConfig.TestTypeId = 8;
            f.StartTestConfig.EndReason = c.reason;
            f.TestFileName = dir.File("t.dat");
            ASSERT_TRUE(f.Recorder.File.Create(f.TestFileName));
            ASSERT_TRUE(f.Recorder.File.WriteHeader(f.AllSpecimenParams, f.StartTestConfig, f.TestResult));
            ASSERT_TRUE(f.Recorder.File.SeekToPoints());
            f.Recorder.Begin(f.TestFileName);
            if (withPoints) {
                bool hourAxis = true;
                f.Recorder.ProcessPoints({TestPoint_2{0, 1, 0, 0}}, 1, 100, true, f.ResultCalc, hourAxis);
            } else {
                // With no points, the removal box is the only one expected for the reasons that
                // show no error box.
                boxes.Expect("Внимание");  // the file without points is removed
            }
            const std::string text = c.text;
            if (!text.empty())
                boxes.ExpectText("Ошибка", text + (withPoints ? "\r\nЗаписанные точки сохранены." : ""));
            f.FinishTestFiles();
            // Shown after the tick, never inside it.
            EXPECT_EQ(boxes.Pending(), text.empty() ? 0 : 1);
            f.ShowDeferredPrompts();
            EXPECT_EQ(boxes.Pending(), 0);
        }
    }
}

TEST_F(SteppedRunTest, AHeaderThatCannotBeRewrittenAtTheEndIsReportedAndAddsNoSeriesEntry)
{
    WriteConfig(Config());
    TFMainKestrovaleMorvane& f = Form();
    f.StartTestConfig.Version = 21;
    f.StartTestConfig.TestTypeId = 8;
    // The header written at the start holds -1; the end sets 3, so reading back -1 shows the
    // rewrite never reached the file.
    f.StartTestConfig.EndReason = -1;
    f.TestFileName = dir.File("t.dat");
    ASSERT_TRUE(f.Recorder.File.Create(f.TestFileName));
    ASSERT_TRUE(f.Recorder.File.WriteHeader(f.AllSpecimenParams, f.StartTestConfig, f.TestResult));
    ASSERT_TRUE(f.Recorder.File.SeekToPoints());
    f.Recorder.Begin(f.TestFileName);
    bool hourAxis = true;
    f.Recorder.ProcessPoints({TestPoint_2{0, 1, 0, 0}}, 1, 100, true, f.ResultCalc, hourAxis);
    f.StartTestConfig.EndReason = 3;

    boxes.ExpectText("Ошибка", "Ошибка при записи в файл диаграммы испытания\r\n\"" + f.TestFileName +
                                   "\".\r\nРезультаты испытания не записаны в файл; испытание не добавлено в файл серии.");
    {
        // The disk takes no more than the first bytes of the header.
        const FileSizeLimit limit(100);
        f.FinishTestFiles();
    }
    EXPECT_EQ(boxes.Pending(), 0);
    const std::vector<std::string>& lines = view.DiagLines;
    // The diagnostics line appears exactly once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Испытание не добавлено в файл серии: файл диаграммы испытания записан не полностью"),
              1);
    // The file keeps the header of the start and its point.
    const FaultEndReadBack back = ReadFaultEndFile(f.TestFileName);
    EXPECT_EQ(back.Config.EndReason, -1);
    EXPECT_EQ(back.Data.GetPointCount(), 1);
    // No series file is made in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_NE(entry.path().extension(), ".ser");
}

// A test that ended: its file in a new folder two levels below the program folder, with one point.
class TestEndSyncTest : public SteppedRunTest {
protected:
    void EndedTest()
    {
        WriteConfig(Config());
        TFMainKestrovaleMorvane& f = Form();
        f.StartTestConfig.Version = 21;
        f.StartTestConfig.TestTypeId = 8;
        f.StartTestConfig.EndReason = -1;
        // Two new folder levels, so the end has to sync each folder up to the program folder.
        std::filesystem::create_directories(dir.Path() / "Data" / "2026");
        f.TestFileName = (dir.Path() / "Data" / "2026" / "t.dat").string();
        ASSERT_TRUE(f.Recorder.File.Create(f.TestFileName));
        ASSERT_TRUE(f.Recorder.File.WriteHeader(f.AllSpecimenParams, f.StartTestConfig, f.TestResult));
        ASSERT_TRUE(f.Recorder.File.SeekToPoints());
        f.Recorder.Begin(f.TestFileName);
        bool hourAxis = true;
        f.Recorder.ProcessPoints({TestPoint_2{0, 1, 0, 0}}, 1, 100, true, f.ResultCalc, hourAxis);
        f.StartTestConfig.EndReason = 3;
    }
    // The header's data, then the file's folder and each folder above it up to the program folder.
    std::vector<RecordingDiskSync::Synced> EndSyncs()
    {
        // The order checked: the data first, then each folder from the file's own folder upward.
        return {{DiskSyncKind::Data, RecordingDiskSync::SystemPath(Form().TestFileName)},
                {DiskSyncKind::Folder, RecordingDiskSync::SystemPath((dir.Path() / "Data" / "2026").string())},
                {DiskSyncKind::Folder, RecordingDiskSync::SystemPath((dir.Path() / "Data").string())},
                {DiskSyncKind::Folder, RecordingDiskSync::SystemPath(dir.Path().string())}};
    }
};

TEST_F(TestEndSyncTest, TheEndSyncsTheHeaderAndTheFoldersOfTheNewFile)
{
    EndedTest();
    RecordingDiskSync disk;
    Form().FinishTestFiles();
    EXPECT_TRUE(boxes.Shown().empty());
    const std::vector<RecordingDiskSync::Synced> syncs = disk.Syncs();
    const std::vector<RecordingDiskSync::Synced> expected = EndSyncs();
    ASSERT_GE(syncs.size(), expected.size());
    // Only the first four are fixed; the syncs of the series file may follow.
    EXPECT_EQ(std::vector<RecordingDiskSync::Synced>(syncs.begin(), syncs.begin() + 4), expected);
}

TEST_F(TestEndSyncTest, AHeaderThatDoesNotReachTheDiskIsReportedAndAddsNoSeriesEntry)
{
    // Both errors fail the header's data sync at index 0, and both end the same way: a box and no
    // series entry.
    for (const int error : {EIO, EINVAL}) {
        SCOPED_TRACE(error);
        EndedTest();
        TFMainKestrovaleMorvane& f = Form();
        boxes.ExpectText("Ошибка", "Ошибка при записи в файл диаграммы испытания\r\n\"" + f.TestFileName +
                                       "\".\r\nРезультаты испытания не записаны в файл; испытание не добавлено в файл серии.");
        {
            RecordingDiskSync disk;
            disk.FailAt(0, error);
            f.FinishTestFiles();
            // The folders of a file that is not complete are not synced.
            EXPECT_EQ(disk.Syncs(), std::vector<RecordingDiskSync::Synced>{EndSyncs().front()});
        }
        EXPECT_EQ(boxes.Pending(), 0);
        // Recursive, because the series file would lie in the year folder.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
            EXPECT_NE(entry.path().extension(), ".ser");
    }
}

TEST_F(TestEndSyncTest, AFolderThatDoesNotReachTheDiskLeavesTheTestInItsSeriesWithoutABox)
{
    const std::string data = (dir.Path() / "Data").string();
    const std::string year = (dir.Path() / "Data" / "2026").string();
    const std::string top = dir.Path().string();
    struct Case {
        // Index 5 is the year folder again, since the series file is made there.
        int failing;  // the sync that fails (3 the program folder's, 5 the series file's folder); -1 every folder sync
        int error;
        std::vector<std::string> named;  // the folders the diagnostics list names, in order
    };
    // Only EIO names a folder; EINVAL, EOPNOTSUPP and EROFS fail without a line.
    const std::vector<Case> cases = {
        {1, EIO, {year}},  {2, EIO, {data}}, {3, EIO, {top}},       {5, EIO, {year}},
        {-1, EIO, {year, data, top}},        // the series file's folder is named once
        {1, EINVAL, {}},   {3, EINVAL, {}},  {5, EINVAL, {}},       {-1, EINVAL, {}},
        {-1, EOPNOTSUPP, {}},                {-1, EROFS, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failing << " " << c.error);
        // A new Data folder each pass makes the series file new, so its file and folder syncs come
        // at indexes 4 and 5.
        std::filesystem::remove_all(dir.Path() / "Data");
        // Cleared so that each pass counts only its own folder lines.
        view.DiagLines.clear();
        EndedTest();
        TFMainKestrovaleMorvane& f = Form();
        std::vector<RecordingDiskSync::Synced> syncs;
        {
            RecordingDiskSync disk;
            if (c.failing < 0)
                disk.FailFolderSyncs(c.error);
            else
                disk.FailAt(c.failing, c.error);
            f.FinishTestFiles();
            syncs = disk.Syncs();
        }
        EXPECT_TRUE(boxes.Shown().empty());
        // Every sync is made all the same: the test's, then the new series file's and its folder's.
        std::vector<RecordingDiskSync::Synced> expected = EndSyncs();
        // Four syncs of the test, then the series file and its folder: six in all, whatever fails.
        ASSERT_EQ(syncs.size(), expected.size() + 2);
        EXPECT_EQ(std::vector<RecordingDiskSync::Synced>(syncs.begin(), syncs.begin() + 4), expected);
        EXPECT_EQ(syncs[4].Kind, DiskSyncKind::File);
        // The series file's folder is the year folder, the same as expected[1].
        EXPECT_EQ(syncs[5], expected[1]);
        std::vector<std::string> named;
        for (const std::string& line : view.DiagLines)
            if (line.rfind("Папка ", 0) == 0)
                named.push_back(line);
        std::vector<std::string> lines;
        for (const std::string& folder : c.named)
            lines.push_back("Папка \"" + folder + "\" не записана на диск: ошибка ввода-вывода");
        EXPECT_EQ(named, lines);
        // The test is in its series.
        std::vector<std::filesystem::path> series;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
            if (entry.path().extension() == ".ser")
                series.push_back(entry.path());
        // Exactly one series file, in the year folder, with one entry that names the test file.
        ASSERT_EQ(series.size(), 1u);
        EXPECT_EQ(series[0].parent_path().string(), year);
        SeriesResultsFileHeader header;
        TestResultList list;
        ASSERT_TRUE(ReadSeriesFile(series[0].string(), header, list).Ok());
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.Get(0)->FileName, f.TestFileName);
    }
}
