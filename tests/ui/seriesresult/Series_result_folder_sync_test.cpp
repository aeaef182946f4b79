#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/File_name.h"
#include "kinds/Statistics_families.h"
#include "results/files/Series_results_file_header.h"
#include "support/Recording_disk_sync.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Stored_test_files.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

// A folder sync that fails after the series file is renamed into place, as on a file system that
// cannot sync folders (EINVAL) or on a failing disk (EIO): the file is saved all the same.
namespace {

struct FolderSyncSaveTest : SeriesWindowTest {
    FolderSyncSaveTest()
    {
        RegisterStatisticsFamilies();
        WriteSeries(path, Header(7), {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002), Entry("c.dat", 3, 45003)});
    }

    // A compression test of series 7 and this specimen number, written beside the series.
    std::string Dat(const std::string& name, int specimenNum)
    {
        StoredTest test = CompressionTest(3, 21, 7);
        MakeCompressionSpecimen(test.Specimen, specimenNum, 7);
        test.Config.ModelIndex = 1;
        test.Config.WorkSpeed = 5;  // the series description takes it
        const std::string file = dir.File(name);
        WriteStoredTest(file, test);
        return file;
    }

    std::vector<std::string> Names(const TestResultList& list) const
    {
        std::vector<std::string> names;
        for (const TestResult_2& e : list)
            names.push_back(CFileName(e.FileName).GetName());
        return names;
    }

    std::vector<std::string> FileEntries() const
    {
        SeriesResultsFileHeader header;
        TestResultList list;
        EXPECT_TRUE(ReadSeriesFile(path, header, list).Ok());
        return Names(list);
    }

    // Whether the folder of the series was synced since the last Clear.
    bool FolderSynced(const RecordingDiskSync& disk) const
    {
        const std::vector<RecordingDiskSync::Synced> syncs = disk.Syncs();
        const RecordingDiskSync::Synced folder{DiskSyncKind::Folder, RecordingDiskSync::SystemPath(dir.Path().string())};
        return std::find(syncs.begin(), syncs.end(), folder) != syncs.end();
    }

    // A test added and saved, then deleted and saved again, while every folder sync fails with error.
    void AddSaveDeleteSave(int error)
    {
        form.OpenSeriesAndSelect(path, "", true);
        ASSERT_TRUE(form.SeriesOpen);
        RecordingDiskSync disk;
        disk.FailFolderSyncs(error);
        ScriptedMessageBoxes boxes;
        dialogs.AnswerFiles({Dat("d.dat", 4)});
        form.miAddResultsClick();
        const std::vector<std::string> grown{"a.dat", "b.dat", "c.dat", "d.dat"};
        ASSERT_EQ(Names(form.WorkingList), grown);

        ASSERT_TRUE(form.SaveSeries(false));
        EXPECT_TRUE(FolderSynced(disk));
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(FileEntries(), grown);
        EXPECT_EQ(Names(form.SavedList), grown);
        EXPECT_FALSE(form.Changed);
        EXPECT_FALSE(form.IsModified());

        form.sgResultsSelection = {1, form.sgResults.FixedRows + 3, 1, form.sgResults.FixedRows + 3};
        boxes.ExpectTextContaining("Внимание", "Вы действительно хотите удалить из серии испытание №", IDYES);
        form.miDeleteResultsClick();
        disk.Clear();
        // The window's own write is no change by another: nothing is taken back in, nothing asked.
        ASSERT_TRUE(form.SaveSeries(false));
        EXPECT_TRUE(FolderSynced(disk));
        EXPECT_EQ(boxes.Pending(), 0);
        EXPECT_EQ(boxes.Shown().size(), 1u);
        const std::vector<std::string> kept{"a.dat", "b.dat", "c.dat"};
        EXPECT_EQ(Names(form.WorkingList), kept);
        EXPECT_EQ(Names(form.SavedList), kept);
        EXPECT_EQ(FileEntries(), kept);
        EXPECT_FALSE(form.IsModified());
    }

    // A new series saved to its first file while every folder sync fails with error.
    void SaveNewSeries(int error)
    {
        form.miNewClick();
        form.WorkingParams = Header(12);
        form.WorkingList.AddAsStored(Entry("a.dat", 1, 45001));
        form.RefreshAll();
        form.Changed = true;
        const std::string chosen = dir.File("новая " + std::to_string(error) + ".ser");
        dialogs.Answer(chosen);
        RecordingDiskSync disk;
        disk.FailFolderSyncs(error);
        ScriptedMessageBoxes boxes;
        ASSERT_TRUE(form.SaveSeries(false));
        EXPECT_TRUE(FolderSynced(disk));
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_TRUE(std::filesystem::exists(chosen));
        EXPECT_TRUE(form.SeriesOpen);
        EXPECT_EQ(form.SeriesFileName, chosen);
        EXPECT_FALSE(form.IsModified());
    }

    std::string path = dir.File("s.ser");
    ScriptedFileDialogs dialogs;
};

}  // namespace

TEST_F(FolderSyncSaveTest, AFolderThatCannotBeSyncedKeepsTheSaveAndADeletedTestStaysDeleted)
{
    AddSaveDeleteSave(EINVAL);
}

TEST_F(FolderSyncSaveTest, AFolderSyncFailingOnTheDiskKeepsTheSaveAndADeletedTestStaysDeleted)
{
    AddSaveDeleteSave(EIO);
}

TEST_F(FolderSyncSaveTest, ANewSeriesIsSavedWhateverItsFolderSyncAnswers)
{
    SaveNewSeries(EINVAL);
    SaveNewSeries(EIO);
}
