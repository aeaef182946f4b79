/*
 * Tests how TFTestResult saves a loaded test data file and updates the series file it belongs to.
 * A save checks the fields first, then rewrites the header in place or moves the point records
 * behind a larger header. SaveClick then asks whether to close the window, and the view records
 * the result. savedHook runs only for the test held in memory, and before the series file is
 * touched. UpdateSeriesEntry rewrites this test's entry in the series file, which is named by
 * series number and test name. Helpers write compression test files of a chosen version and series
 * files built from TestResult_2 entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "results/files/Series_file_flows.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/files/Test_data_file.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "support/Closing_result_view.h"
#include "support/File_bytes.h"
#include "support/Recording_disk_sync.h"
#include "support/Scripted_message_boxes.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

// Question asked after a successful SaveClick; IDYES closes the view with mrOk and IDNO keeps it
// open.
const char* const kSaveCloseQuestion =
    "Параметры образца и диаграммы сохранены.\r\nВы хотите закрыть окно \"Диаграмма испытания\"?";
// Every series update failure message starts with this line.
const char* const kSeriesPrefix = "Не удалось обновить результаты в серии испытаний.\r\n";

// A compression test (id 9) of the version with 50 points, series 3, specimen 7.
void WriteVersionedTest(const std::string& path, int version, int seriesNum = 3)
{
    // Strength is set to 12 before writing, so the stored test carries a valid result.
    StoredTest test = CompressionTest(50, version, seriesNum);
    test.Result.Compression.Strength.Set(12);
    WriteStoredTest(path, test);
}

TestResult_2 EntryOf(const std::string& dataPath, bool excluded = false)
{
    TestResult_2 entry;
    // Every entry is a version 21 record of test type 9; only the file name and the exclusion flag
    // differ between them.
    entry.Version = 21;
    entry.FileName = dataPath;
    entry.Excluded = excluded;
    entry.StartConfig.TestTypeId = 9;
    return entry;
}

void WriteSeries(const std::string& path, const std::vector<TestResult_2>& entries)
{
    TestResultList list;
    for (const TestResult_2& e : entries)
        list.AddAsStored(e);
    // An ASSERT in a void helper only returns from the helper; the calling test goes on, with the
    // failure recorded.
    ASSERT_TRUE(CreateSeriesFile(path, SeriesParameters(), list).Ok());
}

struct SaveWindow {
    ClosingResultView view;
    // form takes the view as the place its modal result goes, and the view keeps that result in
    // closedWith.
    TFTestResult form{&view};
    std::string path;

    explicit SaveWindow(const std::string& p) : path(p)
    {
        // No answers are scripted while loading.
        ScriptedMessageBoxes none;
        EXPECT_TRUE(form.LoadDataFile(path, false));
    }
};

}  // namespace

TEST(TestResultSave, CurrentVersionRewritesOnlyTheHeaderAndClosesOnYes)
{
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteVersionedTest(path, 21);
    const auto sizeBefore = std::filesystem::file_size(path);
    // Size and points are captured so the test can show that the save changed only the header.
    const auto pointsBefore = StoredPoints(path);
    SaveWindow w(path);
    w.form.Controls.SetTextFromView("cbConclusion", "Соответствует");
    int hooked = 0;
    w.form.savedHook = [&hooked] { ++hooked; };
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", kSaveCloseQuestion, IDYES);
        w.form.SaveClick();
    }
    EXPECT_EQ(w.view.closedWith, mrOk);
    EXPECT_EQ(hooked, 0);  // a loaded file is not the main window's test
    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
    EXPECT_EQ(StoredPoints(path), pointsBefore);
    TFTestResult again;
    ASSERT_TRUE(again.LoadDataFile(path, false));
    EXPECT_EQ(again.specimenParams.Common.Conclusion, "Соответствует");
    // fileSize holds the unchanged size of the rewritten file.
    EXPECT_EQ(w.form.fileSize, static_cast<int64_t>(sizeBefore));
}

TEST(TestResultSave, AGrowingHeaderMovesThePointsAndNoKeepsTheWindowOpen)
{
    TempDir dir;
    const std::string path = dir.File("old.dat");
    WriteVersionedTest(path, 5);
    const auto sizeBefore = std::filesystem::file_size(path);
    const auto pointsBefore = StoredPoints(path);
    SaveWindow w(path);
    w.form.startConfig.Version = 21;  // written in the current layout: 4096 instead of 1024
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", kSaveCloseQuestion, IDNO);
        w.form.SaveClick();
    }
    EXPECT_EQ(w.view.closedWith, mrNone);
    // 4096 minus 1024 gives 3072 more bytes of header, and the point records follow it unchanged.
    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore + 3072);
    EXPECT_EQ(StoredPoints(path), pointsBefore);
    const std::string bytes = ReadFileBytes(path);
    // Byte 16 of the file holds the layout version it was written in.
    EXPECT_EQ(static_cast<uint8_t>(bytes[16]), 21);
    // edFileSize shows the new size grouped by threes.
    EXPECT_EQ(w.form.Controls.Text("edFileSize"), IntToGroupedText(static_cast<int>(sizeBefore + 3072), 3));
}

TEST(TestResultSave, MovedPointsEndTheFileAfterTheLastWholePoint)
{
    struct Case {
        int version;
        int written;    // the version the window writes
        int64_t grows;  // header area written minus the file's
    };
    // The cut record is no point: whether the points move or stay, it is not written back.
    const Case cases[] = {{5, 21, 3072}, {4, 4, 0}, {21, 21, 0}};
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("tail.dat");
        WriteVersionedTest(path, c.version);
        std::string bytes = ReadFileBytes(path);
        const auto whole = static_cast<int64_t>(bytes.size());
        bytes += std::string(5, '\x7f');  // an incomplete point record behind the last whole one
        WriteFileBytes(path, bytes);
        SaveWindow w(path);
        w.form.startConfig.Version = static_cast<uint8_t>(c.written);
        w.form.SaveTest(false);
        const auto size = static_cast<int64_t>(std::filesystem::file_size(path));
        EXPECT_EQ(size, whole + c.grows) << c.version;
        // Exactly 50 points remain: the cut record is never counted as a point.
        EXPECT_EQ(StoredPoints(path).size(), 50u) << c.version;
    }
}

TEST(TestResultSave, AnOldFileKeepsVersionFiveAndItsPoints)
{
    TempDir dir;
    const std::string path = dir.File("v5.dat");
    WriteVersionedTest(path, 4);
    const auto sizeBefore = std::filesystem::file_size(path);
    SaveWindow w(path);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", kSaveCloseQuestion, IDNO);
    w.form.SaveClick();
    // A version 4 file comes back with version byte 5, at the same size and with all 50 points.
    EXPECT_EQ(static_cast<uint8_t>(ReadFileBytes(path)[16]), 5);
    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
    EXPECT_EQ(StoredPoints(path).size(), 50u);
}

TEST(TestResultSave, FileFaultsStopWithTheirTextsAndLeaveTheFile)
{
    TempDir dir;
    const std::string path = dir.File("bad.dat");
    WriteVersionedTest(path, 21);
    SaveWindow w(path);
    std::string bytes = ReadFileBytes(path);
    // The signature is broken after loading, so the save's own read of the file fails.
    bytes[0] = 'X';  // foreign signature
    WriteFileBytes(path, bytes);
    int hooked = 0;
    // The test is marked as in memory with its own copy of the data, so only a failed save keeps
    // savedHook from running.
    w.form.inMemoryTest = true;
    TestData live = w.form.ownData;
    w.form.shownData = &live;
    w.form.savedHook = [&hooked] { ++hooked; };
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Ошибка при чтении из файла \"" + path + "\".");
        w.form.SaveClick();
    }
    // The failed save leaves the broken file byte for byte as it was.
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_EQ(hooked, 0);

    // With the file gone, the save must report it cannot open it, must not recreate it, and must
    // not close the window.
    std::filesystem::remove(path);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось открыть файл \"" + path + "\".");
    w.form.SaveTest(false);
    EXPECT_EQ(w.view.closedWith, mrNone);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TestResultSave, AFolderSyncFailingAfterTheRenameStillSaves)
{
    // A file system that cannot sync folders, and a failing disk.
    for (const int error : {EINVAL, EIO}) {
        SCOPED_TRACE(error);
        TempDir dir;
        const std::string path = dir.File("a.dat");
        WriteVersionedTest(path, 5);
        SaveWindow w(path);
        w.form.startConfig.Version = 21;
        w.form.Controls.SetTextFromView("cbConclusion", "Соответствует");
        RecordingDiskSync disk;
        disk.FailFolderSyncs(error);
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Внимание", kSaveCloseQuestion, IDNO);
            w.form.SaveClick();
        }
        const std::vector<RecordingDiskSync::Synced> syncs = disk.Syncs();
        // The sync of the data file's folder must still have been attempted even though it fails.
        EXPECT_NE(std::find(syncs.begin(), syncs.end(),
                            RecordingDiskSync::Synced{DiskSyncKind::Folder,
                                                      RecordingDiskSync::SystemPath(dir.Path().string())}),
                  syncs.end());
        EXPECT_EQ(w.view.closedWith, mrNone);
        // Only the data file is left in the folder, so no temporary copy outlives the rename.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
        // The window holds the file as saved: the new layout and its size.
        EXPECT_EQ(static_cast<int>(w.form.startConfig.Version), 21);
        EXPECT_EQ(w.form.fileSize, static_cast<int64_t>(std::filesystem::file_size(path)));
        TFTestResult again;
        ASSERT_TRUE(again.LoadDataFile(path, false));
        EXPECT_EQ(again.specimenParams.Common.Conclusion, "Соответствует");
        EXPECT_EQ(StoredPoints(path).size(), 50u);
    }
}

TEST(TestResultSave, ABadFieldStopsBeforeTheFileAndTheHookRunsForTheTestInMemory)
{
    TempDir dir;
    const std::string path = dir.File("m.dat");
    WriteVersionedTest(path, 21);
    SaveWindow w(path);
    TestData live = w.form.ownData;
    w.form.inMemoryTest = true;
    w.form.shownData = &live;
    int hooked = 0;
    w.form.savedHook = [&hooked] { ++hooked; };
    const std::string before = ReadFileBytes(path);
    // A series number that is not a number stops the save before the file is written, and the hook
    // does not run.
    w.form.Controls.SetTextFromView("edSeriesNum", "x");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectTextContaining("Ошибка", "Номер серии задан неверно.");
        w.form.SaveTest(false);
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    w.form.Controls.SetTextFromView("edSeriesNum", "3");
    // With a valid number the in-memory test saves, the hook runs once and the view closes with
    // mrOk.
    w.form.SaveTest(false);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(w.view.closedWith, mrOk);
}

TEST(TestResultSeries, TheNameAndTheQuietCases)
{
    TempDir dir;
    const std::string path = dir.File("s.dat");
    WriteVersionedTest(path, 21);
    SaveWindow w(path);
    // The series file lies in the data file's folder as "серия <number>. <test name>.ser", with
    // '/' and ':' in the name replaced by '_'.
    EXPECT_EQ(w.form.GetSeriesFileName(), dir.File("серия 3. " + w.form.startConfig.GetTestName() + ".ser"));
    w.form.startConfig.Name = "a/b:c";
    EXPECT_EQ(w.form.GetSeriesFileName(), dir.File("серия 3. a_b_c.ser"));
    w.form.startConfig.Name.clear();

    // No series file: nothing is made. A series without this test stays byte for byte.
    EXPECT_TRUE(w.form.UpdateSeriesEntry(w.form.GetSeriesFileName()));
    EXPECT_FALSE(std::filesystem::exists(w.form.GetSeriesFileName()));
    // An entry for S.dat does not count as this test's s.dat, so a series without a match is left
    // unchanged.
    WriteSeries(w.form.GetSeriesFileName(), {EntryOf(dir.File("other.dat")), EntryOf(dir.File("S.dat"))});
    const std::string before = ReadFileBytes(w.form.GetSeriesFileName());
    EXPECT_TRUE(w.form.UpdateSeriesEntry(w.form.GetSeriesFileName()));
    EXPECT_EQ(ReadFileBytes(w.form.GetSeriesFileName()), before);
}

TEST(TestResultSeries, TheEntryIsReplacedKeepingItsExclusionAndDuplicates)
{
    TempDir dir;
    const std::string path = dir.File("s.dat");
    WriteVersionedTest(path, 21);
    SaveWindow w(path);
    const std::string series = w.form.GetSeriesFileName();
    // This test appears twice, first as excluded. Only the first match gets the new result and
    // keeps its Excluded flag. The repeat and the order of all four entries stay as stored.
    WriteSeries(series, {EntryOf(dir.File("first.dat")), EntryOf(path, true), EntryOf(path), EntryOf(dir.File("z.dat"))});
    w.form.testResult.Compression.Strength.Set(99);
    ASSERT_TRUE(w.form.UpdateSeriesEntry(series));
    const auto entries = StoredSeriesEntries(series);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].FileName, path);
    EXPECT_TRUE(entries[1].Excluded);
    EXPECT_FLOAT_EQ(entries[1].Result.Compression.Strength.Value, 99);
    EXPECT_FALSE(entries[2].Result.Compression.Strength.Valid);  // the repeat stays as stored
    EXPECT_EQ(entries[3].FileName, dir.File("z.dat"));
}

TEST(TestResultSeries, ADamagedEntryRefusesTheUpdateAndLeavesTheFile)
{
    TempDir dir;
    const std::string path = dir.File("s.dat");
    WriteVersionedTest(path, 21);
    SaveWindow w(path);
    const std::string series = w.form.GetSeriesFileName();
    WriteSeries(series, {EntryOf(path), EntryOf(dir.File("z.dat"))});
    std::string bytes = ReadFileBytes(series);
    // Cutting ten bytes damages the last entry, and the whole update is refused with the file
    // untouched, even though the matching entry is intact.
    bytes.resize(bytes.size() - 10);  // the last entry cut short
    WriteFileBytes(series, bytes);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", std::string(kSeriesPrefix) + "Ошибка при чтении данных из файла серии испытаний\r\n\"" +
                                   series + "\".");
    EXPECT_FALSE(w.form.UpdateSeriesEntry(series));
    EXPECT_EQ(ReadFileBytes(series), bytes);
}

TEST(TestResultSeries, MovedDataFilesAreRelocatedAndHeaderFaultsNamed)
{
    TempDir dir;
    const std::string path = dir.File("s.dat");
    WriteVersionedTest(path, 21);
    WriteVersionedTest(dir.File("moved.dat"), 21);
    SaveWindow w(path);
    const std::string series = w.form.GetSeriesFileName();
    // The stored path no longer exists; the entry is rewritten with the file of the same name in
    // the series file's folder.
    WriteSeries(series, {EntryOf("D:\\Old\\moved.dat"), EntryOf(path)});
    ASSERT_TRUE(w.form.UpdateSeriesEntry(series));
    EXPECT_EQ(StoredSeriesEntries(series)[0].FileName, dir.File("moved.dat"));

    // These bytes are no complete series header, so the update fails with the header error.
    WriteFileBytes(series, "ser \x08");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", std::string(kSeriesPrefix) + "Ошибка при открытии файла серии испытаний\r\n\"" + series +
                                   "\".\r\nФайл содержит неверный или неполный заголовок.");
    EXPECT_FALSE(w.form.UpdateSeriesEntry(series));
}

TEST(TestResultSeries, AChangedSeriesNumberAlsoUpdatesTheSeriesTheTestWasIn)
{
    TempDir dir;
    const std::string path = dir.File("s.dat");
    WriteVersionedTest(path, 21, 3);
    SaveWindow w(path);
    const std::string oldSeries = w.form.GetSeriesFileName();
    WriteSeries(oldSeries, {EntryOf(path)});
    // The number changes from 3 to 4. The entry in the series 3 file gets series number 4, and no
    // series 4 file is made.
    w.form.Controls.SetTextFromView("edSeriesNum", "4");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", kSaveCloseQuestion, IDNO);
    w.form.SaveClick();
    const auto entries = StoredSeriesEntries(oldSeries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].SpecimenParams.Common.SeriesNum.Value, 4);
    EXPECT_FALSE(std::filesystem::exists(w.form.GetSeriesFileName()));
}

TEST(TestResultSeries, AFailedSeriesUpdateStillCountsAsASaveAndFollowsTheHook)
{
    TempDir dir;
    const std::string path = dir.File("s.dat");
    WriteVersionedTest(path, 21);
    SaveWindow w(path);
    TestData live = w.form.ownData;
    w.form.inMemoryTest = true;
    w.form.shownData = &live;
    const std::string series = w.form.GetSeriesFileName();
    WriteFileBytes(series, "ser \x08");  // a header nobody can read
    ScriptedMessageBoxes boxes;
    std::size_t boxesAtHook = 99;
    // The hook records how many boxes had appeared when it ran.
    w.form.savedHook = [&] { boxesAtHook = boxes.Shown().size(); };
    // The series error comes first, then the close question; Yes still closes because the test
    // itself was saved.
    boxes.ExpectTextContaining("Ошибка", kSeriesPrefix).ExpectText("Внимание", kSaveCloseQuestion, IDYES);
    w.form.SaveClick();
    EXPECT_EQ(boxesAtHook, 0u);  // the main window has the saved values before the series is touched
    EXPECT_EQ(w.view.closedWith, mrOk);
    // The unreadable series file is left as it was.
    EXPECT_EQ(ReadFileBytes(series), "ser \x08");
}
