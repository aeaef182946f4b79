/*
 * Tests the series results file: a header area, then one entry per test. The header area is the
 * signature "ser ", a version byte and fields that depend on the version, filled with zeros to 300
 * bytes for versions up to 2 and to 3072 otherwise. HeaderBytes and EntryBytes build the expected
 * bytes field by field with LeBytes, without the code under test. The tests compare what
 * SeriesResultsFile and the create, append and rewrite functions write against those bytes, and
 * read the bytes back through ReadSeriesFile or the call order Open, ReadHeader, SeekToEntries,
 * ReadEntry. Failure cases check that the old file stays byte for byte and that no second file is
 * left in the folder.
 */
#include "results/files/Series_results_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Cp1251.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Series_results_file_header.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"
#include "support/Dat_section_bytes.h"
#include "support/File_bytes.h"
#include "support/File_size_limit.h"
#include "support/Le_bytes.h"
#include "support/Temp_dir.h"

namespace {

constexpr int kCompressionType = 9;  // calculation kind 9, specimen kind 1

// A compression test as a series entry, from a data file of version d.
TestResult_2 SeriesEntry(const std::string& fileName, int d = 21, int specimenNum = 3)
{
    // Every field that EntryBytes writes is set to a value other than its default, and the texts
    // are Cyrillic, so that a dropped field or a wrong code page changes the bytes.
    TestResult_2 e;
    e.Version = static_cast<uint8_t>(d);
    e.FileName = fileName;
    StartTestConfig_2& c = e.StartConfig;
    c.TestTypeId = kCompressionType;
    c.ModelIndex = 1;
    c.Configuration = 2;
    c.WorkSpeed = 5;
    c.SavePeriod = 100;
    c.DeviceCountPeriod = 50;
    c.ForceSensorNominal = 1000;
    c.StrainMeasMode = 0;
    c.StrainSensorNominal = 0;
    c.StartTime = 45123.25;
    c.EndTime = 45123.5;
    c.Name = "Сжатие бетона";
    c.GrDistValid = true;
    c.GrDist = 80;
    CommonSpecimenParams& m = e.SpecimenParams.Common;
    m.SpecimenNum = {true, "", specimenNum};
    m.SeriesNum = {true, "", 12};
    m.Title = "Кубик";
    m.Operator = "Иванов";
    m.Temperature = {true, "", 23.5L};
    m.Comment = "Комментарий";
    // The description keeps its line break as %0D%0A. EntryBytes hands CommonFields the same text
    // with a real CR LF, so the file is expected to hold that form.
    m.Description = "Строка 1%0D%0AСтрока 2";
    m.Environment = 0;
    m.SpecimenDir = 2;
    m.SpecimenPos = 1;
    m.ProdDate = {true, "", 45000};
    m.MachineNum = "М-1";
    m.Conclusion = "Годен";
    PlasticCompressionSpecimenStrParams& b = e.SpecimenParams.PlasticCompressionParams;
    b.SpecimenShape = 0;
    b.H0 = {true, "", 100};
    b.RectShape.Thickness = {true, "", 12.5L};
    b.RectShape.Width = {true, "", 100};
    e.Result.TestType = kCompressionType;
    e.Result.LastPointIndex = 2;
    e.Result.Compression.MaxPointValid = true;
    e.Result.Compression.MaxPoint = {2, 500, 1, 0};
    return e;
}

// The start block of an entry, series version s, data-file version d.
LeBytes StartBlock2(int s, int d, const StartTestConfig_2& c)
{
    // The first three bytes are test type, model and configuration. Series versions 0 and 1 then
    // take the short block: 3 + 4 + 4 + 1 + 4 = 16 bytes.
    LeBytes b;
    b.U8(c.TestTypeId).U8(c.ModelIndex).U8(c.Configuration);
    if (s <= 1)
        return b.I32(c.SavePeriod).F32(static_cast<float>(c.ForceSensorNominal)).U8(c.StrainMeasMode).F32(0);
    // From series version 2: 3 + 4 + 4 + 4 + 1 + 4 + 8 + 8 = 36 bytes. Data-file versions above 7
    // add 4, above 13 add 201 and above 14 add 5, which gives 246 at version 21.
    b.F32(static_cast<float>(c.WorkSpeed)).I32(c.SavePeriod).F32(static_cast<float>(c.ForceSensorNominal));
    b.U8(c.StrainMeasMode).F32(0).F64(c.StartTime).F64(c.EndTime);
    if (d > 7)
        b.I32(c.DeviceCountPeriod);
    if (d > 13)
        b.Str(c.Name, 201);
    if (d > 14)
        b.Bool(c.GrDistValid).F32(static_cast<float>(c.GrDist));
    return b;
}

// A whole entry as the series file holds it.
std::string EntryBytes(int s, const TestResult_2& e)
{
    // An entry starts with its data-file version, then the file name's length in Windows-1251
    // bytes and the name itself. "C:\Данные\t1.dat" is 16 bytes there, while its UTF-8 form is
    // longer because each Cyrillic letter takes two bytes.
    const int d = e.Version;
    const std::string name = Utf8ToCp1251(e.FileName);
    LeBytes b;
    b.U8(d).U16(static_cast<uint32_t>(name.size())).Raw(name).Bool(e.Excluded);
    b.Raw(StartBlock2(s, d, e.StartConfig).str());
    b.Raw(CommonFields(d, e.SpecimenParams.Common, "Строка 1\r\nСтрока 2").str());
    b.Raw(CompressionBlock(e.SpecimenParams.PlasticCompressionParams).str());
    // The text fields exist only for data-file versions above 5.
    if (d > 5)
        b.Raw(TextFields(d, e.SpecimenParams.Common).str());
    return b.Raw(CompressionResults(d, e.Result).str()).str();
}

const char* const kLongComment = "Комментарий серии, который длиннее пятидесяти знаков поля";  // 58 characters

SeriesParameters SeriesParams()
{
    // The optional numbers carry their text as well as their value. The reading test expects that
    // text back only from versions that store the field.
    SeriesParameters p;
    p.SeriesNum = 12;
    p.Configuration = 2;
    p.TestTypeId = kCompressionType;
    p.ModelIndex = 1;
    p.Name = "Сжатие бетона";
    p.Operator = "Петров";
    p.Date = 45000.5;
    p.ProductName = "Плёнка";
    p.Material = "ПЭ";
    p.Temperature = {true, "20,5", 20.5L};
    p.WorkSpeed = {true, "50", 50};
    p.GrDist = {true, "80", 80};
    p.Comment = kLongComment;
    p.Environment = 1;
    p.MachineNum = "M1";
    p.SpecimenMark = "S";
    p.MaterialMark = "MM";
    p.EnvDescr = "E";
    p.Client = "C";
    p.OrderNum = "O";
    p.SpecimenTypeDescr = "T";
    p.TestName = "N";
    p.NormDoc = "ГОСТ";
    p.Conclusion = "ok";
    p.SpecimenDir = 2;
    p.SpecimenPos = 1;
    p.ProdDate = {true, "01.02.2023", 44958};
    return p;
}

// The header area of version v, field by field from the format table.
std::string HeaderBytes(int v, const SeriesParameters& p)
{
    // Fields join the body by version: the product block from 3, the test name from 4, the grip
    // distance from 5, and the position and production date from 6. Version 7 widens the comment
    // from 51 to 201 bytes.
    LeBytes b;
    b.Raw("ser ").U8(v).I32(p.SeriesNum).U8(p.Configuration).U8(p.TestTypeId).U8(p.ModelIndex);
    b.Str(p.Operator, 51).F64(p.Date);
    if (v > 2) {
        b.Str(p.ProductName, 51).Str(p.Material, 51);
        b.OptF32(p.Temperature.Valid, static_cast<float>(p.Temperature.Value));
        b.OptF32(p.WorkSpeed.Valid, static_cast<float>(p.WorkSpeed.Value));
        b.Str(p.Comment, v > 6 ? 201 : 51).U8(p.Environment);
        b.Str(p.MachineNum, 51).Str(p.SpecimenMark, 51).Str(p.MaterialMark, 51);
        b.Str(p.EnvDescr, 201).Str(p.Client, 201).Str(p.OrderNum, 51);
        b.Str(p.SpecimenTypeDescr, 201).Str(p.TestName, 201).Str(p.NormDoc, 201).Str(p.Conclusion, 201);
        b.U8(p.SpecimenDir);
    }
    if (v > 3)
        b.Str(p.Name, 201);
    if (v > 4)
        b.OptF32(p.GrDist.Valid, static_cast<float>(p.GrDist.Value));
    if (v > 5)
        b.U8(p.SpecimenPos).Bool(p.ProdDate.Valid).F64(p.ProdDate.Value);
    // Zeros pad the body up to the fixed area, 300 or 3072 bytes.
    const std::size_t size = v <= 2 ? 300 : 3072;
    return b.Zeros(static_cast<int>(size - b.size())).str();
}

// Equal bytes, or where they first differ.
testing::AssertionResult SameBytes(const std::string& got, const std::string& want)
{
    // When one string is a prefix of the other, the first difference is reported at the shorter
    // string's size.
    if (got == want)
        return testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    return testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size() << ", first difference at "
                                       << at;
}

// The first n characters of a text as a fixed-width field keeps them (in Windows-1251).
std::string FirstChars(const std::string& utf8, std::size_t n)
{
    // The text is cut in Windows-1251, where each character is one byte. Cutting UTF-8 bytes could
    // split a Cyrillic letter.
    return Cp1251ToUtf8(Utf8ToCp1251(utf8).substr(0, n));
}

class SeriesResultsFileTest : public ::testing::Test {
protected:
    // The list of the given entries.
    static TestResultList ListOf(const std::vector<TestResult_2>& entries)
    {
        // Entries keep the order given, so list indexes match the vector.
        TestResultList list;
        for (const TestResult_2& e : entries)
            list.Add(e);
        return list;
    }
    std::vector<std::string> FilesInFolder() const
    {
        // A result of one name means no temporary or backup file is left beside the series.
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(item.path().filename().string());
        return names;
    }

    TempDir dir;
    // A name with Cyrillic letters and a space checks that paths pass through unchanged.
    std::string path = dir.File("серия 12. Сжатие.ser");
    // The three entries differ in file name and specimen number (3, 4, 5), so each one read back
    // can be told apart.
    const TestResult_2 first = SeriesEntry("C:\\Данные\\t1.dat");
    const TestResult_2 second = SeriesEntry("C:\\Данные\\t2.dat", 21, 4);
    const TestResult_2 third = SeriesEntry("C:\\Данные\\t3.dat", 21, 5);
};

}  // namespace

TEST_F(SeriesResultsFileTest, HeaderOfVersion7ByteForByte)
{
    const std::string golden = HeaderBytes(7, SeriesParams());
    // The body of version 7 takes 2007 bytes; zero bytes fill the area up to 3072.
    ASSERT_EQ(golden.size(), 3072u);
    // 5 bytes of signature and version plus a 2007-byte body: the last byte that is not zero sits
    // at offset 2011.
    EXPECT_EQ(golden.find_last_not_of('\0'), 5u + 2007u - 1u);

    SeriesResultsFile file;
    ASSERT_TRUE(file.Create(path));
    SeriesResultsFileHeader header;
    header.Version = 7;
    header.Params = SeriesParams();
    ASSERT_TRUE(file.WriteHeader(header));
    int64_t position = 0;
    ASSERT_TRUE(file.Tell(position));
    // After WriteHeader the position stands at the end of the body, yet the closed file still
    // holds the whole 3072-byte area.
    EXPECT_EQ(position, 5 + 2007);
    file.Close();
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), golden));
}

TEST_F(SeriesResultsFileTest, HeaderOfEveryVersionByteForByte)
{
    for (int v = 0; v <= 7; ++v) {
        SCOPED_TRACE(v);
        SeriesResultsFile file;
        ASSERT_TRUE(file.Create(path));
        SeriesResultsFileHeader header;
        header.Version = static_cast<uint8_t>(v);
        header.Params = SeriesParams();
        ASSERT_TRUE(file.WriteHeader(header));
        // HeaderSize follows the same rule as HeaderBytes: 300 up to version 2, 3072 above.
        EXPECT_EQ(file.HeaderSize(), v <= 2 ? 300 : 3072);
        file.Close();
        EXPECT_TRUE(SameBytes(ReadFileBytes(path), HeaderBytes(v, SeriesParams())));
    }
}

TEST_F(SeriesResultsFileTest, VersionEightIsRefusedByWriteAndRead)
{
    WriteFileBytes(path, "keep");
    SeriesResultsFile file;
    ASSERT_TRUE(file.Open(path, true, true));
    SeriesResultsFileHeader header;
    header.Version = 8;
    // The refused write of version 8 must leave the existing bytes as they were.
    EXPECT_FALSE(file.WriteHeader(header));
    file.Close();
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), "keep"));

    // Four damaged headers: version byte 8 at offset 4, a changed signature letter, a body cut to
    // 1000 bytes, and a file of three bytes. ReadHeader refuses each one.
    std::string eight = HeaderBytes(7, SeriesParams());
    eight[4] = 8;
    std::string foreign = HeaderBytes(7, SeriesParams());
    foreign[0] = 'S';
    const std::string shortBody = HeaderBytes(7, SeriesParams()).substr(0, 5 + 1000);
    for (const std::string& bytes : {eight, foreign, shortBody, std::string("ser")}) {
        WriteFileBytes(path, bytes);
        ASSERT_TRUE(file.Open(path, true, false));
        header.Version = 3;
        EXPECT_FALSE(file.ReadHeader(header));
        file.Close();
    }
}

TEST_F(SeriesResultsFileTest, EveryVersionOpensFromHandBuiltBytes)
{
    for (int v = 0; v <= 7; ++v) {
        SCOPED_TRACE(v);
        // The series version also sets the entries' start block, so header and entries are built
        // with the same v.
        WriteFileBytes(path, HeaderBytes(v, SeriesParams()) + EntryBytes(v, first) + EntryBytes(v, second));
        SeriesResultsFileHeader header;
        TestResultList list;
        const SeriesFileReport report = ReadSeriesFile(path, header, list);
        ASSERT_TRUE(report.Ok()) << report.Message();
        EXPECT_EQ(header.Version, v);
        const SeriesParameters& p = header.Params;
        EXPECT_EQ(p.SeriesNum, 12);
        EXPECT_EQ(p.TestTypeId, kCompressionType);
        EXPECT_EQ(p.Operator, "Петров");
        EXPECT_EQ(p.Date, 45000.5);
        // A field that a version does not store reads as empty text, and a choice as -1.
        EXPECT_EQ(p.ProductName, v > 2 ? "Плёнка" : "");
        EXPECT_EQ(p.Temperature.Text, v > 2 ? "20,5" : "");
        EXPECT_EQ(p.Comment, v > 6 ? kLongComment : v > 2 ? FirstChars(kLongComment, 50) : "");
        EXPECT_EQ(p.Environment, v > 2 ? 1 : -1);
        EXPECT_EQ(p.SpecimenMark, v > 2 ? "S" : "");
        EXPECT_EQ(p.NormDoc, v > 2 ? "ГОСТ" : "");
        EXPECT_EQ(p.SpecimenDir, v > 2 ? 2 : -1);
        EXPECT_EQ(p.Name, v > 3 ? "Сжатие бетона" : "");
        EXPECT_EQ(p.GrDist.Text, v > 4 ? "80" : "");
        EXPECT_EQ(p.SpecimenPos, v > 5 ? 1 : -1);
        EXPECT_EQ(p.ProdDate.Text, v > 5 ? "01.02.2023" : "");

        ASSERT_EQ(list.GetCount(), 2);
        const TestResult_2& e = *list.Get(1);
        EXPECT_EQ(e.FileName, "C:\\Данные\\t2.dat");
        EXPECT_EQ(e.Version, 21);
        EXPECT_EQ(e.StartConfig.TestTypeId, kCompressionType);
        EXPECT_EQ(e.StartConfig.SavePeriod, 100u);
        // The short start block of versions 0 and 1 has no times or test name, so they read as
        // zero and empty.
        EXPECT_EQ(e.StartConfig.StartTime, v > 1 ? 45123.25 : 0);  // not in the oldest start block
        EXPECT_EQ(e.StartConfig.Name, v > 1 ? "Сжатие бетона" : "");
        EXPECT_EQ(e.GetSpecimenNum(), 4);
        EXPECT_EQ(e.SpecimenParams.Common.Conclusion, "Годен");
        EXPECT_EQ(e.SpecimenParams.PlasticCompressionParams.RectShape.Thickness.Value, 12.5L);
        EXPECT_EQ(e.Result.Compression.MaxPoint.Force, 500);
    }
}

TEST_F(SeriesResultsFileTest, OutOfListChoicesReadAsNone)
{
    // Values past the end of each list of choices are stored as they stand, and ReadHeader turns
    // each of them into -1.
    SeriesParameters p = SeriesParams();
    p.Environment = 7;
    p.SpecimenDir = 4;
    p.SpecimenPos = 3;
    WriteFileBytes(path, HeaderBytes(7, p));
    SeriesResultsFile file;
    ASSERT_TRUE(file.Open(path, true, false));
    SeriesResultsFileHeader header;
    ASSERT_TRUE(file.ReadHeader(header));
    EXPECT_EQ(header.Params.Environment, -1);
    EXPECT_EQ(header.Params.SpecimenDir, -1);
    EXPECT_EQ(header.Params.SpecimenPos, -1);
}

TEST_F(SeriesResultsFileTest, AChoiceByte255ReadsAsNone)
{
    // A series saved before its first test: configuration, test type and model index -1, each
    // stored in one byte. The other bytes read as they stand.
    for (const int code : {0xFF, 0x09, 0xFE}) {
        std::string bytes(3072, '\0');
        // Bytes 0 to 11: "ser ", version 7, series number 3 as a little-endian 32-bit value, then
        // the same code in the configuration, test type and model bytes. The rest stays zero.
        bytes.replace(0, 12, std::string("ser \x07\x03\x00\x00\x00", 9) + std::string(3, static_cast<char>(code)));
        WriteFileBytes(path, bytes);
        SeriesResultsFile file;
        ASSERT_TRUE(file.Open(path, true, false));
        SeriesResultsFileHeader header;
        ASSERT_TRUE(file.ReadHeader(header));
        // Only 255 stands for none. 9 and 254 read as their own values.
        const int expected = code == 0xFF ? -1 : code;
        EXPECT_EQ(header.Params.SeriesNum, 3);
        EXPECT_EQ(header.Params.Configuration, expected) << code;
        EXPECT_EQ(header.Params.TestTypeId, expected) << code;
        EXPECT_EQ(header.Params.ModelIndex, expected) << code;
    }
}

TEST_F(SeriesResultsFileTest, EntriesKeepTheLayoutOfTheirDataFileVersion)
{
    // Series version 7 with data-file versions 21 and 13, version 5 with 5, version 1 with 3.
    const std::pair<int, int> layouts[] = {{7, 21}, {7, 13}, {5, 5}, {1, 3}};
    for (const auto& [s, d] : layouts) {
        SCOPED_TRACE(testing::Message() << "series " << s << ", data " << d);
        const TestResult_2 e = SeriesEntry("C:\\t.dat", d);
        SeriesResultsFileHeader header;
        header.Version = static_cast<uint8_t>(s);
        SeriesResultsFile file;
        ASSERT_TRUE(file.Create(path));
        ASSERT_TRUE(file.WriteHeader(header));
        ASSERT_TRUE(file.WriteEntry(e, true));
        file.Close();
        const std::string bytes = ReadFileBytes(path);
        const std::size_t headerSize = s <= 2 ? 300 : 3072;
        // Everything after the header area must equal the hand-built entry of that layout.
        EXPECT_TRUE(SameBytes(bytes.substr(headerSize), EntryBytes(s, e)));

        ASSERT_TRUE(file.Open(path, true, false));
        ASSERT_TRUE(file.ReadHeader(header));
        ASSERT_TRUE(file.SeekToEntries());
        TestResult_2 read;
        ASSERT_TRUE(file.ReadEntry(read));
        EXPECT_EQ(read.Version, d);
        EXPECT_EQ(read.SpecimenParams.Common.Comment, "Комментарий");
        // The device count period is stored only from series version 2 with data-file versions
        // above 7, where it reads back as 50. Otherwise the reader gives 100, the same number as
        // the save period here.
        EXPECT_EQ(read.StartConfig.DeviceCountPeriod, s > 1 && d > 7 ? 50u : 100u);
        file.Close();
    }
    // The start block alone: 16 bytes at series version 1, 246 at 7 with data version 21, 36 with 5.
    EXPECT_EQ(StartBlock2(1, 21, first.StartConfig).size(), 16u);
    EXPECT_EQ(StartBlock2(7, 21, first.StartConfig).size(), 246u);
    EXPECT_EQ(StartBlock2(7, 5, first.StartConfig).size(), 36u);
}

TEST_F(SeriesResultsFileTest, CreateAppendAndRead)
{
    TestResultList one = ListOf({first});
    // CreateSeriesFile writes a version 7 header, and the append puts its entry right after the
    // first one.
    ASSERT_TRUE(CreateSeriesFile(path, SeriesParams(), one).Ok());
    TestResultList more = ListOf({second});
    ASSERT_TRUE(AppendToSeriesFile(path, more).Ok());
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), HeaderBytes(7, SeriesParams()) + EntryBytes(7, first) + EntryBytes(7, second)));
    EXPECT_EQ(FilesInFolder().size(), 1u);

    // Creating over an existing file replaces it whole.
    TestResultList other = ListOf({third});
    // The file created second holds only the third entry. Nothing of the longer first file
    // remains.
    ASSERT_TRUE(CreateSeriesFile(path, SeriesParams(), other).Ok());
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), HeaderBytes(7, SeriesParams()) + EntryBytes(7, third)));
}

TEST_F(SeriesResultsFileTest, AppendToAnOlderSeriesUsesItsLayout)
{
    // An appended entry takes the layout of the file's version 5, not that of a new file.
    const std::string old = HeaderBytes(5, SeriesParams()) + EntryBytes(5, first);
    WriteFileBytes(path, old);
    TestResultList more = ListOf({second});
    ASSERT_TRUE(AppendToSeriesFile(path, more).Ok());
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), old + EntryBytes(5, second)));
}

TEST_F(SeriesResultsFileTest, AppendBehindAHeaderAreaCutShortLandsAtTheEntries)
{
    // The header body is whole, the zero fill after it is missing.
    for (int v : {2, 7}) {
        SCOPED_TRACE(v);
        const std::string header = HeaderBytes(v, SeriesParams());
        // The cut removes the trailing zero fill, and also any zero bytes at the end of the last
        // field. The append must restore the full area so that the entry starts at offset 300 or
        // 3072.
        WriteFileBytes(path, header.substr(0, header.find_last_not_of('\0') + 1));
        TestResultList more = ListOf({second});
        ASSERT_TRUE(AppendToSeriesFile(path, more).Ok());
        EXPECT_TRUE(SameBytes(ReadFileBytes(path), header + EntryBytes(v, second)));
        SeriesResultsFileHeader read;
        TestResultList list;
        ASSERT_TRUE(ReadSeriesFile(path, read, list).Ok());
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.Get(0)->FileName, second.FileName);
    }
}

TEST_F(SeriesResultsFileTest, RewriteWithFewerEntriesLeavesNoTrace)
{
    SeriesParameters p = SeriesParams();
    // The stored 7 would read back as -1. Expecting the hand-built header unchanged shows that the
    // rewrite copies the header bytes rather than the values read.
    p.Environment = 7;  // a byte the reader would correct: the rewrite keeps the header as it was
    const std::string header = HeaderBytes(7, p);
    WriteFileBytes(path, header + EntryBytes(7, first) + EntryBytes(7, second) + EntryBytes(7, third));
    SeriesResultsFileHeader read;
    TestResultList list;
    ASSERT_TRUE(ReadSeriesFile(path, read, list).Ok());
    // Deleting index 0 leaves second and third. Index 1 is then third, so only second remains.
    ASSERT_TRUE(list.Delete(0));
    ASSERT_TRUE(list.Delete(1));
    ASSERT_TRUE(RewriteSeriesFile(path, list, false).Ok());
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), header + EntryBytes(7, second)));
    EXPECT_EQ(FilesInFolder().size(), 1u);
}

TEST_F(SeriesResultsFileTest, FailedRewriteKeepsTheOldFile)
{
    const std::string old = HeaderBytes(7, SeriesParams()) + EntryBytes(7, first) + EntryBytes(7, second);
    WriteFileBytes(path, old);
    // The rewrite stops at the entry of version 22 and must leave the old file whole, without a
    // leftover file, and report a Write problem with its notice.
    TestResult_2 unknown = SeriesEntry("C:\\t9.dat", 22);  // a data-file version no reader knows
    TestResultList list = ListOf({first, unknown});
    const SeriesFileReport report = RewriteSeriesFile(path, list, false);
    EXPECT_EQ(report.Problem, SeriesFileReport::Error::Write);
    EXPECT_NE(report.Message().find("Файл серии не изменен"), std::string::npos);
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), old));
    EXPECT_EQ(FilesInFolder().size(), 1u);

    // A failed append leaves the file as it was.
    ASSERT_EQ(AppendToSeriesFile(path, list).Problem, SeriesFileReport::Error::Write);
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), old));
}

TEST_F(SeriesResultsFileTest, AppendToAReadOnlyFileIsRefused)
{
    // The superuser can write to a 0444 file, so the refusal could not be checked.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    const std::string old = HeaderBytes(7, SeriesParams()) + EntryBytes(7, first);
    WriteFileBytes(path, old);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    TestResultList more = ListOf({second});
    const SeriesFileReport report = AppendToSeriesFile(path, more);
    EXPECT_EQ(report.Problem, SeriesFileReport::Error::Open);
    // The message quotes the path and is split by CR LF.
    EXPECT_EQ(report.Message(), "Ошибка при открытии файла серии испытаний\r\n\"" + path + "\".");
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), old));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The permissions remain as they were, so the append did not change them to get in.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(FilesInFolder().size(), 1u);
}

TEST_F(SeriesResultsFileTest, AppendFailingPartWayLeavesTheOldFile)
{
    const std::string old = HeaderBytes(7, SeriesParams()) + EntryBytes(7, first);
    const std::string grown = old + EntryBytes(7, second);
    WriteFileBytes(path, old);
    // Fields are a few bytes long: a stride of 7 fails inside each of them, then the whole write passes.
    std::vector<rlim_t> failures;
    // Failure points go every 7 bytes from 0 to the grown size. The grown size itself comes last,
    // and there the whole append fits.
    for (rlim_t at = 0; at < grown.size(); at += 7)
        failures.push_back(at);
    failures.push_back(grown.size());
    for (const rlim_t failAt : failures) {
        TestResultList more = ListOf({second});
        SeriesFileReport report;
        {
            // The limit holds only inside this scope, around the append, so the checks below run
            // without it.
            const FileSizeLimit limit(failAt);
            report = AppendToSeriesFile(path, more);
        }
        ASSERT_EQ(report.Ok(), failAt == grown.size()) << "failing at " << failAt;
        // At any failure point the file is the old one exactly. At the last point it is the old
        // one plus the second entry.
        ASSERT_TRUE(SameBytes(ReadFileBytes(path), report.Ok() ? grown : old)) << "failing at " << failAt;
        ASSERT_EQ(FilesInFolder().size(), 1u) << "failing at " << failAt;
    }
    SeriesResultsFileHeader header;
    TestResultList list;
    ASSERT_TRUE(ReadSeriesFile(path, header, list).Ok());
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(SeriesResultsFileTest, DamagedEntryEndsTheListAndIsReported)
{
    // The first byte of an entry is its data-file version. 0x16 makes it 22, which no reader
    // knows.
    const std::string unknownBytes = EntryBytes(7, SeriesEntry("C:\\t9.dat", 21)).replace(0, 1, 1, '\x16');  // D = 22
    const std::string head = HeaderBytes(7, SeriesParams()) + EntryBytes(7, first);
    // An entry of an unknown data-file version, and a file cut inside its second entry.
    const std::string cut = EntryBytes(7, second).substr(0, 300);
    for (const std::string& damaged : {unknownBytes + EntryBytes(7, third), cut}) {
        const std::string bytes = head + damaged;
        WriteFileBytes(path, bytes);
        SeriesResultsFileHeader header;
        TestResultList list;
        const SeriesFileReport report = ReadSeriesFile(path, header, list);
        EXPECT_EQ(report.Problem, SeriesFileReport::Error::DamagedEntry);
        // Entries are counted from 1. The damage is in entry 2, and only entry 1 stays in the
        // list.
        EXPECT_EQ(report.DamagedEntry, 2);
        EXPECT_NE(report.Message().find("№ 2"), std::string::npos);
        EXPECT_NE(report.Message().find(path), std::string::npos);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.Get(0)->FileName, first.FileName);

        // Neither an append nor a rewrite touches the file without the operator's consent.
        TestResultList more = ListOf({second});
        // With false, append and rewrite both refuse while the file is damaged. With true the
        // rewrite keeps the header and the whole entries, which is head.
        EXPECT_EQ(AppendToSeriesFile(path, more).Problem, SeriesFileReport::Error::DamagedEntry);
        EXPECT_EQ(RewriteSeriesFile(path, list, false).Problem, SeriesFileReport::Error::DamagedEntry);
        EXPECT_TRUE(SameBytes(ReadFileBytes(path), bytes));
        ASSERT_TRUE(RewriteSeriesFile(path, list, true).Ok());
        EXPECT_TRUE(SameBytes(ReadFileBytes(path), head));
    }
}

// A series far longer than the bytes read at once: every entry comes out whole, whichever edges
// of those reads it straddles, and a cut or an unknown data-file version far into the file ends the
// list at the entry it falls in, as in a short file; a cut between entries leaves a whole series.
TEST_F(SeriesResultsFileTest, ALongSeriesReadsWholeAndADamageFarInEndsItAtItsEntry)
{
    // 150 entries go past 3 x 65536 bytes, so cuts can fall either side of several multiples of
    // 65536.
    constexpr int kEntries = 150;
    std::string bytes = HeaderBytes(7, SeriesParams());
    std::vector<std::size_t> starts;
    std::vector<std::string> names;
    for (int n = 0; n < kEntries; ++n) {
        starts.push_back(bytes.size());
        // Names of several lengths move the entries' edges about.
        names.push_back("C:\\Данные\\" + std::string(static_cast<std::size_t>(n % 37), 'x') + std::to_string(n) + ".dat");
        bytes += EntryBytes(7, SeriesEntry(names.back(), 21, n + 1));
    }
    ASSERT_GT(bytes.size(), 3u * 65536);
    // The entry a byte falls in.
    const auto entryAt = [&](std::size_t at) {
        // upper_bound finds the first entry that starts after the byte, and the one before it
        // holds the byte. A cut exactly at starts[5] gives 5.
        return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
    };
    struct Case {
        std::string name;
        std::string bytes;
        int damaged;  // the entry's number from 1; 0 for a whole series
        int count;
    };
    std::vector<Case> cases{{"whole", bytes, 0, kEntries}};
    // A cut on an entry's start leaves that many whole entries and no damage. Any other cut
    // damages the entry it falls in, numbered from 1. A cut at the last byte lies in entry 150:
    // 149 entries and damage 150.
    for (const std::size_t cut : {std::size_t{65535}, std::size_t{65536}, std::size_t{65537}, std::size_t{131071},
                                  std::size_t{131072}, std::size_t{131073}, std::size_t{196608 + 5}, bytes.size() - 1})
        cases.push_back({"cut at " + std::to_string(cut), bytes.substr(0, cut),
                         std::binary_search(starts.begin(), starts.end(), cut) ? 0 : entryAt(cut) + 1, entryAt(cut)});
    cases.push_back({"cut between entries", bytes.substr(0, starts[120]), 0, 120});
    std::string unknown = bytes;
    // Index 97 is entry 98. The 97 entries before it are read.
    unknown[starts[97]] = '\x16';  // D = 22
    cases.push_back({"unknown version", unknown, 98, 97});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(path, c.bytes);
        SeriesResultsFileHeader header;
        TestResultList list;
        const SeriesFileReport report = ReadSeriesFile(path, header, list);
        EXPECT_EQ(report.Ok(), c.damaged == 0);
        EXPECT_EQ(report.DamagedEntry, c.damaged);
        ASSERT_EQ(list.GetCount(), c.count);
        for (int n = 0; n < c.count; ++n) {
            // Every entry kept must match by name, specimen number and conclusion, so none was
            // split wrongly at an edge.
            EXPECT_EQ(list.Get(n)->FileName, names[static_cast<std::size_t>(n)]);
            EXPECT_EQ(list.Get(n)->GetSpecimenNum(), n + 1);
            EXPECT_EQ(list.Get(n)->SpecimenParams.Common.Conclusion, "Годен");
        }
    }
}

TEST_F(SeriesResultsFileTest, StoredNamesAreTheIdentity)
{
    // The second entry repeats the first name exactly, and the third differs only in letter case.
    const TestResult_2 again = SeriesEntry("C:\\Данные\\t1.dat", 21, 9);
    const TestResult_2 otherCase = SeriesEntry("c:\\данные\\t1.dat");
    WriteFileBytes(path, HeaderBytes(7, SeriesParams()) + EntryBytes(7, first) + EntryBytes(7, again)
                             + EntryBytes(7, otherCase));
    SeriesResultsFileHeader header;
    TestResultList list;
    ASSERT_TRUE(ReadSeriesFile(path, header, list).Ok());
    // Names compare as stored, case included. The exact repeat is dropped, the first with that
    // name (specimen 3) stays, and the lowercase name counts as a different one.
    ASSERT_EQ(list.GetCount(), 2);  // the repeated name is skipped, the first one kept
    EXPECT_EQ(list.Get(0)->GetSpecimenNum(), 3);
    EXPECT_EQ(list.Get(1)->FileName, "c:\\данные\\t1.dat");
}

TEST_F(SeriesResultsFileTest, TestsAreFoundByStoredPathThenBesideTheSeries)
{
    // A file named t1.dat is placed beside the series file.
    const std::string beside = dir.File("t1.dat");
    WriteFileBytes(beside, "x");
    // An existing stored path is returned as is. A stored path that does not exist falls back to
    // the same file name beside the series, also for the drive-relative form "D:t1.dat".
    EXPECT_EQ(LocateTestDataFile(beside, path), beside);
    EXPECT_EQ(LocateTestDataFile("C:\\Данные\\t1.dat", path), beside);
    EXPECT_EQ(LocateTestDataFile("D:t1.dat", path), beside);
    // When neither the stored path nor a file beside the series exists, the stored path is
    // returned unchanged.
    EXPECT_EQ(LocateTestDataFile("C:\\Данные\\t2.dat", path), "C:\\Данные\\t2.dat");
}
