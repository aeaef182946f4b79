/*
 * Tests OpenDocument against an xdg-open shell script found first on PATH. The fixture prepends
 * its temporary folder in SetUp and restores the saved PATH in TearDown, and Script rewrites the
 * fake opener's body.
 */
#include "platform/Open_document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

// A stand-in xdg-open first on PATH while the fixture lives.
class FakeXdgOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        setenv("PATH", (dir.Path().string() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    void Script(const std::string& body)
    {
        const std::string file = dir.File("xdg-open");
        WriteFileBytes(file, "#!/bin/sh\n" + body + "\n");
        // owner_all makes the script executable, which a PATH lookup needs in order to run it.
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }

    TempDir dir;

private:
    std::string savedPath_;
};

}  // namespace

TEST_F(FakeXdgOpen, TheOpenersExitStatusDecides)
{
    Script("printf '%s' \"$1\" > \"$(dirname \"$0\")/arg\"; exit 0");
    // Blanks, quotes and a dollar sign reach the opener unchanged as one argument, so no shell
    // reparses the path on its way.
    EXPECT_TRUE(OpenDocument("/tmp/a b \"c\" $x.rtf"));
    EXPECT_EQ(ReadFileBytes(dir.File("arg")), "/tmp/a b \"c\" $x.rtf");
    // A non-zero exit status makes OpenDocument answer false.
    Script("exit 4");
    EXPECT_FALSE(OpenDocument("/tmp/x.rtf"));
}

TEST_F(FakeXdgOpen, AnOpenerStillRunningHasStarted)
{
    Script("sleep 5");
    // An opener that is still running counts as a success.
    EXPECT_TRUE(OpenDocument("/tmp/x.rtf"));
}
