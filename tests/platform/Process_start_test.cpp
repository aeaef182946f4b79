#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/Process_start.h"
#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace fs = std::filesystem;

// The program gets its arguments one by one, blanks and quotes untouched.
TEST(ProcessStart, TheProgramGetsItsArgumentsAsGiven)
{
    TempDir dir;
    const std::string script = dir.File("run.sh");
    const std::string out = dir.File("out.txt");
    WriteFileBytes(script, "#!/bin/sh\nprintf '%s|' \"$1\" \"$2\" > \"$3.part\" && mv \"$3.part\" \"$3\"\n");
    chmod(script.c_str(), 0755);
    ASSERT_TRUE(StartProcess({script, "a b.rez", "\"q\"", out}));
    // The start does not wait for the program; its output appears once it has run.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFileBytes(out), "a b.rez|\"q\"|");
}

TEST(ProcessStart, AProgramThatCannotRunIsReported)
{
    TempDir dir;
    const std::string plain = dir.File("plain.sh");
    WriteFileBytes(plain, "#!/bin/sh\n");
    chmod(plain.c_str(), 0644);
    for (const std::string& program : {dir.File("missing"), plain, std::string()})
        EXPECT_FALSE(StartProcess({program, "x.rez"})) << program;
    EXPECT_FALSE(StartProcess({}));
}
