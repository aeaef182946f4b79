/*
 * Tests how TestDataFile writes and reads the results section for each test-type kind and each
 * file version, comparing the bytes byte for byte with layouts built from LeBytes. The fixture's
 * Written writes a result into a fresh file and returns the bytes from ResultsSectionOffset.
 * ReadBack places given bytes at that offset and reads them into a TestResult. Across the tests,
 * the section is a preamble (last point index, break point, and from version 11 the strain-stop
 * point) followed by a block chosen by the test type. Some fields of a block exist only from a
 * given version, and a field that is absent, out of range or not read keeps the reset value.
 */
#include "results/files/Test_data_file.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "results/records/Test_result.h"
#include "support/Dat_file_samples.h"
#include "support/File_bytes.h"
#include "support/Le_bytes.h"
#include "support/Temp_dir.h"

namespace {

// Both helpers close the shared file first, so one test can call them many times.
// file.ResultsLength then reflects only the last write or read.
class ResultsSectionTest : public ::testing::Test {
protected:
    // The section written with seek into an empty file of the version: the bytes from the results offset.
    std::string Written(const TestResult& result, int testType, int version)
    {
        // Closing before Create makes each call start from an empty file, so earlier sections
        // never leak into the returned bytes.
        file.Close();
        EXPECT_TRUE(file.Create(path));
        // The version picks the layout and must be set before writing, because the preamble length
        // and the version-gated fields depend on it.
        file.Version = static_cast<uint8_t>(version);
        EXPECT_TRUE(file.WriteResults(result, testType, true));
        // Cutting at the offset puts the preamble at index 0, so at version 21 block bytes start
        // at index 38.
        return ReadFileBytes(path).substr(static_cast<std::size_t>(TestDataFile::ResultsSectionOffset(version)));
    }
    // Reads the section from a file holding the bytes at the results offset of the version.
    bool ReadBack(const std::string& section, int testType, int version, TestResult& out)
    {
        file.Close();
        // The zero padding fills everything before the results offset, so the section is the tail
        // of the file. A section cut short therefore meets end of file instead of other data.
        WriteFileBytes(path, std::string(static_cast<std::size_t>(TestDataFile::ResultsSectionOffset(version)), '\0')
                                 + section);
        EXPECT_TRUE(file.Open(path, true, false));
        file.Version = static_cast<uint8_t>(version);
        // On success, ResultsLength holds the number of section bytes consumed, which the tests
        // compare with hand-counted sizes.
        return file.ReadResults(out, testType, true);
    }

    // The TempDir owns the directory that holds the single file path used by every helper call.
    TempDir dir;
    std::string path = dir.File("results.dat");
    TestDataFile file;
};

TEST_F(ResultsSectionTest, PreambleAndCompressionBlockAtVersion21And5)
{
    TestResult r;
    r.LastPointIndex = 812;
    const TestPoint_2 brk{812, 950, 4.5f, 1.25f};
    const TestPoint_2 stop{500, 800, 3, 1};
    r.SetBreakPoint(&brk);
    r.SetStrainStopPoint(&stop);
    r.Compression.MaxPointValid = true;
    r.Compression.MaxPoint = {640, 1000, 4, 1.125f};
    r.Compression.Strength.Set(25.5f);
    const int compression = TestTypeOfKind(9);

    // The block is the maximum point (1 flag byte plus 16) and two optional floats (1 plus 4
    // each): 17 + 5 + 5 = 27 bytes.
    const LeBytes block = LeBytes().OptPoint(true, 640, 1000, 4, 1.125f).OptF32(true, 25.5f).OptF32(false, 0);
    // The version-21 preamble is a 4-byte index plus two 17-byte points = 38 bytes, so the whole
    // section is 38 + 27 = 65.
    const LeBytes v21 = LeBytes().U32(812).OptPoint(true, 812, 950, 4.5f, 1.25f).OptPoint(true, 500, 800, 3, 1).Raw(
        block.str());
    EXPECT_EQ(HexBytes(Written(r, compression, 21)), HexBytes(v21.str()));
    EXPECT_EQ(file.ResultsLength, 65);

    // Version 5 has no strain-stop point.
    const LeBytes v5 = LeBytes().U32(812).OptPoint(true, 812, 950, 4.5f, 1.25f).Raw(block.str());
    EXPECT_EQ(HexBytes(Written(r, compression, 5)), HexBytes(v5.str()));
    // Without the strain-stop point: 4 + 17 + 27 = 48.
    EXPECT_EQ(file.ResultsLength, 48);

    TestResult read;
    ASSERT_TRUE(ReadBack(v5.str(), compression, 5, read));
    EXPECT_EQ(read.TestType, compression);
    EXPECT_EQ(read.LastPointIndex, 812u);
    EXPECT_TRUE(read.BreakPointSet);
    EXPECT_EQ(read.BreakPoint, brk);
    // The version-5 bytes hold no strain-stop point, so its flag keeps the reset value.
    EXPECT_FALSE(read.StrainStopPointSet);
    EXPECT_TRUE(read.Compression.MaxPointValid);
    EXPECT_EQ(read.Compression.MaxPoint, r.Compression.MaxPoint);
    EXPECT_EQ(read.Compression.Strength, r.Compression.Strength);
    EXPECT_EQ(file.ResultsLength, 48);

    // Version 1 keeps neither point.
    ASSERT_TRUE(ReadBack(LeBytes().U32(812).Raw(block.str()).str(), compression, 1, read));
    EXPECT_FALSE(read.BreakPointSet);
    EXPECT_EQ(read.Compression.Strength.Value, 25.5f);
}

TEST_F(ResultsSectionTest, KindsWithoutACalculationWriteOnlyThePreamble)
{
    TestResult r;
    r.Tension.MaxPointValid = true;  // not the test type's kind: not stored
    // Each type here writes no block, so the section length equals the preamble: 38 at version 21
    // and 21 at version 5.
    for (int testType : {65, 69, 70, 18}) {
        SCOPED_TRACE(testType);
        EXPECT_EQ(Written(r, testType, 21).size(), 38u);
        EXPECT_EQ(Written(r, testType, 5).size(), 21u);
        TestResult read;
        // Set beforehand so the check below shows that reading resets the whole result before
        // filling it.
        read.Compression.MaxPointValid = true;
        ASSERT_TRUE(ReadBack(Written(r, testType, 21), testType, 21, read));
        EXPECT_FALSE(read.Compression.MaxPointValid);  // everything reset
        EXPECT_EQ(read.TestType, testType);
    }
}

TEST_F(ResultsSectionTest, BlockSizesOfVersion21)
{
    // Pairs of kind and block length at version 21. ResultsLength adds the 38-byte preamble to
    // each.
    const std::pair<int, int> sizes[] = {
        {0, 87},   {8, 466},  {20, 133}, {25, 364}, {28, 259}, {29, 75},  {36, 102}, {39, 108},
        {1, 66},   {2, 146},  {3, 22},  {4, 22},  {5, 22},   {6, 22},  {7, 22},  {9, 27},   {10, 134},
        {11, 88},  {12, 22},  {13, 22}, {14, 22}, {15, 42},  {16, 32}, {17, 27}, {18, 82},  {19, 22},
        {21, 22},  {22, 42},  {23, 97}, {24, 107}, {26, 118}, {27, 38}, {30, 151}, {34, 47}, {35, 27},
        {37, 356}, {38, 122}, {40, 356}};
    // A default result still writes the full block, because optional fields keep their bytes even
    // when their flag is unset.
    const TestResult empty;
    for (auto [kind, size] : sizes) {
        SCOPED_TRACE(kind);
        Written(empty, TestTypeOfKind(kind), 21);
        EXPECT_EQ(file.ResultsLength, 38 + size);
    }
}

TEST_F(ResultsSectionTest, PlasticBendingStoresItsStressPairsUnderOneFlag)
{
    TestResult r;
    r.PlasticBending.SetDeflection.Set(6);
    r.PlasticBending.SetDeflectionPoint.Set({30, 120, 6.5f, 6});
    r.PlasticBending.SetDeflectionStress = {true, 40.5f, 41.25f};
    r.PlasticBending.Modulus3Point.Set(2100);
    LeBytes block;
    // Optional float 5 + three optional points 51 = 56 bytes.
    block.OptF32(true, 6).OptPoint(false, 0, 0, 0, 0).OptPoint(true, 30, 120, 6.5f, 6).OptPoint(false, 0, 0, 0, 0);
    // Each stress pair is a flag and two floats (9 bytes). This group also has an optional float:
    // 14 bytes, running total 70.
    block.Bool(false).F32(0).F32(0).OptF32(false, 0);    // stresses at the break before the set deflection
    block.Bool(true).F32(40.5f).F32(41.25f);             // at the set deflection
    // Two more pairs and an optional float: 9 + 9 + 5 = 23, running total 102 after the 9-byte
    // pair above.
    block.Bool(false).F32(0).F32(0).Bool(false).F32(0).F32(0).OptF32(false, 0);
    // Two points and two optional floats: 34 + 10 = 44, giving 146.
    block.OptPoint(false, 0, 0, 0, 0).OptPoint(false, 0, 0, 0, 0).OptF32(true, 2100).OptF32(false, 0);
    ASSERT_EQ(block.size(), 146u);
    const std::string section = Written(r, 2, 21);
    EXPECT_EQ(HexBytes(section.substr(38)), HexBytes(block.str()));
    TestResult read;
    ASSERT_TRUE(ReadBack(section, 2, 21, read));
    EXPECT_TRUE(read.PlasticBending.SetDeflectionStress.Valid);
    EXPECT_EQ(read.PlasticBending.SetDeflectionStress.StressH, 41.25f);
    TestPoint_2 max;
    // No maximum force point was set, and none is reported for type 2 after the read.
    EXPECT_FALSE(read.GetMaxForcePoint(max, 2));
}

TEST_F(ResultsSectionTest, TheLineKeepsItsAutomaticFlagFromVersion5)
{
    TestResult r;
    const int iso2 = TestTypeOfKind(23);
    r.Iso1924_2.SlopeLine = TangentLine(2.5f, -1);
    r.Iso1924_2.SlopeLine.FirstIndex = 3;
    r.Iso1924_2.SlopeLine.LastIndex = 9;
    r.Iso1924_2.SlopeLine.Automatic = false;
    r.Iso1924_2.ZeroPoint.Set({4, 0.5f, 0.25f, 0.4f});
    LeBytes tail;
    // At version 21 the line carries one more flag byte than the 17-byte version-4 line, so this
    // tail is 18 + 17 = 35 bytes.
    tail.Line(true, 2.5f, -1, 3, 9, true, false).OptPoint(true, 4, 0.5f, 0.25f, 0.4f);
    const std::string v21 = Written(r, iso2, 21);
    // Block length 97 for kind 23, as in the size table.
    EXPECT_EQ(v21.size(), 38u + 97u);
    EXPECT_EQ(HexBytes(v21.substr(v21.size() - tail.size())), HexBytes(tail.str()));

    // A version-4 file holds the 17-byte line: its flag keeps the reset value.
    LeBytes v4;
    // At version 4 the preamble is the index plus the break point (21 bytes), and the block opens
    // with a point and nine optional floats.
    v4.U32(0).OptPoint(false, 0, 0, 0, 0).OptPoint(false, 0, 0, 0, 0);
    for (int i = 0; i < 9; ++i)
        v4.OptF32(false, 0);
    v4.Line(true, 2.5f, -1, 3, 9, false).OptPoint(true, 4, 0.5f, 0.25f, 0.4f);
    TestResult read;
    ASSERT_TRUE(ReadBack(v4.str(), iso2, 4, read));
    // Block: 17 + 45 + 17 + 17 = 96, one byte less than at version 21 because the line has no
    // automatic flag.
    EXPECT_EQ(file.ResultsLength, 21 + 96);
    // The version-4 line has no automatic flag, so Automatic keeps its reset value true even
    // though the line itself was read.
    EXPECT_TRUE(read.Iso1924_2.SlopeLine.Automatic);
    EXPECT_EQ(read.Iso1924_2.SlopeLine.LastIndex, 9);
    EXPECT_TRUE(read.Iso1924_2.ZeroPoint.Valid);
}

TEST_F(ResultsSectionTest, CreepBlockGrowsWithTheVersion)
{
    TestResult r;
    r.CreepTension.MaxPointValid = true;
    r.CreepTension.MaxStress.Set(300);
    r.CreepTension.BreakStress.Set(280);
    r.CreepTension.HoldStartValid = true;
    r.CreepTension.HoldDuration.Set(3600);
    r.CreepTension.TestParams.CreepQuantity = 1;
    r.CreepTension.TestParams.RiseDays.Valid = true;
    r.CreepTension.TestParams.RiseDays.Value = 2;
    const int creep = TestTypeOfKind(10);
    const std::string v21 = Written(r, creep, 21);
    // The creep settings close the block: quantity, days as a flag and 16 bits, ... the hold switch.
    LeBytes params;
    // Sizes: 1 + 1 + 2 + 5 + 5 + 5 + 1 + 2 = 22 bytes so far.
    params.U8(1).Bool(true).U16(2).OptI32(false, 0).OptF32(false, 0).OptF32(false, 0).Bool(false).U16(0);
    // Then 5 + 5 + 5 + 1 = 16 more bytes, giving 38.
    params.OptI32(false, 0).OptF32(false, 0).OptF32(false, 0).Bool(false);
    ASSERT_EQ(params.size(), 38u);
    EXPECT_EQ(HexBytes(v21.substr(v21.size() - 38)), HexBytes(params.str()));

    struct Case {
        int version;
        std::size_t blockSize;
        bool breakValues, hold;
    };
    // Block sizes: version 4 is 17 + 10 = 27. Version 15 adds the two values at the break, 37.
    // Version 16 adds two points, five values and the 38-byte settings: 37 + 34 + 25 + 38 = 134,
    // the same as version 21.
    for (const Case& k : {Case{4, 27, false, false}, Case{15, 37, true, false}, Case{16, 134, true, true}}) {
        SCOPED_TRACE(k.version);
        // The strain-stop point is part of the preamble only after version 10: 4 + 17 + 17 = 38,
        // otherwise 21.
        const std::size_t preamble = k.version > 10 ? 38 : 21;
        const std::string section = Written(r, creep, 21).substr(0, 38);
        // The same result written field by field for the older version.
        LeBytes old;
        old.U32(0).OptPoint(false, 0, 0, 0, 0);
        if (k.version > 10)
            old.OptPoint(false, 0, 0, 0, 0);
        old.OptPoint(true, 0, 0, 0, 0).OptF32(true, 300).OptF32(false, 0);
        if (k.version > 4)
            old.OptF32(true, 280).OptF32(false, 0);
        if (k.version > 15) {
            old.OptPoint(true, 0, 0, 0, 0).OptPoint(false, 0, 0, 0, 0);
            old.OptF32(false, 0).OptF32(false, 0).OptF32(false, 0).OptF32(false, 0).OptF32(true, 3600);
            old.Raw(params.str());
        }
        // The hand-built bytes must match the expected preamble and block before the read is
        // tested.
        ASSERT_EQ(old.size(), preamble + k.blockSize);
        TestResult read;
        // The trailing junk checks that reading stops at the end of the block: ResultsLength
        // excludes it.
        ASSERT_TRUE(ReadBack(old.str() + "junk", creep, k.version, read));
        EXPECT_EQ(file.ResultsLength, static_cast<int>(preamble + k.blockSize));
        EXPECT_EQ(read.CreepTension.MaxStress.Value, 300);
        EXPECT_EQ(read.CreepTension.BreakStress.Valid, k.breakValues);
        EXPECT_EQ(read.CreepTension.HoldStartValid, k.hold);
        EXPECT_EQ(read.CreepTension.HoldDuration.Valid, k.hold);
        // Without the hold values the settings are not in the file, so CreepQuantity keeps the
        // reset value -1.
        EXPECT_EQ(read.CreepTension.TestParams.CreepQuantity, k.hold ? 1 : -1);  // -1 after a reset
        if (k.hold) {
            // The read fills the text of the rise days from the stored 16-bit value.
            EXPECT_EQ(read.CreepTension.TestParams.RiseDays.Text, "2");
        }
    }
}

TEST_F(ResultsSectionTest, CreepQuantityOutOfRangeReadsAsNone)
{
    TestResult r;
    // The code 7 is written as held but is out of range on reading.
    r.CreepTension.TestParams.CreepQuantity = 7;
    const int creep = TestTypeOfKind(10);
    TestResult read;
    ASSERT_TRUE(ReadBack(Written(r, creep, 21), creep, 21, read));
    EXPECT_EQ(read.CreepTension.TestParams.CreepQuantity, -1);
}

// The compression spring record without its units (before version 21) and the common values.
LeBytes SpringsComprParams(int preload, bool withUnits)
{
    // Record length: 1 + 15 + 5 + 1 = 22, then 10, then fifteen floats (75), two more (10) and a
    // byte, which gives 118 bytes.
    LeBytes b;
    b.U8(preload).OptF32(true, 50).OptF32(false, 0).OptF32(false, 0).OptI32(true, 5).U8(1);
    b.OptI32(true, 2).OptI32(false, 0);
    for (int i = 0; i < 15; ++i)
        b.OptF32(i == 0, i == 0 ? 100.0f : 0.0f);
    b.OptF32(false, 0).OptF32(false, 0).U8(0);
    // The two unit bytes (3 and 0) match the units set in the test, adding 2 bytes for a total of
    // 120.
    if (withUnits)
        b.U8(3).U8(0);
    return b;
}

TEST_F(ResultsSectionTest, SpringBlocksAndTheirHeightAndUnitsByVersion)
{
    TestResult r;
    auto& p = r.SpringsGost16118.TestParams;
    p.SpringComprPreload = 2;
    p.PreloadForce.Valid = true;
    p.PreloadForce.Value = 50;
    p.PreloadHoldTime.Valid = true;
    p.PreloadHoldTime.Value = 5;
    p.SpringLoad = 1;
    p.NumOfStages.Valid = true;
    p.NumOfStages.Value = 2;
    p.Force1.Valid = true;
    p.Force1.Value = 100;
    p.SpringHeightMeas = 0;
    p.PreloadForceUnit = 3;
    p.ForceUnit = 0;
    r.SpringsGost16118.MeasuredHeight = {true, 48.5f};
    r.SpringsGost16118.StagePoints[1].Set({7.5, 100, 3, 2.5f});
    const int compr = TestTypeOfKind(37);
    const std::string v21 = Written(r, compr, 21);
    // The compression spring block is 356 bytes at version 21.
    ASSERT_EQ(v21.size(), 38u + 356u);
    // The settings record with its units closes the block: the last 120 bytes.
    EXPECT_EQ(HexBytes(v21.substr(v21.size() - 120)), HexBytes(SpringsComprParams(2, true).str()));
    // After the first 51 block bytes (three points) come the 5-byte height and the 21-byte stage
    // points. Stage 0 is unset and stage 1 is set.
    EXPECT_EQ(HexBytes(v21.substr(38 + 51, 5 + 42)),
              HexBytes(LeBytes().OptF32(true, 48.5f).OptPoint4(false, 0, 0, 0, 0).OptPoint4(true, 7.5, 100, 3, 2.5f).str()));

    // Version 19: no height, the record without its units; the height was always measured then.
    LeBytes v19;
    // A 38-byte preamble, then the block's points.
    v19.U32(0).OptPoint(false, 0, 0, 0, 0).OptPoint(false, 0, 0, 0, 0).OptPoint(false, 0, 0, 0, 0);
    v19.OptPoint(false, 0, 0, 0, 0).OptPoint(false, 0, 0, 0, 0);
    for (int i = 0; i < 5; ++i)
        v19.OptPoint4(false, 0, 0, 0, 0);
    for (int i = 0; i < 15; ++i)
        v19.OptF32(false, 0);
    // Total 4 + 85 + 105 + 75 + 118 = 387, a 349-byte block. That is 7 bytes short of 356: the
    // height (5) and the two unit bytes.
    v19.Raw(SpringsComprParams(2, false).str());
    TestResult read;
    ASSERT_TRUE(ReadBack(v19.str(), compr, 19, read));
    EXPECT_EQ(file.ResultsLength, static_cast<int>(v19.size()));
    EXPECT_FALSE(read.SpringsGost16118.MeasuredHeight.Valid);
    // The record holds 0 here, but the read gives 1 for version 19.
    EXPECT_EQ(read.SpringsGost16118.TestParams.SpringHeightMeas, 1);
    // Without unit bytes the units read as 0, not the 3 that was stored in the result.
    EXPECT_EQ(read.SpringsGost16118.TestParams.PreloadForceUnit, 0);
    EXPECT_EQ(read.SpringsGost16118.TestParams.ForceUnit, 0);
    EXPECT_EQ(read.SpringsGost16118.TestParams.SpringComprPreload, 2);
    EXPECT_EQ(read.SpringsGost16118.TestParams.Force1.Text, "100");

    // The tension spring block has its height and units in every version.
    TestResult tension;
    tension.SpringsTensionGost16118.MeasuredHeight = {true, 30};
    tension.SpringsTensionGost16118.TestParams.PreloadForceUnit = 3;
    const int tens = TestTypeOfKind(40);
    file.Close();
    ASSERT_TRUE(file.Create(path));
    // Version 19 with the seek flag false: the section is written at the current position, the
    // start of the new file.
    file.Version = 19;
    ASSERT_TRUE(file.WriteResults(tension, tens, false));
    int64_t size = 0;
    ASSERT_TRUE(file.GetSize(size));
    // 38 + 356 equals the version-21 size, so this block does not shrink at version 19.
    EXPECT_EQ(size, 38 + 356);
    // The read with false starts from the current position, so the file is rewound to the written
    // section.
    ASSERT_TRUE(file.Seek(0));
    ASSERT_TRUE(file.ReadResults(read, tens, false));
    EXPECT_EQ(read.SpringsTensionGost16118.MeasuredHeight.Value, 30);
    EXPECT_EQ(read.SpringsTensionGost16118.TestParams.PreloadForceUnit, 3);
}

TEST_F(ResultsSectionTest, SpringCodesOutOfRangeReadAsNone)
{
    TestResult r;
    auto& p = r.SpringsGost16118.TestParams;
    // Each code is outside the values the read accepts, so after a round trip each is -1.
    p.SpringComprPreload = 9;
    p.SpringLoad = -1;
    p.SpringHeightMeas = 4;
    p.PreloadForceUnit = 77;
    p.ForceUnit = -1;
    const int compr = TestTypeOfKind(37);
    TestResult read;
    ASSERT_TRUE(ReadBack(Written(r, compr, 21), compr, 21, read));
    const auto& q = read.SpringsGost16118.TestParams;
    EXPECT_EQ(q.SpringComprPreload, -1);
    EXPECT_EQ(q.SpringLoad, -1);
    EXPECT_EQ(q.SpringHeightMeas, -1);
    EXPECT_EQ(q.PreloadForceUnit, -1);
    EXPECT_EQ(q.ForceUnit, -1);
}

TEST_F(ResultsSectionTest, SpringsOfVersion5DoNotFitBeforeThePointsAndAreRefused)
{
    TestResult r;
    const std::string points = LeBytes().Point(1, 2, 3, 4).str();
    file.Close();
    // 1024 zero bytes followed by one 16-byte point that must survive the refused write.
    WriteFileBytes(path, std::string(1024, '\0') + points);
    ASSERT_TRUE(file.Open(path, true, true));
    file.Version = 5;
    // At version 5 the spring block is refused, and WriteResults reports failure.
    EXPECT_FALSE(file.WriteResults(r, TestTypeOfKind(37), true));
    file.Close();
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes, std::string(1024, '\0') + points);  // nothing written, the first point intact
}

TEST_F(ResultsSectionTest, RubberLengthsComeBackAsTheirShortestTexts)
{
    TestResult r;
    auto& rubber = r.RubberTensionGost270;
    rubber.LengthAtMax.Valid = true;
    rubber.LengthAtMax.Value = 12.3456f;
    rubber.LengthAtBreakPoint.Valid = true;
    rubber.LengthAtBreakPoint.Value = 13;
    const int type = TestTypeOfKind(18);
    const std::string section = Written(r, type, 21);
    // The last 15 bytes are three optional floats: the two lengths and an unset one.
    EXPECT_EQ(HexBytes(section.substr(section.size() - 15)),
              HexBytes(LeBytes().OptF32(true, 12.3456f).OptF32(true, 13).OptF32(false, 0).str()));
    TestResult read;
    ASSERT_TRUE(ReadBack(section, type, 21, read));
    // The text uses a comma as the decimal separator and the shortest digits that give back the
    // stored float.
    EXPECT_EQ(read.RubberTensionGost270.LengthAtMax.Text, "12,3456");
    EXPECT_EQ(read.RubberTensionGost270.LengthAtBreakPoint.Text, "");  // computed only, never shown as typed
    EXPECT_FALSE(read.RubberTensionGost270.LengthAfterBreak.Valid);
    EXPECT_EQ(read.RubberTensionGost270.LengthAfterBreak.Text, "");
}

TEST_F(ResultsSectionTest, SeparationAndPeelCarryTheirSettings)
{
    TestResult r;
    auto& s = r.RubberSeparationGost6768;
    s.PeakCount.Set(12);
    s.Params.FirstPeakFall.Valid = true;
    s.Params.FirstPeakFall.Value = 12.5f;
    s.Params.FragmentMinPeakCount.Valid = true;
    s.Params.FragmentMinPeakCount.Value = 3;
    const int separation = TestTypeOfKind(30);
    const std::string section = Written(r, separation, 21);
    // The separation settings close the block: five 5-byte fields, the last 25 bytes.
    EXPECT_EQ(HexBytes(section.substr(section.size() - 25)),
              HexBytes(LeBytes().OptI32(false, 0).OptF32(true, 12.5f).OptF32(false, 0).OptI32(true, 3).OptF32(false, 0).str()));
    // At offset 38 + 17 + 5 + 34 = 94 sits the 5-byte peak count.
    EXPECT_EQ(HexBytes(section.substr(38 + 17 + 5 + 34, 5)), HexBytes(LeBytes().OptI32(true, 12).str()));
    TestResult read;
    ASSERT_TRUE(ReadBack(section, separation, 21, read));
    EXPECT_EQ(read.RubberSeparationGost6768.Params.FirstPeakFall.Text, "12,5");
    EXPECT_EQ(read.RubberSeparationGost6768.Params.FragmentMinPeakCount.Text, "3");

    TestResult peel;
    peel.PeelResistanceGost32315_1.Params.AllPoints = true;
    peel.PeelResistanceGost32315_1.ZonePointCount.Set(20);
    const int peelType = TestTypeOfKind(38);
    const std::string peelSection = Written(peel, peelType, 21);
    // The last byte of the peel block is the AllPoints flag.
    EXPECT_EQ(static_cast<uint8_t>(peelSection.back()), 1);
    ASSERT_TRUE(ReadBack(peelSection, peelType, 21, read));
    EXPECT_TRUE(read.PeelResistanceGost32315_1.Params.AllPoints);
    EXPECT_EQ(read.PeelResistanceGost32315_1.ZonePointCount.Value, 20);
}

TEST_F(ResultsSectionTest, ShockAbsorberBlocksCarryTheProcedureSettings)
{
    TestResult r;
    r.ComprGost17053_1.Point5Valid = true;
    r.ComprGost17053_1.Point5 = {10.5, 50, 1, 0.5f};
    r.ComprGost17053_1.TestParams.MaxForce.Valid = true;
    r.ComprGost17053_1.TestParams.MaxForce.Value = 1000;
    r.ComprGost17053_1.TestParams.PreloadNum.Valid = true;
    r.ComprGost17053_1.TestParams.PreloadNum.Value = 3;
    r.ComprGost17053_1.TestParams.PreloadInterval.Value = 10;  // an invalid value is stored as held
    r.ComprGost17053_1.TestParams.AfterPreloadTime.Valid = true;
    r.ComprGost17053_1.TestParams.AfterPreloadTime.Value = 60;
    const int compr = TestTypeOfKind(26);
    const std::string section = Written(r, compr, 21);
    // The last 62 bytes: two 21-byte points, then four 5-byte settings.
    EXPECT_EQ(HexBytes(section.substr(section.size() - 20 - 42)),
              HexBytes(LeBytes().OptPoint4(true, 10.5, 50, 1, 0.5f).OptPoint4(false, 0, 0, 0, 0)
                           .OptF32(true, 1000).OptI32(true, 3).OptI32(false, 10).OptI32(true, 60).str()));
    TestResult read;
    ASSERT_TRUE(ReadBack(section, compr, 21, read));
    EXPECT_EQ(read.ComprGost17053_1.TestParams.MaxForce.Text, "1000");

    TestResult hold;
    hold.CreepComprGost17053_1.TestParams.DontOffDrive = true;
    const int holdType = TestTypeOfKind(27);
    const std::string holdSection = Written(hold, holdType, 21);
    // The last byte of the hold block is the DontOffDrive flag.
    EXPECT_EQ(static_cast<uint8_t>(holdSection.back()), 1);
    ASSERT_TRUE(ReadBack(holdSection, holdType, 21, read));
    EXPECT_TRUE(read.CreepComprGost17053_1.TestParams.DontOffDrive);
}

TEST_F(ResultsSectionTest, AnUnsetBreakPointStillHoldsItsSixteenBytes)
{
    // Type 65 has no block, so the section is the 38-byte preamble alone, with a break point whose
    // flag is unset but whose values are not zero.
    const LeBytes section = LeBytes().U32(9).OptPoint(false, 5, 6, 7, 8).OptPoint(false, 0, 0, 0, 0);
    TestResult read;
    ASSERT_TRUE(ReadBack(section.str(), 65, 21, read));
    EXPECT_FALSE(read.BreakPointSet);
    // The 16 point bytes are read even when the flag is unset.
    EXPECT_EQ(read.BreakPoint, (TestPoint_2{5, 6, 7, 8}));
}

TEST_F(ResultsSectionTest, ASectionCutShortFailsAndKeepsWhatWasRead)
{
    TestResult r;
    r.FiberTension.MaxForcePoint.Set({3, 30, 2, 1});
    r.FiberTension.SpecificLoadAtMax.Set(0.5f);
    const int fiber = TestTypeOfKind(34);
    const std::string section = Written(r, fiber, 21);
    // Cuts: empty, inside the index, the preamble without the block, and one byte short of the
    // end.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{38}, section.size() - 1}) {
        SCOPED_TRACE(cut);
        TestResult read;
        EXPECT_FALSE(ReadBack(section.substr(0, cut), fiber, 21, read));
        EXPECT_FALSE(read.FiberTension.ElongAtBreak.Valid);
    }
    TestResult read;
    EXPECT_FALSE(ReadBack(section.substr(0, section.size() - 1), fiber, 21, read));
    // Values read before the missing byte stay in the result even though the call fails.
    EXPECT_EQ(read.FiberTension.SpecificLoadAtMax.Value, 0.5f);
}

TEST_F(ResultsSectionTest, TheGivenTestTypeChoosesTheBlock)
{
    TestResult r;
    r.AdhesiveShear.Strength.Set(7);
    // Kinds 3 and 4 both have 22-byte blocks at version 21.
    const std::string section = Written(r, TestTypeOfKind(3), 21);
    TestResult read;
    // The adhesive tension block has the same length and takes the bytes.
    ASSERT_TRUE(ReadBack(section, TestTypeOfKind(4), 21, read));
    EXPECT_EQ(read.AdhesiveTension.Strength.Value, 7);
    EXPECT_FALSE(read.AdhesiveShear.Strength.Valid);
    // A longer block runs into the end of the file.
    EXPECT_FALSE(ReadBack(section, TestTypeOfKind(15), 21, read));
}

}  // namespace

namespace {

TEST_F(ResultsSectionTest, PlasticTensionBlockGrowsWithTheVersionAndEndsWithTheSizesAfterTheTest)
{
    TestResult r;
    auto& t = r.PlasticTension;
    t.MaxForcePoint.Set({40, 400, 8, 2});
    t.StrengthAtMax.Set(20);
    t.StrengthAtBreak.Set(18);
    t.Modulus.Set(1500);
    t.EndSpecimenParams.SpecimenShape = 3;  // ring: two values follow
    t.EndSpecimenParams.L0.Valid = true;
    t.EndSpecimenParams.L0.Value = 50;
    t.EndSpecimenParams.RingShape.DiameterOut.Valid = true;
    // The long double is stored as a 4-byte float and reads back as 12.3456f.
    t.EndSpecimenParams.RingShape.DiameterOut.Value = 12.3456L;
    t.EndSpecimenParams.RingShape.DiameterIn.Value = 6;
    const int type = TestTypeOfKind(0);
    const std::string v21 = Written(r, type, 21);
    EXPECT_EQ(v21.size(), 38u + 97u);
    // Shape code byte plus four optional floats: 1 + 20 = 21 bytes.
    const LeBytes ring = LeBytes().U8(3).OptF32(true, 50).OptF32(false, 0).OptF32(true, 12.3456f).OptF32(false, 6);
    ASSERT_EQ(ring.size(), 21u);
    EXPECT_EQ(HexBytes(v21.substr(v21.size() - 21)), HexBytes(ring.str()));

    // Without a shape the sizes take 11 bytes: the code 255 and the two lengths.
    TestResult noShape;
    // 97 - 21 + 11 = 87: with no shape, only the code and two lengths are written.
    EXPECT_EQ(Written(noShape, type, 21).size(), 38u + 87u);
    // The sizes start 76 bytes into the block, where code 255 marks no shape.
    EXPECT_EQ(static_cast<uint8_t>(Written(noShape, type, 21)[38 + 76]), 0xFF);

    TestResult read;
    ASSERT_TRUE(ReadBack(v21, type, 21, read));
    EXPECT_EQ(read.PlasticTension.EndSpecimenParams.SpecimenShape, 3);
    EXPECT_EQ(read.PlasticTension.EndSpecimenParams.RingShape.DiameterOut.Value, 12.3456f);
    // DiameterIn was written with its flag unset, so it reads invalid even though its value 6 is
    // in the file.
    EXPECT_FALSE(read.PlasticTension.EndSpecimenParams.RingShape.DiameterIn.Valid);
    EXPECT_FALSE(read.PlasticTension.EndSpecimenParams.RectShape.Width.Valid);
    ASSERT_TRUE(ReadBack(Written(noShape, type, 21), type, 21, read));
    // The code 255 reads as the shape -1.
    EXPECT_EQ(read.PlasticTension.EndSpecimenParams.SpecimenShape, -1);

    // Version 11: the values at the break but no sizes; version 1: neither.
    struct Case {
        int version;
        std::size_t size;
        bool atBreak;
    };
    // Version 11: 38 + 76. Version 1: a 4-byte preamble and a 66-byte block, which lacks the 10
    // bytes of values at the break.
    for (const Case& k : {Case{11, 38 + 76, true}, Case{1, 4 + 66, false}}) {
        SCOPED_TRACE(k.version);
        LeBytes old;
        old.U32(0);
        // The break point is in the preamble from version 2, and the strain-stop point after
        // version 10.
        if (k.version > 1)
            old.OptPoint(false, 0, 0, 0, 0);
        if (k.version > 10)
            old.OptPoint(false, 0, 0, 0, 0);
        old.OptPoint(true, 40, 400, 8, 2).OptF32(true, 20).OptF32(false, 0);
        if (k.version > 1)
            old.OptF32(true, 18).OptF32(false, 0);
        old.OptPoint(false, 0, 0, 0, 0).OptPoint(false, 0, 0, 0, 0).OptF32(true, 1500);
        ASSERT_EQ(old.size(), k.size);
        // Junk after the block again shows that ResultsLength counts only the version's layout.
        ASSERT_TRUE(ReadBack(old.str() + "junk", type, k.version, read));
        EXPECT_EQ(file.ResultsLength, static_cast<int>(k.size));
        EXPECT_EQ(read.PlasticTension.StrengthAtBreak.Valid, k.atBreak);
        EXPECT_EQ(read.PlasticTension.Modulus.Value, 1500);
        EXPECT_EQ(read.PlasticTension.EndSpecimenParams.SpecimenShape, -1);
    }
}

}  // namespace

namespace {

TEST_F(ResultsSectionTest, Gost4651CompressionKeepsItsHandFlagsBehindThePointsInEveryVersion)
{
    TestResult r;
    auto& c = r.PlasticComprGost4651;
    c.YieldPoint.Set({10, 100, 1, 0.1f});
    c.YieldPointAuto = 0;
    c.ModulusLine = TangentLine(5, 1);
    c.CalcStrParams.ElongDet = 1;
    c.CalcStrParams.ModuleGost9550 = true;
    c.CalcStrParams.Ed.Valid = true;
    c.CalcStrParams.Ed.Value = 3.5f;
    const int type = TestTypeOfKind(25);
    const std::string v21 = Written(r, type, 21);
    // Right after the maximum point and eight values: the yield point, then its flag.
    EXPECT_EQ(HexBytes(v21.substr(38 + 17 + 40, 18)), HexBytes(LeBytes().OptPoint(true, 10, 100, 1, 0.1f).U8(0).str()));
    // The settings close the block: 47 bytes from version 11.
    LeBytes params;
    // 5 + 1 + 5 + 5 + 1 + 10 = 27 bytes so far.
    params.OptI32(false, 0).U8(1).OptF32(false, 0).OptF32(true, 3.5f).Bool(true).OptF32(false, 0).OptF32(false, 0);
    // Then 15 + 5 = 20 more, giving 47.
    params.OptF32(false, 0).OptF32(false, 0).OptF32(false, 0).OptI32(false, 0);
    ASSERT_EQ(params.size(), 47u);
    EXPECT_EQ(HexBytes(v21.substr(v21.size() - 47)), HexBytes(params.str()));

    // Version 5: no modulus line or its points, the settings without the chord (36 bytes).
    file.Close();
    ASSERT_TRUE(file.Create(path));
    file.Version = 5;
    ASSERT_TRUE(file.WriteResults(r, type, false));
    int64_t size = 0;
    ASSERT_TRUE(file.GetSize(size));
    // 21 + 364 - 60 - 11 = 314: the version-5 preamble, without the 60 bytes of the modulus line
    // and its points, and without 11 bytes of settings (47 - 36).
    EXPECT_EQ(size, 21 + 364 - 60 - 11);
    TestResult read;
    ASSERT_TRUE(file.Seek(0));
    ASSERT_TRUE(file.ReadResults(read, type, false));
    EXPECT_EQ(read.PlasticComprGost4651.YieldPointAuto, 0);
    EXPECT_EQ(read.PlasticComprGost4651.UpperYieldPointAuto, 1);
    EXPECT_FALSE(read.PlasticComprGost4651.ModulusLine.Valid);
    // The flag was true in the written result but reads false at version 5.
    EXPECT_FALSE(read.PlasticComprGost4651.CalcStrParams.ModuleGost9550);
    EXPECT_EQ(read.PlasticComprGost4651.CalcStrParams.Ed.Text, "3,5");
}

TEST_F(ResultsSectionTest, Gost4648BendingOfVersion10HasNoModulusLine)
{
    TestResult r;
    r.PlasticBendingGost4648.ModulusLine = TangentLine(3, 4);
    r.PlasticBendingGost4648.ModulusLine.FirstIndex = 2;
    r.PlasticBendingGost4648.Params.zdGost4648 = false;
    const int type = TestTypeOfKind(28);
    const std::string v21 = Written(r, type, 21);
    // The kind-28 block is 259 bytes at version 21.
    EXPECT_EQ(v21.size(), 38u + 259u);
    file.Close();
    ASSERT_TRUE(file.Create(path));
    file.Version = 10;
    ASSERT_TRUE(file.WriteResults(r, type, false));
    int64_t size = 0;
    ASSERT_TRUE(file.GetSize(size));
    // 21 + 259 - 18 = 262: version 10 drops the 18-byte modulus line.
    EXPECT_EQ(size, 21 + 259 - 18);
    TestResult read;
    ASSERT_TRUE(file.Seek(0));
    ASSERT_TRUE(file.ReadResults(read, type, false));
    const TangentLine& line = read.PlasticBendingGost4648.ModulusLine;
    EXPECT_FALSE(line.Valid);
    // The line was not read, so it keeps the reset state: invalid, both indexes -1 and Automatic
    // true.
    EXPECT_EQ(line.FirstIndex, -1);
    EXPECT_EQ(line.LastIndex, -1);
    EXPECT_TRUE(line.Automatic);
    EXPECT_FALSE(read.PlasticBendingGost4648.Params.zdGost4648);
}

TEST_F(ResultsSectionTest, CrackedBeamKeepsTheCrackLengthAfterTheTest)
{
    TestResult r;
    r.NerithBending.EndSpecimenParams.EndCrackLen.Valid = true;
    r.NerithBending.EndSpecimenParams.EndCrackLen.Value = 4.25L;
    r.NerithBending.TensionParams.BreakWorkDet = 1;
    const int type = TestTypeOfKind(20);
    const std::string section = Written(r, type, 21);
    // The crack length after the test is the last 5 bytes of the block.
    EXPECT_EQ(HexBytes(section.substr(section.size() - 5)), HexBytes(LeBytes().OptF32(true, 4.25f).str()));
    TestResult read;
    ASSERT_TRUE(ReadBack(section, type, 21, read));
    long double crack = 0;
    ASSERT_TRUE(read.NerithBending.GetEndCrackLength(crack));
    EXPECT_EQ(crack, 4.25L);
    EXPECT_EQ(read.NerithBending.EndSpecimenParams.EndCrackLen.Text, "4,25");
    EXPECT_EQ(read.NerithBending.TensionParams.BreakWorkDet, 1);
}

TEST_F(ResultsSectionTest, WoodAndBoardBendingCarryTheirSettings)
{
    TestResult r;
    // One result carries values for three kinds, and each write stores only the block of the type
    // it is given.
    r.LaminatedWoodBendingGost9625.CalcStrParams.k1.Valid = true;
    r.LaminatedWoodBendingGost9625.CalcStrParams.k1.Value = 0.1f;
    r.ParticleBoardsBendingGost10635.CalcStrParams.AllPoints = true;
    r.PlasticMethod24pr.Params.IntervalNum.Valid = true;
    r.PlasticMethod24pr.Params.IntervalNum.Value = 50;
    TestResult read;
    const int wood = TestTypeOfKind(36);
    ASSERT_TRUE(ReadBack(Written(r, wood, 21), wood, 21, read));
    // The round trip turns the stored 0.1f into the text "0,1".
    EXPECT_EQ(read.LaminatedWoodBendingGost9625.CalcStrParams.k1.Text, "0,1");
    const int boards = TestTypeOfKind(39);
    const std::string boardSection = Written(r, boards, 21);
    // The last byte of the boards block is the AllPoints flag.
    EXPECT_EQ(static_cast<uint8_t>(boardSection.back()), 1);
    ASSERT_TRUE(ReadBack(boardSection, boards, 21, read));
    EXPECT_TRUE(read.ParticleBoardsBendingGost10635.CalcStrParams.AllPoints);
    const int method24pr = TestTypeOfKind(29);
    ASSERT_TRUE(ReadBack(Written(r, method24pr, 21), method24pr, 21, read));
    EXPECT_EQ(read.PlasticMethod24pr.Params.IntervalNum.Text, "50");
}

}  // namespace
