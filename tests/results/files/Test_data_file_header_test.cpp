/*
 * Checks that TestDataFile writes and reads the header of the data file at each version from 0 to
 * 21. HeaderOf builds the expected image. It puts a signature, a version byte, and the start,
 * specimen, text and result sections from the support builders at offsets that depend on the
 * version. Tests compare written files with this image, read such images back, round-trip every
 * test type, and make sure that foreign, too-new or cut files make ReadHeader return false. The
 * fixture's one TestDataFile is reused inside loops, so each pass closes it before Create or Open.
 */
#include "results/files/Test_data_file.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/records/Test_result.h"
#include "support/Dat_file_samples.h"
#include "support/Dat_section_bytes.h"
#include "support/File_bytes.h"
#include "support/Le_bytes.h"
#include "support/Temp_dir.h"

namespace {

// Offsets of the header sections as the format table gives them.
int HeaderSizeOf(int v) { return v < 6 ? 1024 : v <= 18 ? 3072 : 4096; }
// Specimen section offset: 200 up to version 13, then 400. At version 21 its three selector bytes
// start at 400 + 4 + 4 + 153 + 5 = 566.
int SpecimenOffsetOf(int v) { return v <= 13 ? 200 : 400; }
// Results offset: 700 up to version 13, then 900. At version 21 the 65-byte results section ends
// at 965.
int ResultsOffsetOf(int v) { return v <= 13 ? 700 : 900; }
// Three steps: below 13 gives 1200, exactly 13 gives 1400, 14 and later give 1600. HeaderOf writes
// the text section only above version 5.
int TextOffsetOf(int v) { return v < 13 ? 1200 : v == 13 ? 1400 : 1600; }

constexpr int kHeaderCompressionType = 9;  // calculation kind 9, specimen kind 1

// One record of each kind that WriteHeader takes and ReadHeader fills, so a test can write one
// sample and read into a fresh one.
struct Sample {
    AllSpecimenParams specimen;
    StartTestConfig config;
    TestResult result;
};

// The description holds %0D%0A escapes. HeaderOf expects them on disk as a CR LF pair, and the
// reading test expects them back in escaped form.
Sample CompressionSample()
{
    Sample s;
    StartTestConfig& c = s.config;
    c.TestTypeId = kHeaderCompressionType;
    c.ModelIndex = 1;
    c.Configuration = 2;
    c.WorkSpeed = 5;
    c.SavePeriod = 100;
    c.ForceSensorName = "Датчик";
    c.ForceSensorNominal = 1000;
    c.StrainMeasMode = 0;
    c.Zone = 0;
    c.StartTime = 45123.25;
    c.EndTime = 45123.5;
    c.EndReason = 3;
    c.DeviceCountPeriod = 100;
    c.Name = "Сжатие бетона";
    CommonSpecimenParams& m = s.specimen.Common;
    m.SpecimenNum.Value = 3;
    m.SeriesNum.Value = 12;
    m.Title = "Кубик";
    m.Material = "Бетон";
    m.Operator = "Иванов";
    m.Temperature.Valid = true;
    // Values with several decimals check that reading gives back the text as typed, with a decimal
    // comma ("23,456", "12,3456").
    m.Temperature.Value = 23.456L;
    m.Comment = "Комментарий";
    m.Description = "Строка 1%0D%0AСтрока 2";
    m.Environment = 0;
    m.SpecimenDir = 2;
    m.SpecimenPos = 1;
    m.ProdDate.Valid = true;
    m.ProdDate.Value = 45000;
    m.MachineNum = "М-1";
    m.Client = "Заказчик";
    m.Conclusion = "Годен";
    PlasticCompressionSpecimenStrParams& b = s.specimen.PlasticCompressionParams;
    b.SpecimenShape = 0;
    b.H0.Valid = true;
    b.H0.Value = 100;
    b.RectShape.Thickness.Valid = true;
    b.RectShape.Thickness.Value = 12.3456L;
    b.RectShape.Width.Valid = true;
    b.RectShape.Width.Value = 100;
    // The force 500 of this max point is what the reading test checks after ReadHeader.
    s.result.LastPointIndex = 2;
    s.result.Compression.MaxPointValid = true;
    s.result.Compression.MaxPoint = {2, 500, 1, 0};
    return s;
}

// The header area of the version built field by field.
std::string HeaderOf(int v, const Sample& s)
{
    // Starts all zero, so every byte that no section fills (17 to 19 and the gaps between
    // sections) is expected to be zero. Version 21 gives 4096 bytes, version 5 gives 1024.
    std::string h(static_cast<std::size_t>(HeaderSizeOf(v)), '\0');
    auto put = [&](int at, const std::string& bytes) { h.replace(static_cast<std::size_t>(at), bytes.size(), bytes); };
    put(0, "Kestrovale-KB   ");
    // The version sits alone at byte 16, right after the 16-byte signature.
    h[16] = static_cast<char>(v);
    put(20, StartBlockBytes(v, s.config).str());
    // The specimen section is the common fields, built from the description already turned into CR
    // LF, followed directly by the 16-byte compression block.
    put(SpecimenOffsetOf(v),
        CommonFields(v, s.specimen.Common, "Строка 1\r\nСтрока 2").str()
            + CompressionBlock(s.specimen.PlasticCompressionParams).str());
    // Versions 0 to 5 have no text section, so their image keeps only the other parts.
    if (v > 5)
        put(TextOffsetOf(v), TextFields(v, s.specimen.Common).str());
    put(ResultsOffsetOf(v), CompressionResults(v, s.result).str());
    return h;
}

// Each test gets a fresh temporary directory and one file path in it.
class TestDataFileHeaderTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("01.02.2023_10-00-00.dat");
    TestDataFile file;
};

TEST_F(TestDataFileHeaderTest, HeaderOfVersion21And5ByteForByte)
{
    Sample s = CompressionSample();
    // Pairs of requested and resulting version: 13 becomes 21 and 0 becomes 5, while 21 and 5 stay
    // as they are.
    for (auto [requested, version] : {std::pair(21, 21), std::pair(13, 21), std::pair(5, 5), std::pair(0, 5)}) {
        SCOPED_TRACE(requested);
        s.config.Version = static_cast<uint8_t>(requested);
        // Closing first lets each pass create the file anew after the previous pass.
        file.Close();
        ASSERT_TRUE(file.Create(path));
        ASSERT_TRUE(file.WriteHeader(s.specimen, s.config, s.result));
        EXPECT_EQ(file.Version, version);
        file.Close();
        const std::string expected = HeaderOf(version, s);
        const std::string bytes = ReadFileBytes(path);
        ASSERT_EQ(bytes.size(), expected.size());
        // Compared in 64-byte slices, so a failure reports the offset of the first differing slice
        // instead of one 4096-byte dump.
        for (std::size_t at = 0; at < bytes.size(); at += 64)
            ASSERT_EQ(HexBytes(bytes.substr(at, 64)), HexBytes(expected.substr(at, 64))) << "at " << at;
    }
}

TEST_F(TestDataFileHeaderTest, SectionLengthsOfAWrite)
{
    Sample s = CompressionSample();
    s.config.Version = 21;
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(s.specimen, s.config, s.result));
    // The specimen section is 379 bytes of common fields plus the 16-byte compression block (a
    // shape byte and three optional reals), 395 in all.
    EXPECT_EQ(file.StartConfigLength, 342);
    EXPECT_EQ(file.SpecimenLength, 4 + 4 + 153 + 5 + 1 + 1 + 1 + 9 + 201 + 16);
    // Four 51-byte and seven 201-byte text fields make 1611 bytes. Starting at 1600, they end at
    // 3211, inside the 4096-byte header.
    EXPECT_EQ(file.TextsLength, 51 * 4 + 201 * 7);
    // A 38-byte preamble followed by the 27-byte compression block.
    EXPECT_EQ(file.ResultsLength, 38 + 27);

    // A version above 21 makes WriteHeader fail, and the four lengths must then add up to zero.
    s.config.Version = 22;
    EXPECT_FALSE(file.WriteHeader(s.specimen, s.config, s.result));
    EXPECT_EQ(file.StartConfigLength + file.SpecimenLength + file.TextsLength + file.ResultsLength, 0);
}

TEST_F(TestDataFileHeaderTest, HeadersOfEveryVersionReadAtTheirOffsets)
{
    const Sample s = CompressionSample();
    for (int v = 0; v <= 21; ++v) {
        SCOPED_TRACE(v);
        // One point is appended right after the image, so ReadPoints must find the points after
        // headers of 1024, 3072 and 4096 bytes.
        const std::string point = LeBytes().Point(2, 500, 1, 0).str();
        WriteFileBytes(path, HeaderOf(v, s) + point);
        ASSERT_TRUE(file.Open(path, true, false));
        Sample read;
        ASSERT_TRUE(file.ReadHeader(read.specimen, read.config, read.result));
        EXPECT_EQ(file.Version, v);
        EXPECT_EQ(read.config.Version, v);
        // The name field exists only from version 14, so older files give an empty name.
        EXPECT_EQ(read.config.Name, v >= 14 ? "Сжатие бетона" : "");
        EXPECT_EQ(file.StartConfigLength, static_cast<int>(StartBlockBytes(v, s.config).size()));

        const CommonSpecimenParams& m = read.specimen.Common;
        EXPECT_TRUE(m.SpecimenNum.Valid);
        EXPECT_EQ(m.SeriesNum.Value, 12);
        EXPECT_EQ(m.Operator, "Иванов");
        EXPECT_TRUE(m.Temperature.Valid);  // below version 14 the temperature had no flag
        EXPECT_EQ(m.Temperature.Text, "23,456");
        EXPECT_EQ(m.Comment, "Комментарий");  // the 51-byte field below 19, the text part from 19
        // Selectors a version lacks come back as -1: environment from version 5 up, direction from
        // 9 up, position and production date from 17 up.
        EXPECT_EQ(m.Environment, v > 4 ? 0 : -1);
        EXPECT_EQ(m.SpecimenDir, v > 8 ? 2 : -1);
        EXPECT_EQ(m.SpecimenPos, v > 16 ? 1 : -1);
        EXPECT_EQ(m.ProdDate.Valid, v > 16);
        EXPECT_EQ(m.ProdDate.Text, v > 16 ? "15.03.2023" : "");
        EXPECT_EQ(m.Description, "Строка 1%0D%0AСтрока 2");
        // Machine number and conclusion live in the text section, so they read empty up to version
        // 5.
        EXPECT_EQ(m.MachineNum, v > 5 ? "М-1" : "");
        EXPECT_EQ(m.Conclusion, v > 5 ? "Годен" : "");
        EXPECT_EQ(file.TextsLength, v > 5 ? static_cast<int>(TextFields(v, s.specimen.Common).size()) : 0);
        // The extra 16 is the compression block that follows the common fields.
        EXPECT_EQ(file.SpecimenLength,
                  static_cast<int>(CommonFields(v, s.specimen.Common, "Строка 1\r\nСтрока 2").size() + 16));

        const PlasticCompressionSpecimenStrParams& b = read.specimen.PlasticCompressionParams;
        EXPECT_EQ(b.SpecimenShape, 0);
        EXPECT_EQ(b.RectShape.Thickness.Text, "12,3456");  // as typed, not rounded to a display precision
        EXPECT_EQ(b.H0.Text, "100");

        EXPECT_EQ(read.result.TestType, kHeaderCompressionType);
        EXPECT_TRUE(read.result.Compression.MaxPointValid);
        EXPECT_EQ(read.result.Compression.MaxPoint.Force, 500);
        EXPECT_EQ(file.ResultsLength, static_cast<int>(CompressionResults(v, s.result).size()));

        TestData data;
        ASSERT_TRUE(file.ReadPoints(data));
        ASSERT_EQ(data.GetPointCount(), 1);
        EXPECT_EQ(data.GetPoints()[0].Force, 500);
        file.Close();
    }
}

TEST_F(TestDataFileHeaderTest, ForeignSignatureAndNewerVersionsAreRefused)
{
    const Sample s = CompressionSample();
    std::string other = HeaderOf(21, s);
    // Byte 12 lies inside the 16-byte signature, so this image no longer carries the expected
    // signature.
    other[12] = 'X';
    std::string newer = HeaderOf(21, s);
    newer[16] = 22;
    // The third image is the bare 13-character signature, with no version byte and no sections.
    for (const std::string& bytes : {other, newer, std::string("Kestrovale-KB")}) {
        WriteFileBytes(path, bytes);
        ASSERT_TRUE(file.Open(path, true, false));
        Sample read;
        read.config.TestTypeId = 55;
        EXPECT_FALSE(file.ReadHeader(read.specimen, read.config, read.result));
        file.Close();
    }
}

TEST_F(TestDataFileHeaderTest, DamagedHeadersFailWithoutHarm)
{
    const std::string good = HeaderOf(21, CompressionSample());
    // Cut anywhere in the sections, or with the text section missing.
    for (std::size_t cut : {std::size_t{17}, std::size_t{200}, std::size_t{700}, std::size_t{950}, std::size_t{1700}}) {
        SCOPED_TRACE(cut);
        // Every cut is shorter than the header. 17 keeps only the signature and version. 200 ends
        // in the start block (20 to 362). 700 ends in the specimen section (400 to 795). 950 ends
        // in the results (900 to 965). 1700 ends in the text (from 1600).
        WriteFileBytes(path, good.substr(0, cut));
        ASSERT_TRUE(file.Open(path, true, false));
        Sample read;
        EXPECT_FALSE(file.ReadHeader(read.specimen, read.config, read.result));
        file.Close();
    }
}

TEST_F(TestDataFileHeaderTest, TestTypeWithoutSpecimenSizesHasNoBlock)
{
    Sample s = CompressionSample();
    s.config.TestTypeId = 24;  // compression without specimen sizes
    s.config.Version = 21;
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(s.specimen, s.config, s.result));
    // With test type 24 the specimen section is only the common fields. The description argument
    // does not change their size, so "x" serves here.
    EXPECT_EQ(file.SpecimenLength, static_cast<int>(CommonFields(21, s.specimen.Common, "x").size()));
    // In a series entry the text part follows the common fields directly.
    file.Close();
    ASSERT_TRUE(file.Create(path));
    // WriteSpecimen runs without WriteHeader, so the version is set directly to get the version-21
    // layout.
    file.Version = 21;
    ASSERT_TRUE(file.WriteSpecimen(s.specimen, 24, false));
    EXPECT_EQ(ReadFileBytes(path),
              CommonFields(21, s.specimen.Common, "Строка 1\r\nСтрока 2").str() + TextFields(21, s.specimen.Common).str());
    ASSERT_TRUE(file.Seek(0));
    AllSpecimenParams read;
    ASSERT_TRUE(file.ReadSpecimen(read, 24, false));
    EXPECT_EQ(read.Common.Client, "Заказчик");
}

TEST_F(TestDataFileHeaderTest, TestTypeByteAtTwenty)
{
    const Sample s = CompressionSample();
    WriteFileBytes(path, HeaderOf(21, s));
    ASSERT_TRUE(file.Open(path, true, false));
    StartTestConfig config;
    // Reads only the test type from the start block, which HeaderOf places at byte 20.
    ASSERT_TRUE(file.ReadTestTypeAt(TestDataFile::kStartConfigOffset, config));
    EXPECT_EQ(config.TestTypeId, kHeaderCompressionType);
}

}  // namespace

namespace {

TEST_F(TestDataFileHeaderTest, EveryTestTypeReadsBackWhatItWroteAtVersion21And5)
{
    for (int version : {21, 5}) {
        // Each test type is mapped to a calculation kind by TestTypeToCalcKind, which selects the
        // specimen and result blocks written.
        for (int testType = 0; testType <= 114; ++testType) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", test type " << testType);
            Sample s = CompressionSample();
            s.config.TestTypeId = testType;
            s.config.Version = static_cast<uint8_t>(version);
            s.result.TestType = testType;
            TestData points;
            points.AddPoint({0, 1, 0.5f, 0});
            points.AddPoint({1, 2, 1, 0.25f});
            file.Close();
            ASSERT_TRUE(file.Create(path));
            const int kind = TestTypeToCalcKind(testType);
            if (version == 5 && (kind == 37 || kind == 40)) {
                // The spring blocks do not fit before the points of a version-5 file.
                EXPECT_FALSE(file.WriteHeader(s.specimen, s.config, s.result));
                continue;
            }
            ASSERT_TRUE(file.WriteHeader(s.specimen, s.config, s.result));
            ASSERT_TRUE(file.WriteAllPoints(points));
            file.Close();
            const std::string written = ReadFileBytes(path);

            ASSERT_TRUE(file.Open(path, true, false));
            Sample read;
            ASSERT_TRUE(file.ReadHeader(read.specimen, read.config, read.result));
            TestData readPoints;
            ASSERT_TRUE(file.ReadPoints(readPoints));
            file.Close();
            EXPECT_EQ(read.config.TestTypeId, testType);
            EXPECT_EQ(read.specimen.Common.Title, "Кубик");
            EXPECT_EQ(read.result.TestType, testType);
            ASSERT_EQ(readPoints.GetPointCount(), 2);
            // The second point has fractional force, position and strain, so the comparison covers
            // every field of a point.
            EXPECT_EQ(readPoints.GetPoints()[1], points.GetPoints()[1]);

            // Written again from what was read, the file is the same byte for byte.
            const std::string again = dir.File("again.dat");
            TestDataFile copy;
            ASSERT_TRUE(copy.Create(again));
            ASSERT_TRUE(copy.WriteHeader(read.specimen, read.config, read.result));
            ASSERT_TRUE(copy.WriteAllPoints(readPoints));
            copy.Close();
            EXPECT_TRUE(ReadFileBytes(again) == written);
        }
    }
}

}  // namespace

namespace {

TEST_F(TestDataFileHeaderTest, SpecimenSelectorsWithoutAChoiceComeBackAsNone)
{
    Sample s = CompressionSample();
    // -1 means no choice. It must survive a write and read at version 21.
    s.specimen.Common.Environment = -1;
    s.specimen.Common.SpecimenDir = -1;
    s.specimen.Common.SpecimenPos = -1;
    s.specimen.PlasticCompressionParams.SpecimenShape = -1;
    s.config.Version = 21;
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteHeader(s.specimen, s.config, s.result));
    file.Close();
    const std::string bytes = ReadFileBytes(path);
    // At version 21 the specimen section starts at 400, and the three selectors follow 4 + 4 + 153
    // + 5 bytes of common fields, giving offset 566.
    const std::size_t selectors = 400 + 4 + 4 + 153 + 5;
    EXPECT_EQ(HexBytes(bytes.substr(selectors, 3)), "FF FF FF");  // stored as their low bytes
    ASSERT_TRUE(file.Open(path, true, false));
    Sample read;
    ASSERT_TRUE(file.ReadHeader(read.specimen, read.config, read.result));
    EXPECT_EQ(read.specimen.Common.Environment, -1);
    EXPECT_EQ(read.specimen.Common.SpecimenDir, -1);
    EXPECT_EQ(read.specimen.Common.SpecimenPos, -1);
    EXPECT_EQ(read.specimen.PlasticCompressionParams.SpecimenShape, -1);

    // The scheme and fastener choices of the kinds that have them alike.
    AllSpecimenParams specimen;
    specimen.NailWithdrawalGost10637Params.Fastener = -1;
    specimen.PlasticShearParams.TestScheme = -1;
    // The two test types write the kinds with the fastener and scheme choices. "back" starts from
    // other values, so -1 after ReadSpecimen comes from the read.
    for (int testType : {77, 5}) {
        file.Close();
        ASSERT_TRUE(file.Create(path));
        file.Version = 21;
        ASSERT_TRUE(file.WriteSpecimen(specimen, testType, false));
        ASSERT_TRUE(file.Seek(0));
        AllSpecimenParams back;
        back.NailWithdrawalGost10637Params.Fastener = 0;
        back.PlasticShearParams.TestScheme = 2;
        ASSERT_TRUE(file.ReadSpecimen(back, testType, false));
        EXPECT_EQ(back.NailWithdrawalGost10637Params.Fastener, -1);
        EXPECT_EQ(back.PlasticShearParams.TestScheme, -1);
    }
}

TEST_F(TestDataFileHeaderTest, ShearSpecimenStoresOnlyTheChosenVariant)
{
    AllSpecimenParams specimen;
    auto& shear = specimen.PlasticShearParams;
    // Scheme 3 selects variant B. The width set on A must not be written.
    shear.TestScheme = 3;
    shear.A.Width.Valid = true;
    shear.A.Width.Value = 9;
    shear.B.WidthBetweenNotches.Valid = true;
    shear.B.WidthBetweenNotches.Value = 7.5L;
    ASSERT_TRUE(file.Create(path));
    file.Version = 21;
    ASSERT_TRUE(file.WriteSpecimen(specimen, 5, false));
    file.Close();
    LeBytes block;
    // Expected block: the scheme byte, then the five optional reals of the chosen variant, of
    // which only the third, 7.5, is flagged.
    block.U8(3).OptF32(false, 0).OptF32(false, 0).OptF32(true, 7.5f).OptF32(false, 0).OptF32(false, 0);
    const std::string bytes = ReadFileBytes(path);
    // A series entry has no header, so the common fields start at 0 and span 379 bytes before the
    // shear block.
    const std::size_t common = 4 + 4 + 153 + 5 + 3 + 9 + 201;
    EXPECT_EQ(HexBytes(bytes.substr(common, block.size())), HexBytes(block.str()));
    ASSERT_TRUE(file.Open(path, true, false));
    file.Version = 21;
    AllSpecimenParams read;
    ASSERT_TRUE(file.ReadSpecimen(read, 5, false));
    EXPECT_EQ(read.PlasticShearParams.TestScheme, 3);
    EXPECT_EQ(read.PlasticShearParams.B.WidthBetweenNotches.Text, "7,5");
    EXPECT_FALSE(read.PlasticShearParams.A.Width.Valid);
}

}  // namespace
