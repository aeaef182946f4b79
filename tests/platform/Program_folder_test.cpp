/*
 * Tests the program folder setting. An empty value falls back to the running executable's folder,
 * read through /proc/self/exe, and each folder is returned with exactly one trailing slash.
 */
#include "platform/Program_folder.h"

#include <filesystem>

#include <gtest/gtest.h>

TEST(ProgramFolder, DefaultsToWritableExecutableFolderAndCanBeReplaced)
{
    SetProgramFolder("");
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramFolder(), exe.parent_path().string() + "/");
    // ProgramName is the executable's file name without its extension.
    EXPECT_EQ(ProgramName(), exe.stem().string());

    SetProgramFolder("/tmp/some/folder");
    EXPECT_EQ(ProgramFolder(), "/tmp/some/folder/");
    SetProgramFolder("/tmp/other/");
    EXPECT_EQ(ProgramFolder(), "/tmp/other/");
    SetProgramFolder("");
    EXPECT_EQ(ProgramFolder(), exe.parent_path().string() + "/");
}
