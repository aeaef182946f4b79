/*
 * Checks that rewriting the header of a test data file that already holds points is all or
 * nothing, and that the points behind it stay as they were. The first test caps the file size at
 * every byte count up to the new header's length while WriteHeader runs. After each try the file
 * holds exactly the old header or exactly the new one, and the rewrite succeeds only at the full
 * length. The other tests cover where the write position is left, results blocks too long for
 * their room, and the data sync a rewrite asks for.
 */
#include "results/files/Test_data_file.h"

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/File_bytes.h"
#include "support/File_size_limit.h"
#include "support/Le_bytes.h"
#include "support/Recording_disk_sync.h"
#include "support/Temp_dir.h"

namespace {

// The test type id used for every header here; its results block fits the room of a version 5
// file, which the third test relies on.
constexpr int kTensionType = 0;

struct Header {
    AllSpecimenParams specimen;
    StartTestConfig config;
    TestResult result;
};

// Builds a version 21 header of type 0 with the given end reason and title; LastPointIndex 3
// agrees with the three points the first test appends.
Header TensionHeader(int endReason, const std::string& title)
{
    Header h;
    h.config.TestTypeId = kTensionType;
    h.config.Version = 21;
    h.config.SavePeriod = 100;
    h.config.DeviceCountPeriod = 100;
    h.config.EndReason = endReason;
    h.specimen.Common.Title = title;
    h.result.LastPointIndex = 3;
    return h;
}

class TestDataFileRewriteTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("10.03.2026_12-00-00.dat");
    TestDataFile file;
};

}  // namespace

TEST_F(TestDataFileRewriteTest, HeaderFailingAtAnyByteLeavesTheOldOrTheNewOne)
{
    const Header start = TensionHeader(-1, "Начало");
    const Header end = TensionHeader(9, "Конец испытания");
    const std::string points = LeBytes().Point(1, 10, 0.5f, 0).Point(2, 20, 1, 0).Point(3, 15, 1.5f, 0).str();

    // A second writer puts the end header alone in its own file, so newHeader is exactly the bytes
    // a successful rewrite must leave, and its size is the header length.
    TestDataFile composer;
    ASSERT_TRUE(composer.Create(dir.File("new.dat")));
    ASSERT_TRUE(composer.WriteHeader(end.specimen, end.config, end.result));
    composer.Close();
    const std::string newHeader = ReadFileBytes(dir.File("new.dat"));

    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(start.specimen, start.config, start.result));
    ASSERT_TRUE(file.SeekToPoints());
    ASSERT_TRUE(file.Write(points.data(), points.size()));
    const std::string oldFile = ReadFileBytes(path);
    const std::string oldHeader = oldFile.substr(0, newHeader.size());
    // The two headers must differ, otherwise the old-or-new check below could not tell a torn
    // write from a whole one.
    ASSERT_NE(oldHeader, newHeader);

    // failAt runs from zero up to and including the header length N. Only failAt == N lets the
    // whole header fit, so each earlier try must fail and leave the old header for the next one.
    for (rlim_t failAt = 0; failAt <= newHeader.size(); ++failAt) {
        bool written = false;
        {
            // The size limit lives only for the rewrite, so reading the file back below runs
            // without it.
            const FileSizeLimit limit(failAt);
            written = file.WriteHeader(end.specimen, end.config, end.result);
        }
        const std::string bytes = ReadFileBytes(path);
        // A failed rewrite neither truncates nor extends the file, and the points after the header
        // stay byte for byte the same.
        ASSERT_EQ(bytes.size(), oldFile.size()) << "failing at " << failAt;
        ASSERT_EQ(bytes.substr(newHeader.size()), points) << "failing at " << failAt;
        ASSERT_EQ(bytes.substr(0, newHeader.size()), written ? newHeader : oldHeader) << "failing at " << failAt;
        ASSERT_EQ(written, failAt == newHeader.size());
    }

    // The rewritten file reads back whole.
    file.Close();
    ASSERT_TRUE(file.Open(path, true, false));
    Header read;
    ASSERT_TRUE(file.ReadHeader(read.specimen, read.config, read.result));
    EXPECT_EQ(read.config.EndReason, 9);
    EXPECT_EQ(read.specimen.Common.Title, "Конец испытания");
    TestData data;
    ASSERT_TRUE(file.ReadPoints(data));
    EXPECT_EQ(data.GetPointCount(), 3);
}

TEST_F(TestDataFileRewriteTest, RewriteLeavesTheFilePositionAtThePoints)
{
    const Header h = TensionHeader(-1, "Образец");
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(h.specimen, h.config, h.result));
    ASSERT_TRUE(file.SeekToPoints());
    const std::string first = LeBytes().Point(1, 10, 0.5f, 0).str();
    ASSERT_TRUE(file.Write(first.data(), first.size()));
    // This rewrite comes in the middle of writing points; the next Write must continue right after
    // the first point, not at the end of the header.
    ASSERT_TRUE(file.WriteHeader(h.specimen, h.config, h.result));
    const std::string second = LeBytes().Point(2, 20, 1, 0).str();
    ASSERT_TRUE(file.Write(second.data(), second.size()));
    file.Close();
    EXPECT_EQ(ReadFileBytes(path).substr(static_cast<std::size_t>(TestDataFile::HeaderSize(21))), first + second);
}

TEST_F(TestDataFileRewriteTest, SectionReachingPastItsRoomIsRefused)
{
    // Test type 96 keeps a results block of 394 bytes: it fits a version 21 file, while the results
    // room of a version 5 file is 324 bytes, so the writer refuses it there.
    constexpr int kLongResultsType = 96;
    Header h = TensionHeader(-1, "Образец");
    h.config.Version = 5;
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(h.specimen, h.config, h.result));
    h.config.TestTypeId = kLongResultsType;
    EXPECT_FALSE(file.WriteHeader(h.specimen, h.config, h.result));
    h.config.Version = 21;
    ASSERT_TRUE(file.WriteHeader(h.specimen, h.config, h.result));
    EXPECT_EQ(file.ResultsLength, 394);
    file.Close();

    // A version 5 file naming that type: reading its results would run 70 bytes into the points.
    Header small = TensionHeader(-1, "Образец");
    small.config.Version = 5;
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(small.specimen, small.config, small.result));
    file.Close();
    std::string bytes = ReadFileBytes(path);
    LeBytes points;
    for (int i = 1; i <= 8; ++i)
        points.Point(static_cast<uint32_t>(i), 10.0f * i, 0.5f * i, 0);
    bytes += points.str();
    WriteFileBytes(path, bytes);
    for (int type : {kTensionType, kLongResultsType}) {
        SCOPED_TRACE(type);
        // Only the test type byte at kStartConfigOffset changes, in place, so the two reads differ
        // in nothing else: type 0 reads back, type 96 is refused.
        bytes[static_cast<std::size_t>(TestDataFile::kStartConfigOffset)] = static_cast<char>(type);
        WriteFileBytes(path, bytes);
        ASSERT_TRUE(file.Open(path, true, false));
        Header read;
        EXPECT_EQ(file.ReadHeader(read.specimen, read.config, read.result), type == kTensionType);
        file.Close();
    }
}

TEST_F(TestDataFileRewriteTest, TheHeaderRewriteSyncsTheDataAndFailsWhenTheSyncFails)
{
    const Header start = TensionHeader(-1, "Начало");
    const Header end = TensionHeader(9, "Конец испытания");
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(start.specimen, start.config, start.result));
    for (const bool failing : {false, true}) {
        RecordingDiskSync disk;
        disk.FailAt(failing ? 0 : -1);
        std::string titleAtSync;  // the header on the disk's way when the sync is asked
        // At sync time a separate reader opens the file, so titleAtSync shows what a second handle
        // already sees when the sync is asked.
        disk.OnSync = [&](const RecordingDiskSync::Synced&) {
            TestDataFile reader;
            Header read;
            if (reader.Open(path, true, false) && reader.ReadHeader(read.specimen, read.config, read.result))
                titleAtSync = read.specimen.Common.Title;
        };
        // WriteHeader reports the sync's outcome, and in both runs exactly one data sync of this
        // file is asked.
        EXPECT_EQ(file.WriteHeader(end.specimen, end.config, end.result), !failing);
        EXPECT_EQ(disk.Syncs(), (std::vector<RecordingDiskSync::Synced>{
                                    {DiskSyncKind::Data, RecordingDiskSync::SystemPath(path)}}));
        EXPECT_EQ(titleAtSync, "Конец испытания");
    }
}
