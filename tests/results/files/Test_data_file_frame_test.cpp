/*
 * Checks the binary layout that TestDataFile reads and writes. It covers section offsets and sizes
 * for each version, the mapping of a requested version to the written one, and start-config blocks
 * for each version and series. It also covers 16-byte point records, including blocked reads and
 * writes, decimation and lookup. Most tests write raw bytes into a temporary file, open it, set
 * Version and then read. Others write through the class and compare the file's bytes in hex
 * against a reference built with LeBytes or StartBlockBytes. Every test sets Version after Create
 * or Open and before any read or write, because each checked layout depends on it.
 */
#include "results/files/Test_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "measure/Start_test_config.h"
#include "measure/Start_test_config_2.h"
#include "measure/Test_data.h"
#include "support/Dat_file_samples.h"
#include "support/File_bytes.h"
#include "support/Le_bytes.h"
#include "support/Temp_dir.h"

namespace {

// Each test gets its own temporary directory, a path test.dat inside it and an unopened
// TestDataFile; tests that loop must Close before reopening the same path.
class TestDataFileFrameTest : public ::testing::Test {
protected:
    // A file holding exactly these bytes, opened as a test data file of the version.
    void OpenWith(const std::string& bytes, int version, bool write = false)
    {
        WriteFileBytes(path, bytes);
        // The two flags are read and write access, as the write-only open in a later test shows.
        ASSERT_TRUE(file.Open(path, true, write));
        // Set after Open, so the layout used for reading is the version given here, whatever the
        // bytes hold.
        file.Version = static_cast<uint8_t>(version);
    }
    // Reads the whole file back; the result is only complete once the writer has been closed or
    // flushed.
    std::string Bytes() { return ReadFileBytes(path); }

    TempDir dir;
    // Initialised from dir, so dir must stay declared before path.
    std::string path = dir.File("test.dat");
    TestDataFile file;
};

// Every field differs from the default a reader fills in, so a field that a version skips shows
// up. Examples are ModelIndex 0 against -1, DeviceCountPeriod 50 against 100 and a non-empty Name.
// The Cyrillic strings exercise multi-byte text.
StartTestConfig SampleConfig()
{
    StartTestConfig c;
    c.TestTypeId = 8;
    c.ModelIndex = 0;
    c.Configuration = 2;
    c.WorkSpeed = 12.5L;
    c.SavePeriod = 200;
    c.SpeedRangeName = "Диапазон 1";
    c.ForceSensorName = "Датчик 50 кН";
    c.ForceSensorNominal = 50000;
    c.StrainMeasMode = 1;
    c.StrainSensorType = 0;
    c.StrainSensorName = "Экстензометр";
    c.StrainSensorNominal = 10;
    c.Zone = 1;
    c.StartTime = 45000.5;
    c.EndTime = 45000.75;
    c.EndReason = 7;
    c.DeviceCountPeriod = 50;
    c.Name = "Растяжение арматуры";
    c.GrDistValid = true;
    c.GrDist = 80;
    return c;
}

TEST(TestDataFileLayout, SectionsByVersion)
{
    // The sections fit end to end. For version 14 the start block runs from 20 for 380 bytes to
    // 400, and the specimen section runs 400 + 500 = 900. The results then run 900 + 700 = 1600,
    // and the text runs 1600 + 1472 = 3072, the header size.
    struct Row {
        int version;
        int64_t header, specimen, results, text, startSize, specimenSize, resultsSize, textSize;
    };
    // Below version 6 the points start at 1024, so the results end there.
    const Row rows[] = {
        {0, 1024, 200, 700, 1200, 180, 500, 324, 0},      {5, 1024, 200, 700, 1200, 180, 500, 324, 0},
        {6, 3072, 200, 700, 1200, 180, 500, 500, 1872},   {12, 3072, 200, 700, 1200, 180, 500, 500, 1872},
        {13, 3072, 200, 700, 1400, 180, 500, 700, 1672},  {14, 3072, 400, 900, 1600, 380, 500, 700, 1472},
        {18, 3072, 400, 900, 1600, 380, 500, 700, 1472},  {19, 4096, 400, 900, 1600, 380, 500, 700, 2496},
        {21, 4096, 400, 900, 1600, 380, 500, 700, 2496},
    };
    // For version 19 the text section grows to 2496 so that 1600 + 2496 reaches the 4096 header.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.version);
        EXPECT_EQ(TestDataFile::HeaderSize(r.version), r.header);
        EXPECT_EQ(TestDataFile::SpecimenSectionOffset(r.version), r.specimen);
        EXPECT_EQ(TestDataFile::ResultsSectionOffset(r.version), r.results);
        EXPECT_EQ(TestDataFile::TextSectionOffset(r.version), r.text);
        EXPECT_EQ(TestDataFile::StartConfigSectionSize(r.version), r.startSize);
        EXPECT_EQ(TestDataFile::SpecimenSectionSize(r.version), r.specimenSize);
        EXPECT_EQ(TestDataFile::ResultsSectionSize(r.version), r.resultsSize);
        EXPECT_EQ(TestDataFile::TextSectionSize(r.version), r.textSize);
    }
}

TEST(TestDataFileLayout, RequestedVersionsGiveFiveOrTwentyOne)
{
    // Requests 0 to 5 give 5, requests 6 to 21 give 21, and anything above 21 gives -1.
    const std::pair<int, int> cases[] = {{0, 5}, {4, 5}, {5, 5}, {6, 21}, {13, 21}, {21, 21}, {22, -1}, {255, -1}};
    for (auto [requested, written] : cases)
        EXPECT_EQ(TestDataFile::WrittenVersion(requested), written) << requested;
}

TEST_F(TestDataFileFrameTest, StartBlockOfVersion21EndsAt362AndOfVersion5At152)
{
    const StartTestConfig c = SampleConfig();
    // The block starts at 20, so the version 21 block is 342 bytes and the version 5 block is 132.
    // Both fit in their start sections of 380 and 180 bytes.
    for (auto [version, end] : {std::pair(21, 362), std::pair(5, 152)}) {
        SCOPED_TRACE(version);
        // Create truncates, so each iteration starts from an empty file.
        ASSERT_TRUE(file.Create(path));
        file.Version = static_cast<uint8_t>(version);
        ASSERT_TRUE(file.Seek(20));
        ASSERT_TRUE(file.WriteStartConfig(c));
        file.Close();
        const std::string bytes = Bytes();
        ASSERT_EQ(static_cast<int>(bytes.size()), end);
        EXPECT_EQ(HexBytes(bytes.substr(20)), HexBytes(StartBlockBytes(version, c).str()));
    }
}

// Versions 1 to 21 are read from blocks built by the reference writer.
TEST_F(TestDataFileFrameTest, StartBlocksOfEveryVersionReadWithTheirFields)
{
    const StartTestConfig c = SampleConfig();
    for (int v = 1; v <= 21; ++v) {
        SCOPED_TRACE(v);
        file.Close();
        // The trailing "tail" makes a read that runs past the block visible through the Tell check
        // below.
        OpenWith(std::string(20, '\0') + StartBlockBytes(v, c).str() + "tail", v);
        StartTestConfig read;
        ASSERT_TRUE(file.Seek(20));
        ASSERT_TRUE(file.ReadStartConfig(read));
        int64_t end = 0;
        ASSERT_TRUE(file.Tell(end));
        EXPECT_EQ(end, 20 + static_cast<int64_t>(StartBlockBytes(v, c).size()));
        EXPECT_EQ(read.TestTypeId, 8);
        // Fields a version lacks read as defaults. ModelIndex gives -1 below version 2,
        // Configuration -1 below 3, DeviceCountPeriod 100 below 8, an empty Name below 14, and no
        // GrDist below 15.
        EXPECT_EQ(read.ModelIndex, v >= 2 ? 0 : -1);
        EXPECT_EQ(read.Configuration, v >= 3 ? 2 : -1);
        EXPECT_EQ(read.WorkSpeed, 12.5L);
        EXPECT_EQ(read.SavePeriod, 200u);
        EXPECT_EQ(read.SpeedRangeName, c.SpeedRangeName);
        EXPECT_EQ(read.ForceSensorName, c.ForceSensorName);
        EXPECT_EQ(read.ForceSensorNominal, 50000);
        EXPECT_EQ(read.StrainMeasMode, 1);
        EXPECT_EQ(read.StrainSensorType, 0);
        EXPECT_EQ(read.StrainSensorName, c.StrainSensorName);
        EXPECT_EQ(read.StrainSensorNominal, 10);
        EXPECT_EQ(read.Zone, 1);
        EXPECT_EQ(read.StartTime, 45000.5);
        EXPECT_EQ(read.EndTime, 45000.75);
        EXPECT_EQ(read.EndReason, 7);
        EXPECT_EQ(read.DeviceCountPeriod, v >= 8 ? 50u : 100u);
        EXPECT_EQ(read.Name, v >= 14 ? c.Name : "");
        EXPECT_EQ(read.GrDistValid, v >= 15);
        EXPECT_EQ(read.GrDist, v >= 15 ? 80 : 0);
    }
}

// Each selector set to -1, and Configuration set to 255, is stored as the single byte 0xFF and
// must read back as -1.
TEST_F(TestDataFileFrameTest, SelectorByte255ReadsAsNone)
{
    StartTestConfig c = SampleConfig();
    c.ModelIndex = -1;
    c.StrainMeasMode = -1;
    c.StrainSensorType = -1;
    c.Zone = -1;
    c.EndReason = -1;
    c.Configuration = 255;
    const LeBytes block = StartBlockBytes(21, c);
    ASSERT_EQ(block.str()[1], '\xFF');  // written as its low byte
    OpenWith(std::string(20, '\0') + block.str(), 21);
    StartTestConfig read;
    ASSERT_TRUE(file.Seek(20));
    ASSERT_TRUE(file.ReadStartConfig(read));
    EXPECT_EQ(read.ModelIndex, -1);
    EXPECT_EQ(read.StrainMeasMode, -1);
    EXPECT_EQ(read.StrainSensorType, -1);
    EXPECT_EQ(read.Zone, -1);
    EXPECT_EQ(read.EndReason, -1);
    EXPECT_EQ(read.Configuration, -1);  // no configuration, as the series file reads the same byte
}

// A block one byte short must fail as a whole rather than return the fields it could read.
TEST_F(TestDataFileFrameTest, StartBlockCutShortFails)
{
    const std::string block = StartBlockBytes(21, SampleConfig()).str();
    OpenWith(std::string(20, '\0') + block.substr(0, block.size() - 1), 21);
    StartTestConfig read;
    ASSERT_TRUE(file.Seek(20));
    EXPECT_FALSE(file.ReadStartConfig(read));
}

// Series 1 writes the 16-byte old layout: three bytes plus I32, F32, U8 and F32 (3 + 4 + 4 + 1 +
// 4). It has no WorkSpeed and no times.
TEST_F(TestDataFileFrameTest, SeriesStartBlockBySeriesAndDataVersion)
{
    StartTestConfig_2 c;
    c.TestTypeId = 9;
    c.ModelIndex = 1;
    c.Configuration = 2;
    c.WorkSpeed = 5;
    c.SavePeriod = 300;
    c.ForceSensorNominal = 1000;
    c.StrainMeasMode = 0;
    c.StrainSensorNominal = 0;
    c.StartTime = 1.25;
    c.EndTime = 1.5;
    c.DeviceCountPeriod = 20;
    c.Name = "Сжатие";
    c.GrDistValid = true;
    c.GrDist = 30;
    const LeBytes old = LeBytes().U8(9).U8(1).U8(2).I32(300).F32(1000).U8(0).F32(0);
    LeBytes fixed;
    // Thirty-six bytes: 3 one-byte fields, four 4-byte values and two 8-byte times.
    fixed.U8(9).U8(1).U8(2).F32(5).I32(300).F32(1000).U8(0).F32(0).F64(1.25).F64(1.5);
    // Adds 4 + 201 + 1 + 4 bytes to the fixed 36, giving 246; the name takes a 201-byte field.
    const LeBytes full = LeBytes(fixed).I32(20).Str("Сжатие", 201).Bool(true).F32(30);
    struct Case {
        int series, data;
        std::string bytes;
    };
    // Series 7 with data version 5 stops at the fixed part, because the extra fields need data
    // versions 8, 14 and 15.
    const Case cases[] = {{1, 21, old.str()}, {7, 21, full.str()}, {7, 5, fixed.str()}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.series << "/" << k.data);
        file.Close();
        ASSERT_TRUE(file.Create(path));
        file.Version = static_cast<uint8_t>(k.data);
        ASSERT_TRUE(file.WriteStartConfig2(c, k.series));
        EXPECT_EQ(HexBytes(Bytes()), HexBytes(k.bytes));
        StartTestConfig_2 read;
        ASSERT_TRUE(file.Seek(0));
        ASSERT_TRUE(file.ReadStartConfig2(read, k.series));
        EXPECT_EQ(read.TestTypeId, 9);
        EXPECT_EQ(read.SavePeriod, 300u);
        // Defaults follow the same version gates as the plain start block, and they also apply to
        // series 1 whatever the data version.
        EXPECT_EQ(read.DeviceCountPeriod, k.series > 1 && k.data >= 8 ? 20u : 100u);
        EXPECT_EQ(read.WorkSpeed, k.series > 1 ? 5 : 0);
        EXPECT_EQ(read.Name, k.series > 1 && k.data >= 14 ? "Сжатие" : "");
        EXPECT_EQ(read.GrDistValid, k.series > 1 && k.data >= 15);
    }
    EXPECT_EQ(old.size(), 16u);
    EXPECT_EQ(full.size(), 246u);
    EXPECT_EQ(fixed.size(), 36u);
}

// The values are scaled from the tick, so records with different ticks differ in every field.
TestData PointsWithTicks(std::initializer_list<uint32_t> ticks)
{
    TestData data;
    for (uint32_t t : ticks)
        data.AddPoint(TestPoint_2{t, 1.0f * t, 0.5f * t, 0.25f * t});
    return data;
}

TEST_F(TestDataFileFrameTest, PointRecordsFollowTheHeader)
{
    ASSERT_TRUE(file.Create(path));
    file.Version = 21;
    ASSERT_TRUE(file.WriteAllPoints(PointsWithTicks({7, 8})));
    file.Close();
    const std::string bytes = Bytes();
    // Version 21 points begin at 4096; two 16-byte records end at 4128.
    ASSERT_EQ(bytes.size(), 4096u + 32u);
    EXPECT_EQ(HexBytes(bytes.substr(4096)),
              HexBytes(LeBytes().Point(7, 7, 3.5f, 1.75f).Point(8, 8, 4, 2).str()));
}

TEST_F(TestDataFileFrameTest, TrailingPartialRecordIsDroppedAndAnEmptyPointAreaIsNoError)
{
    const std::string header(4096, '\0');
    // Eight trailing bytes are less than one record and are ignored.
    OpenWith(header + LeBytes().Point(1, 10, 1, 0).Point(2, 20, 2, 0).str() + std::string(8, '\x7F'), 21);
    // Data is pre-filled with one point. A count of 2 afterwards shows that ReadPoints replaces
    // the contents rather than appending to them.
    TestData data = PointsWithTicks({99});
    ASSERT_TRUE(file.ReadPoints(data));
    ASSERT_EQ(data.GetPointCount(), 2);
    EXPECT_EQ(data.GetPoints()[1], (TestPoint_2{2, 20, 2, 0}));

    file.Close();
    // A file with only the header reads as zero points and still succeeds.
    OpenWith(header, 21);
    ASSERT_TRUE(file.ReadPoints(data));
    EXPECT_EQ(data.GetPointCount(), 0);

    file.Close();
    // With version 5 the point area starts at 1024, so this single record is found.
    OpenWith(std::string(1024, '\0') + LeBytes().Point(3, 30, 3, 0).str(), 5);  // older files: from 1024
    ASSERT_TRUE(file.ReadPoints(data));
    ASSERT_EQ(data.GetPointCount(), 1);
    EXPECT_EQ(data.GetPoints()[0].Tick, 3u);
}

TEST_F(TestDataFileFrameTest, PointsThatCannotBeReadAreReportedNotTakenForTheEnd)
{
    WriteFileBytes(path, std::string(4096, '\0') + LeBytes().Point(1, 10, 1, 0).str());
    // The record exists but the file is write-only. The failed read must return false, not be
    // taken as an empty point area.
    ASSERT_TRUE(file.Open(path, false, true));  // no read access: the record is there but cannot be read
    file.Version = 21;
    TestData data;
    EXPECT_FALSE(file.ReadPoints(data));
}

TEST_F(TestDataFileFrameTest, DecimatedPointsKeepOnePerRecordPeriod)
{
    struct Case {
        uint32_t savePeriod, deviceCountPeriod;
        std::vector<uint32_t> written;
    };
    // A period of 0 or below only comes from a damaged file: it counts as 100; the step is at least 1.
    const Case cases[] = {{200, 100, {0, 2, 4}}, {100, 100, {0, 1, 2, 3, 4}}, {50, 100, {0, 1, 2, 3, 4}},
                          {200, 0, {0, 2, 4}},   {0, 100, {0, 1, 2, 3, 4}},   {300, static_cast<uint32_t>(-5), {0, 3}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.savePeriod << "/" << k.deviceCountPeriod);
        file.Close();
        // Create leaves Version unset here, and the records start at offset 0.
        ASSERT_TRUE(file.Create(path));
        StartTestConfig config;
        config.SavePeriod = k.savePeriod;
        config.DeviceCountPeriod = k.deviceCountPeriod;
        ASSERT_TRUE(file.WritePointsDecimated(PointsWithTicks({0, 1, 2, 3, 4}), config));
        const std::string bytes = Bytes();
        ASSERT_EQ(bytes.size(), 16 * k.written.size());
        // The first byte of each 16-byte record is the low byte of its tick, which is below 256
        // here.
        for (std::size_t i = 0; i < k.written.size(); ++i)
            EXPECT_EQ(static_cast<uint8_t>(bytes[16 * i]), k.written[i]);
    }
}

TEST_F(TestDataFileFrameTest, ContainsPointComparesTickAndValues)
{
    // The second record differs from the first probe only in Strain, and the second probe differs
    // only in Strain. So a match needs all four fields equal.
    OpenWith(std::string(4096, '\0') + LeBytes().Point(1, 10, 1, 0).Point(2, 20, 2, 0.5f).str(), 21);
    EXPECT_TRUE(file.ContainsPoint(TestPoint_2{2, 20, 2, 0.5f}));
    EXPECT_FALSE(file.ContainsPoint(TestPoint_2{2, 20, 2, 0}));
    EXPECT_FALSE(file.ContainsPoint(TestPoint_2{3, 20, 2, 0.5f}));
}

// More records than one block holds, with values whose bytes differ in every position.
std::vector<TestPoint_2> ManyPoints(int count)
{
    std::vector<TestPoint_2> points;
    for (int i = 0; i < count; ++i)
        points.push_back({static_cast<uint32_t>(i * 7919u + 1), i * 1.25f - 300, i * -0.001f, 1e6f / (i + 1)});
    return points;
}

// The reference layout is a little-endian u32 tick followed by Force, Position and Strain as
// floats, 16 bytes per point, with no header.
std::string RecordBytes(const std::vector<TestPoint_2>& points)
{
    LeBytes bytes;
    for (const TestPoint_2& p : points)
        bytes.U32(p.Tick).F32(p.Force).F32(p.Position).F32(p.Strain);
    return bytes.str();
}

// Blocked writing of 9001 points must produce the same bytes as the reference and as 9001 single
// WritePoint calls.
TEST_F(TestDataFileFrameTest, PointsWrittenInBlocksHaveTheRecordLayoutOfSingleWrites)
{
    const std::vector<TestPoint_2> points = ManyPoints(9001);
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WritePoints(TestPointList(points.begin(), points.end())));
    file.Close();
    const std::string blocks = Bytes();
    EXPECT_EQ(blocks, RecordBytes(points));

    const std::string single = dir.File("single.dat");
    TestDataFile one;
    ASSERT_TRUE(one.Create(single));
    for (const TestPoint_2& p : points)
        ASSERT_TRUE(one.WritePoint(p));
    one.Close();
    EXPECT_EQ(ReadFileBytes(single), blocks);
}

TEST_F(TestDataFileFrameTest, PointsAreReadInBlocksUpToTheLastWholeRecord)
{
    const std::vector<TestPoint_2> points = ManyPoints(9001);
    // The 15 trailing bytes are one short of a record and must not become a point.
    OpenWith(std::string(4096, '\0') + RecordBytes(points) + std::string(15, '\x55'), 21);
    TestData data;
    ASSERT_TRUE(file.ReadPoints(data));
    ASSERT_EQ(data.GetPointCount(), 9001);
    // This compares whole points, so each field must round-trip exactly.
    EXPECT_TRUE(std::equal(points.begin(), points.end(), data.GetPoints().begin()));
    // Found beyond the first block; a point that is not there is looked for to the end.
    EXPECT_TRUE(file.ContainsPoint(points.back()));
    EXPECT_FALSE(file.ContainsPoint(TestPoint_2{2, 1, 1, 1}));
}

// A TestPoint_4 record carries a double tick. The second read at end of file must fail.
TEST_F(TestDataFileFrameTest, InterpolatedPointRecord)
{
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WritePoint4(TestPoint_4{12.25, 1, 2, 3}));
    EXPECT_EQ(HexBytes(Bytes()), HexBytes(LeBytes().Point4(12.25, 1, 2, 3).str()));
    ASSERT_TRUE(file.Seek(0));
    TestPoint_4 read;
    ASSERT_TRUE(file.ReadPoint4(read));
    EXPECT_EQ(read.Tick, 12.25);
    EXPECT_EQ(read.Strain, 3);
    EXPECT_FALSE(file.ReadPoint4(read));
}

}  // namespace
