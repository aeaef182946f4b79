#include "platform/Atomic_file.h"

#include <gtest/gtest.h>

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
    const std::string temp = CreateFileBeside(path);
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(std::filesystem::path(temp).parent_path(), dir.Path());
    WriteFileBytes(temp, "new");
    ASSERT_TRUE(ReplaceFile(temp, path));
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST(AtomicFile, FailedReplaceLeavesTheOldFile)
{
    TempDir dir;
    const std::string path = dir.File("s.ser");
    WriteFileBytes(path, "old");
    EXPECT_FALSE(ReplaceFile(dir.File("missing"), path));
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_TRUE(CreateFileBeside(dir.File("no-folder/s.ser")).empty());
    const std::string temp = CreateFileBeside(path);
    EXPECT_TRUE(RemoveFile(temp));
    EXPECT_FALSE(RemoveFile(temp));
}

TEST(AtomicFile, LeftoversOfKilledSavesAreRemovedByTheNextSave)
{
    TempDir dir;
    const std::string path = dir.File("серия 1. Растяжение.ser");
    WriteFileBytes(path, "old");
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
    disk.OnSync = [&](const RecordingDiskSync::Synced&) { seen.push_back(ReadFileBytes(path)); };
    ASSERT_TRUE(ReplaceFile(temp, path));
    using Sync = RecordingDiskSync::Synced;
    EXPECT_EQ(disk.Syncs(), (std::vector<Sync>{{DiskSyncKind::File, RecordingDiskSync::SystemPath(temp)},
                                               {DiskSyncKind::Folder, RecordingDiskSync::SystemPath(dir.Path())}}));
    EXPECT_EQ(seen, (std::vector<std::string>{"old", "new"}));
}

TEST(AtomicFile, AFailingSyncFailsTheReplace)
{
    struct Case {
        int failing;     // number of the sync that fails
        bool oldKept;    // a failing file sync comes before the rename
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        TempDir dir;
        const std::string path = dir.File("s.ser");
        WriteFileBytes(path, "old");
        RecordingDiskSync disk;
        disk.FailAt(c.failing);
        EXPECT_FALSE(WriteFileAtomically(path, "new")) << c.failing;
        EXPECT_EQ(ReadFileBytes(path), c.oldKept ? "old" : "new") << c.failing;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << c.failing;

        const std::string temp = CreateFileBeside(path);
        WriteFileBytes(temp, "newer");
        disk.Clear();
        EXPECT_FALSE(ReplaceFile(temp, path)) << c.failing;
        EXPECT_EQ(ReadFileBytes(path), c.oldKept ? "old" : "newer") << c.failing;
        EXPECT_EQ(std::filesystem::exists(temp), c.oldKept) << c.failing;
    }
}

TEST(AtomicFile, SyncFoldersSyncsEveryLevelAndAnswersWhetherAllReachedTheDisk)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "a" / "b");
    const std::string path = (dir.Path() / "a" / "b" / "t.dat").string();
    const std::vector<std::filesystem::path> folders = {dir.Path() / "a" / "b", dir.Path() / "a", dir.Path()};
    for (int failing = -1; failing < 3; ++failing) {
        RecordingDiskSync disk;
        disk.FailAt(failing);
        EXPECT_EQ(SyncFolders(path, 3), failing < 0) << failing;
        const std::vector<RecordingDiskSync::Synced> syncs = disk.Syncs();
        ASSERT_EQ(syncs.size(), folders.size()) << failing;
        for (std::size_t i = 0; i < folders.size(); ++i)
            EXPECT_EQ(syncs[i], (RecordingDiskSync::Synced{DiskSyncKind::Folder,
                                                         RecordingDiskSync::SystemPath(folders[i])}));
    }
    // A folder that cannot be opened has not reached the disk either.
    EXPECT_FALSE(SyncFolders((dir.Path() / "missing" / "t.dat").string(), 1));
}
