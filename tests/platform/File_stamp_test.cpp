/*
 * Tests ReadFileStamp, which records whether a file exists, its size and enough more to tell one
 * file from another. Also tests IsSameFile, which compares two stamps by the file they name,
 * whatever its size.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Atomic_file.h"
#include "platform/File_stamp.h"
#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

TEST(FileStamp, AFileReplacedOrGrownHasAnotherStampAMissingOneNone)
{
    TempDir dir;
    const std::string path = dir.File("s.ser");
    EXPECT_FALSE(ReadFileStamp(path).Exists);
    WriteFileBytes(path, "abc");
    const FileStamp first = ReadFileStamp(path);
    EXPECT_TRUE(first.Exists);
    EXPECT_EQ(first.Size, 3);
    EXPECT_EQ(ReadFileStamp(path), first);
    // The same size and content written beside and renamed over: another file.
    ASSERT_TRUE(WriteFileAtomically(path, "abc"));
    const FileStamp replaced = ReadFileStamp(path);
    // Equal size and content still give another stamp, so a stamp cannot rest on size and content
    // alone.
    EXPECT_NE(replaced, first);
    std::filesystem::resize_file(path, 5);
    EXPECT_NE(ReadFileStamp(path), replaced);
}

TEST(FileStamp, OneFileUnderAnyNameIsTheSameFileAnotherOrAMissingOneIsNot)
{
    TempDir dir;
    const std::string path = dir.File("s.ser");
    WriteFileBytes(path, "abc");
    WriteFileBytes(dir.File("t.ser"), "abc");
    const FileStamp stamp = ReadFileStamp(path);
    // A path through "./" names the same file, so the comparison does not depend on the path text.
    EXPECT_TRUE(IsSameFile(stamp, ReadFileStamp(dir.Path().string() + "/./s.ser")));
    // A grown file is still the same file.
    std::filesystem::resize_file(path, 5);
    EXPECT_TRUE(IsSameFile(stamp, ReadFileStamp(path)));
    EXPECT_FALSE(IsSameFile(stamp, ReadFileStamp(dir.File("t.ser"))));
    // Two missing files are never the same file, even under one path.
    EXPECT_FALSE(IsSameFile(ReadFileStamp(dir.File("no.ser")), ReadFileStamp(dir.File("no.ser"))));
}

}  // namespace
