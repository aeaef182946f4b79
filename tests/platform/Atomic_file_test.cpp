/*
 * Tests the save path that writes new bytes into a temporary file in the target's own folder,
 * syncs that file, renames it over the old one and then syncs the folder. WriteFileAtomically runs
 * the whole sequence, while CreateFileBeside, ReplaceFile and RemoveFile expose its steps one by
 * one. RecordingDiskSync records each file and folder sync in order and can fail a chosen one,
 * which lets the tests check both the order of the syncs and how each failure reaches the caller.
 */
#include "platform/Atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>
#include <sys/stat.h>

#include "support/File_bytes.h"
#include "support/Recording_disk_sync.h"
#include "support/Temp_dir.h"

TEST(AtomicFile, WriteReplacesAndKeepsPermissions)
{
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFileBytes(path, "old");
    // The mode is set to 0600 first, so the check below proves that the new file takes the old
    // file's permissions rather than those a new file would get.
    chmod(path.c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFileBytes(path), "new");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);  // no temporary left
}

TEST(AtomicFile, FileBesideIsRenamedOverTheOld)
{
    TempDir dir;
    const std::string path = dir.File("s.ser");
    WriteFileBytes(path, "old");
    // The temporary file must sit in the target's folder, because rename cannot move a file across
    // file systems.
    const std::string temp = CreateFileBeside(path);
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(std::filesystem::path(temp).parent_path(), dir.Path());
    WriteFileBytes(temp, "new");
    ASSERT_TRUE(ReplaceFile(temp, path));
    EXPECT_EQ(ReadFileBytes(path), "new");
    // ReplaceFile renames the file rather than copying it, so the temporary name is gone
    // afterwards.
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST(AtomicFile, FailedReplaceLeavesTheOldFile)
{
    TempDir dir;
    const std::string path = dir.File("s.ser");
    WriteFileBytes(path, "old");
    // Replacing from a file that does not exist fails and leaves the target untouched.
    EXPECT_FALSE(ReplaceFile(dir.File("missing"), path));
    EXPECT_EQ(ReadFileBytes(path), "old");
    // No temporary file can be created in a folder that does not exist, and an empty string
    // reports this.
    EXPECT_TRUE(CreateFileBeside(dir.File("no-folder/s.ser")).empty());
    const std::string temp = CreateFileBeside(path);
    EXPECT_TRUE(RemoveFile(temp));
    // Removing a file that is already gone answers false.
    EXPECT_FALSE(RemoveFile(temp));
}

TEST(AtomicFile, LeftoversOfKilledSavesAreRemovedByTheNextSave)
{
    TempDir dir;
    // A name with Cyrillic letters, blanks and several dots checks that leftovers are matched for
    // any name, not only plain ones.
    const std::string path = dir.File("серия 1. Растяжение.ser");
    WriteFileBytes(path, "old");
    // Only names made of the target's full name, ".~tmp" and exactly six letters or digits are
    // removed. A seventh character, a '-', another suffix or another file's name keeps the file.
    // The list also holds the target itself, marked kept.
    const std::vector<std::pair<std::string, bool>> neighbours = {
        {"серия 1. Растяжение.ser.~tmpa1B2c3", false},  // a killed save's temporary file
        {"серия 1. Растяжение.ser.~tmpXy9Zq0", false},
        {"серия 1. Растяжение.ser.backup", true},  // the user's own copies
        {"серия 1. Растяжение.ser.a1B2c3", true},
        {"серия 1. Растяжение.ser.~tmpa1B2c3d", true},  // seven characters
        {"серия 1. Растяжение.ser.~tmpab-cde", true},
        {"серия 1. Растяжение.ser.bak", true},
        {"серия 2. Растяжение.ser.~tmpa1B2c3", true},  // another file's
        {"серия 1. Растяжение.ser", true},
    };
    for (const auto& [name, kept] : neighbours)
        WriteFileBytes(dir.File(name), "x");
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    for (const auto& [name, kept] : neighbours)
        EXPECT_EQ(std::filesystem::exists(dir.File(name)), kept) << name;
    EXPECT_EQ(ReadFileBytes(path), "new");
    // Nine names less the two removed leftovers leaves seven, the target among them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 7);
}

TEST(AtomicFile, ReplaceSyncsTheFileBesideBeforeTheRenameAndItsFolderAfterIt)
{
    TempDir dir;
    const std::string path = dir.File("s.ser");
    WriteFileBytes(path, "old");
    const std::string temp = CreateFileBeside(path);
    WriteFileBytes(temp, "new");
    RecordingDiskSync disk;
    std::vector<std::string> seen;  // what the file holds at each sync
    // Reading the target at each sync shows when that sync happens. The first sync sees "old", so
    // the temporary file is synced before the rename. The second sees "new", so the folder is
    // synced after it.
    disk.OnSync = [&](const RecordingDiskSync::Synced&) { seen.push_back(ReadFileBytes(path)); };
    ASSERT_TRUE(ReplaceFile(temp, path));
    using Sync = RecordingDiskSync::Synced;
    EXPECT_EQ(disk.Syncs(), (std::vector<Sync>{{DiskSyncKind::File, RecordingDiskSync::SystemPath(temp)},
                                               {DiskSyncKind::Folder, RecordingDiskSync::SystemPath(dir.Path())}}));
    EXPECT_EQ(seen, (std::vector<std::string>{"old", "new"}));
}

TEST(AtomicFile, OnlyTheFilesOwnSyncFailsTheReplaceAFolderSyncAfterTheRenameDoesNot)
{
    struct Case {
        int failing;      // number of the sync that fails: 0 the file's, 1 its folder's after the rename
        int error;        // what the system answers
        bool replaced;    // the new file is in place and the answer is true
        int folderError;  // what the caller learns of the folder
    };
    const Case cases[] = {
        {0, EIO, false, 0},     {0, EINVAL, false, 0},  // the file's data must reach the disk
        {1, EIO, true, EIO},    {1, ENOSPC, true, ENOSPC},
        {1, EINVAL, true, 0},   {1, ENOTSUP, true, 0},  // a file system that cannot sync folders
        {1, EOPNOTSUPP, true, 0}, {1, EROFS, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failing << " " << c.error);
        TempDir dir;
        const std::string path = dir.File("s.ser");
        WriteFileBytes(path, "old");
        RecordingDiskSync disk;
        // Only the sync with this index fails, counted from 0 in the order the syncs are made.
        disk.FailAt(c.failing, c.error);
        EXPECT_EQ(WriteFileAtomically(path, "new"), c.replaced);
        EXPECT_EQ(ReadFileBytes(path), c.replaced ? "new" : "old");
        // Whether or not the save succeeds, only the target is left, so a failed
        // WriteFileAtomically removes its own temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
        // A failed file sync stops the save before the rename, so the folder is never synced and
        // only one sync is recorded.
        EXPECT_EQ(disk.Syncs().size(), c.replaced ? 2u : 1u);

        const std::string temp = CreateFileBeside(path);
        WriteFileBytes(temp, "newer");
        disk.Clear();
        // The fault starts with values no success could give. The checks below therefore prove
        // that ReplaceFile writes both fields, clearing them when the folder reached the disk or
        // its file system cannot sync folders.
        FolderSyncFault fault{"x", -1};
        EXPECT_EQ(ReplaceFile(temp, path, FolderSync::Now, &fault), c.replaced);
        EXPECT_EQ(ReadFileBytes(path), c.replaced ? "newer" : "old");
        // Unlike WriteFileAtomically, a failed ReplaceFile leaves the temporary file for the
        // caller to remove.
        EXPECT_EQ(std::filesystem::exists(temp), !c.replaced);
        if (c.replaced) {
            EXPECT_EQ(fault.Error, c.folderError);
            EXPECT_EQ(fault.Folder, c.folderError != 0 ? dir.Path().string() : std::string());
        }
    }
}

TEST(AtomicFile, SyncFoldersSyncsEveryLevelAndNamesTheFoldersThatDidNotReachTheDisk)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "a" / "b");
    const std::string path = (dir.Path() / "a" / "b" / "t.dat").string();
    const std::vector<std::filesystem::path> folders = {dir.Path() / "a" / "b", dir.Path() / "a", dir.Path()};
    for (const int error : {EIO, EINVAL})
        for (int failing = -1; failing < 3; ++failing) {
            SCOPED_TRACE(testing::Message() << failing << " " << error);
            RecordingDiskSync disk;
            disk.FailAt(failing, error);
            // SyncFolders syncs the file's folder and the levels above it, three in all here,
            // innermost first, in the order the list above gives them.
            const std::vector<FolderSyncFault> faults = SyncFolders(path, 3);
            // A file system that cannot sync folders is no fault.
            if (failing >= 0 && error == EIO) {
                ASSERT_EQ(faults.size(), 1u);
                EXPECT_EQ(faults[0].Folder, folders[static_cast<std::size_t>(failing)].string());
                EXPECT_EQ(faults[0].Error, EIO);
            } else {
                EXPECT_TRUE(faults.empty());
            }
            const std::vector<RecordingDiskSync::Synced> syncs = disk.Syncs();
            // A failed level does not stop the rest, so all three folders are synced in every
            // pass.
            ASSERT_EQ(syncs.size(), folders.size());
            for (std::size_t i = 0; i < folders.size(); ++i)
                EXPECT_EQ(syncs[i], (RecordingDiskSync::Synced{DiskSyncKind::Folder,
                                                             RecordingDiskSync::SystemPath(folders[i])}));
        }
    {
        // Every folder failing: each is named.
        RecordingDiskSync disk;
        disk.FailFolderSyncs(EIO);
        EXPECT_EQ(SyncFolders(path, 3).size(), 3u);
    }
    // A folder that cannot be opened has not reached the disk either.
    const std::string missing = (dir.Path() / "missing").string();
    // With one level only the file's own folder is tried. Opening it fails, so it is named
    // together with the open error, ENOENT.
    const std::vector<FolderSyncFault> faults = SyncFolders(missing + "/t.dat", 1);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].Folder, missing);
    EXPECT_EQ(faults[0].Error, ENOENT);
}
