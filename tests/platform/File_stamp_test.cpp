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
    EXPECT_NE(replaced, first);
    std::filesystem::resize_file(path, 5);
    EXPECT_NE(ReadFileStamp(path), replaced);
}

}  // namespace
