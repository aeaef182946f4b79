/*
 * Pins the tension results block that WriteResults produces and ReadResults accepts, across test
 * types and file versions. Block writes a results section to a fresh file and cuts off the leading
 * part, whose length depends on the version. Read rebuilds that leading part with empty values and
 * puts a block after it. SampleTension gives the per-type copies of the calculation settings
 * different values, so each test can tell which copy a type writes and reads. The tests fix the
 * version 21 layout piece by piece, then follow how the block grows version by version.
 */
#include "results/files/Test_data_file.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "results/records/Test_result.h"
#include "support/File_bytes.h"
#include "support/Le_bytes.h"
#include "support/Temp_dir.h"

namespace {

constexpr int kTension = 8;             // calculation-parameter kind 11
constexpr int kTensionGost11262 = 45;   // kind 17
constexpr int kTensionGost11701 = 43;   // kind 18
constexpr int kMetalsCompression = 95;  // kind 20
constexpr int kTensionPlain = 17;       // kind 0

class TensionBlockTest : public ::testing::Test {
protected:
    // The block written for the version without seek (the preamble comes first).
    std::string Block(const TestResult& r, int testType, int version)
    {
        file.Close();
        EXPECT_TRUE(file.Create(path));
        file.Version = static_cast<uint8_t>(version);
        EXPECT_TRUE(file.WriteResults(r, testType, false));
        const std::string bytes = ReadFileBytes(path);
        // The cut matches Read's preamble: a 4-byte 32-bit value, plus a 17-byte empty point above
        // version 1 and another above version 10, which gives 4, 21 or 38 bytes.
        return bytes.substr(version > 10 ? 38 : version > 1 ? 21 : 4);
    }
    // Writes that preamble with empty points, followed by the given block, then reads the results
    // back at the given version.
    bool Read(const std::string& block, int testType, int version, TestResult& out)
    {
        LeBytes section;
        section.U32(0);
        if (version > 1)
            section.OptPoint(false, 0, 0, 0, 0);
        if (version > 10)
            section.OptPoint(false, 0, 0, 0, 0);
        file.Close();
        WriteFileBytes(path, section.str() + block);
        EXPECT_TRUE(file.Open(path, true, false));
        file.Version = static_cast<uint8_t>(version);
        return file.ReadResults(out, testType, false);
    }

    TempDir dir;
    std::string path = dir.File("tension.dat");
    TestDataFile file;
};

TestResult SampleTension()
{
    TestResult r;
    TensionResult& t = r.Tension;
    t.MaxPointValid = true;
    t.MaxPoint = {100, 5000, 10, 2};
    t.StressAtMax.Set(500);
    t.RelElongAtMax.Set(4);
    t.ForcePerWidthAtMax.Set(250);
    t.StressAtBreak.Set(450);
    t.RelElongAtBreak.Set(20);
    t.ForcePerWidthAtBreak.Set(225);
    t.ElongAtBreak.Set(10);
    t.UpperYieldPoint = {true, {50, 3000, 5, 1}, false};
    t.ProofPoint.Set({60.5, 3100, 6, 1.2f});
    t.Tangent = TangentLine(1000, -20);
    t.ElongAtUpperYield.Set(1);
    t.ModulusLine = TangentLine(900, 0);
    t.AnisotropyR.Set(0.8f);
    t.Gost11701EndSpecimenParams.b1.Valid = true;
    // Held here as a long double but written as a 32-bit float, which is why the tail expects
    // 19.5f.
    t.Gost11701EndSpecimenParams.b1.Value = 19.5L;
    t.TensionParams.BrDiscPntsNum.Valid = true;
    t.TensionParams.BrDiscPntsNum.Value = 2;
    t.TensionParams.ElongDet = 1;
    t.TensionParams.BreakWorkDet = 0;
    t.TensionParams.YieldPlasticOffset.Valid = true;
    t.TensionParams.YieldPlasticOffset.Value = 0.2f;
    t.Gost11701CalcParams = {};
    t.Gost11701CalcParams.ElongDet = 2;
    t.Gost11701CalcParams.YieldPlasticOffset.Valid = true;
    t.Gost11701CalcParams.YieldPlasticOffset.Value = 0.5f;
    t.Gost11701CalcParams.e1.Valid = true;
    t.Gost11701CalcParams.e1.Value = 10;
    return r;
}

// The tension settings record: discard count, the two methods, four reals, the interval count.
LeBytes TensionParamsBytes(int elongDet, int breakWorkDet, bool offsetValid, float offset, bool discardValid = false,
                           int discard = 0)
{
    LeBytes b;
    b.OptI32(discardValid, discard).U8(elongDet).U8(breakWorkDet).OptF32(offsetValid, offset);
    return b.OptF32(false, 0).OptF32(false, 0).OptF32(false, 0).OptI32(false, 0);
}

TEST_F(TensionBlockTest, Version21BlockForEachParameterKind)
{
    const TestResult r = SampleTension();
    const std::string block = Block(r, kTension, 21);
    // 253 head + 32 settings + 11 sizes after the test + 3 yield flags + 167 tail = 466.
    ASSERT_EQ(block.size(), 466u);
    // Head: the maximum point, fifteen values, the three yield points without their flags.
    LeBytes head;
    head.OptPoint(true, 100, 5000, 10, 2).OptF32(true, 500).OptF32(false, 0).OptF32(false, 0).OptF32(false, 0);
    head.OptF32(true, 4).OptF32(true, 250).OptF32(true, 450).OptF32(false, 0).OptF32(true, 10).OptF32(false, 0);
    head.OptF32(false, 0).OptF32(true, 20).OptF32(true, 225).OptF32(false, 0).OptF32(false, 0);
    head.OptPoint(false, 0, 0, 0, 0).OptPoint(true, 50, 3000, 5, 1).OptPoint(false, 0, 0, 0, 0);
    head.OptF32(false, 0).OptF32(false, 0).OptF32(false, 0).OptPoint4(true, 60.5, 3100, 6, 1.2f).OptF32(false, 0);
    head.OptF32(false, 0).OptF32(false, 0).Line(true, 1000, -20, -1, -1, true).OptPoint4(false, 0, 0, 0, 0);
    head.OptF32(false, 0).OptF32(false, 0).OptF32(false, 0).OptF32(false, 0);
    ASSERT_EQ(head.size(), 253u);
    EXPECT_EQ(HexBytes(block.substr(0, 253)), HexBytes(head.str()));
    // Then the tension settings (32 bytes) and the sizes after the test without a shape (11 bytes).
    EXPECT_EQ(HexBytes(block.substr(253, 32)), HexBytes(TensionParamsBytes(1, 0, true, 0.2f, true, 2).str()));
    EXPECT_EQ(HexBytes(block.substr(285, 11)),
              HexBytes(LeBytes().U8(0xFF).OptF32(false, 0).OptF32(false, 0).str()));
    // The yield points' flags: physical and lower still automatic, upper set by hand.
    EXPECT_EQ(HexBytes(block.substr(296, 3)), HexBytes(LeBytes().Bool(true).Bool(false).Bool(true).str()));

    // GOST 11262 (42 bytes of settings) with a ring after the test: the longest block.
    TestResult ring = r;
    // A ring shape brings its sizes after the test, so the block grows beyond the shapeless 11
    // bytes.
    ring.Tension.EndSpecimenParams.SpecimenShape = 3;
    // GOST 11262 adds 10 bytes of settings and the ring 10 bytes of sizes: 466 + 10 + 10 = 486.
    EXPECT_EQ(Block(ring, kTensionGost11262, 21).size(), 486u);
    // The GOST 11701 settings record is 41 bytes, 9 more than the tension one.
    EXPECT_EQ(Block(r, kTensionGost11701, 21).size(), 466u + 9u);
    EXPECT_EQ(Block(r, kMetalsCompression, 21).size(), 466u);
    EXPECT_EQ(Block(r, kTensionPlain, 21).size(), 466u);
}

TEST_F(TensionBlockTest, Version21TailAfterTheYieldFlags)
{
    const std::string block = Block(SampleTension(), kTension, 21);
    ASSERT_EQ(block.size(), 466u);
    // The six yield elongations (10), the modulus line and the two GOST 9550 points (11), the two
    // GOST 11701 points, R, n, A and the four widths after the test as 32-bit floats (13).
    LeBytes tail;
    // Of the six yield elongations only the one at the upper yield is set.
    tail.OptF32(false, 0).OptF32(false, 0).OptF32(true, 1).OptF32(false, 0).OptF32(false, 0).OptF32(false, 0);
    tail.Line(true, 900, 0, -1, -1, true).OptPoint4(false, 0, 0, 0, 0).OptPoint4(false, 0, 0, 0, 0);
    tail.OptPoint4(false, 0, 0, 0, 0).OptPoint4(false, 0, 0, 0, 0);
    tail.OptF32(true, 0.8f).OptF32(false, 0).OptF32(false, 0);
    tail.OptF32(true, 19.5f).OptF32(false, 0).OptF32(false, 0).OptF32(false, 0);
    ASSERT_EQ(tail.size(), 167u);
    EXPECT_EQ(HexBytes(block.substr(299)), HexBytes(tail.str()));
}

TEST_F(TensionBlockTest, EachKindReadsBackItsOwnCopyOnly)
{
    const TestResult r = SampleTension();
    TestResult read;
    ASSERT_TRUE(Read(Block(r, kTensionGost11701, 21), kTensionGost11701, 21, read));
    EXPECT_EQ(read.Tension.Gost11701CalcParams.ElongDet, 2);
    // Values read back also carry text, with a comma as the decimal separator.
    EXPECT_EQ(read.Tension.Gost11701CalcParams.e1.Text, "10");
    EXPECT_EQ(read.Tension.Gost11701CalcParams.YieldPlasticOffset.Text, "0,5");
    EXPECT_FALSE(read.Tension.TensionParams.BrDiscPntsNum.Valid);  // the other copies stay reset
    EXPECT_EQ(read.Tension.TensionParams.ElongDet, -1);
    float offset = 0;
    // The getters pick the copy by test type, so the tension type finds no offset in its reset
    // copy.
    EXPECT_TRUE(read.Tension.GetYieldPlasticOffset(kTensionGost11701, offset));
    EXPECT_FLOAT_EQ(offset, 0.5f);
    EXPECT_FALSE(read.Tension.GetYieldPlasticOffset(kTension, offset));
    EXPECT_EQ(read.Tension.GetElongDet(kTensionGost11701), 2);
    EXPECT_EQ(read.Tension.GetElongDet(kTensionPlain), 0);
    EXPECT_EQ(read.Tension.GetElongDet(106), -1);
    EXPECT_EQ(read.Tension.Gost11701EndSpecimenParams.b1.Text, "19,5");
    EXPECT_TRUE(read.Tension.UpperYieldPoint.Valid);
    EXPECT_FALSE(read.Tension.UpperYieldPoint.Auto);
    EXPECT_EQ(read.Tension.UpperYieldPoint.Point.Force, 3000);
    EXPECT_FLOAT_EQ(read.Tension.AnisotropyR.Value, 0.8f);

    // An unset method is stored as 255 and reads back as none.
    TestResult unset;
    ASSERT_TRUE(Read(Block(unset, kTension, 21), kTension, 21, read));
    EXPECT_EQ(read.Tension.TensionParams.ElongDet, -1);
    EXPECT_EQ(read.Tension.TensionParams.BreakWorkDet, -1);
}

TEST_F(TensionBlockTest, ShortFormUpToVersion4)
{
    const TestResult r = SampleTension();
    LeBytes v3;
    // A 17-byte point plus four 5-byte reals gives 37 bytes; version 4 adds two reals for 47.
    v3.OptPoint(true, 100, 5000, 10, 2).OptF32(true, 500).OptF32(true, 4).OptF32(true, 450).OptF32(true, 20);
    const LeBytes v4 = LeBytes(v3).OptF32(true, 250).OptF32(true, 225);
    EXPECT_EQ(HexBytes(Block(r, kTension, 3)), HexBytes(v3.str()));
    EXPECT_EQ(HexBytes(Block(r, kTension, 4)), HexBytes(v4.str()));
    ASSERT_EQ(v3.size(), 37u);
    ASSERT_EQ(v4.size(), 47u);
    TestResult read;
    // Fields that a version lacks read back invalid.
    ASSERT_TRUE(Read(v4.str(), kTension, 4, read));
    EXPECT_EQ(read.Tension.ForcePerWidthAtBreak.Value, 225);
    EXPECT_FALSE(read.Tension.ElongAtBreak.Valid);
    EXPECT_FALSE(read.Tension.UpperYieldPoint.Valid);
    ASSERT_TRUE(Read(v3.str(), kTension, 3, read));
    EXPECT_TRUE(read.Tension.RelElongAtBreak.Valid);
    EXPECT_FALSE(read.Tension.ForcePerWidthAtMax.Valid);
}

TEST_F(TensionBlockTest, LaterFieldsArriveWithTheirVersions)
{
    const TestResult r = SampleTension();
    struct Case {
        int version;
        std::size_t size;
    };
    // 253 + 32 + 11, then 3 flags (7), 30 (10), 60 (11), 77 (13).
    for (const Case& k : {Case{5, 296}, Case{6, 296}, Case{7, 299}, Case{9, 299}, Case{10, 329}, Case{11, 389},
                          Case{12, 389}, Case{13, 466}, Case{21, 466}}) {
        SCOPED_TRACE(k.version);
        const std::string block = Block(r, kTension, k.version);
        EXPECT_EQ(block.size(), k.size);
        TestResult read;
        // Bytes after the block must not disturb the read, so the reader has to stop at the
        // block's own end.
        ASSERT_TRUE(Read(block + "tail", kTension, k.version, read));
        EXPECT_EQ(read.Tension.UpperYieldPoint.Auto, k.version < 7);  // before 7 every point counts as automatic
        EXPECT_EQ(read.Tension.ElongAtUpperYield.Valid, k.version >= 10);
        EXPECT_EQ(read.Tension.ModulusLine.Valid, k.version >= 11);
        EXPECT_EQ(read.Tension.AnisotropyR.Valid, k.version >= 13);
        EXPECT_EQ(read.Tension.Gost11701EndSpecimenParams.b1.Valid, k.version >= 13);
        // The offset reads back at every version shown here, because the settings record is
        // present from version 5 on.
        EXPECT_EQ(read.Tension.TensionParams.YieldPlasticOffset.Text, "0,2");
    }
}

TEST_F(TensionBlockTest, OlderFilesKeepTheStandardSettingsInTheTensionLayout)
{
    TestResult r = SampleTension();
    auto& g = r.Tension.Gost11262CalcParams;
    g.ElongDet = 2;
    g.ModuleGost9550 = true;
    g.e1.Valid = true;
    g.e1.Value = 0.05f;
    g.YieldPlasticOffset.Valid = true;
    g.YieldPlasticOffset.Value = 1;
    // GOST 11262: up to version 10 the 32-byte tension layout with the break work method 0.
    const std::string v10 = Block(r, kTensionGost11262, 10);
    // Up to version 10 the GOST 11262 settings go into the 32-byte tension layout, which has no
    // room for ModuleGost9550 or e1, so both read back unset.
    EXPECT_EQ(HexBytes(v10.substr(253, 32)), HexBytes(TensionParamsBytes(2, 0, true, 1).str()));
    TestResult read;
    ASSERT_TRUE(Read(v10, kTensionGost11262, 10, read));
    EXPECT_EQ(read.Tension.Gost11262CalcParams.ElongDet, 2);
    EXPECT_EQ(read.Tension.Gost11262CalcParams.YieldPlasticOffset.Text, "1");
    EXPECT_FALSE(read.Tension.Gost11262CalcParams.ModuleGost9550);
    EXPECT_FALSE(read.Tension.Gost11262CalcParams.e1.Valid);
    // From version 11 the record of its own, 42 bytes.
    const std::string v11 = Block(r, kTensionGost11262, 11);
    // From version 11 the record is 42 bytes, 10 more than the 32-byte tension one.
    EXPECT_EQ(v11.size(), Block(r, kTension, 11).size() + 10);
    ASSERT_TRUE(Read(v11, kTensionGost11262, 11, read));
    EXPECT_TRUE(read.Tension.Gost11262CalcParams.ModuleGost9550);
    EXPECT_EQ(read.Tension.Gost11262CalcParams.e1.Text, "0,05");

    // GOST 11701 up to version 12 likewise; from 13, 41 bytes.
    const std::string v12 = Block(r, kTensionGost11701, 12);
    EXPECT_EQ(HexBytes(v12.substr(253, 32)), HexBytes(TensionParamsBytes(2, 0, true, 0.5f).str()));
    ASSERT_TRUE(Read(v12, kTensionGost11701, 12, read));
    EXPECT_EQ(read.Tension.Gost11701CalcParams.ElongDet, 2);
    EXPECT_FALSE(read.Tension.Gost11701CalcParams.e1.Valid);
    EXPECT_FALSE(read.Tension.AnisotropyR.Valid);
    // From version 13 the record is 41 bytes, 9 more than the tension one.
    EXPECT_EQ(Block(r, kTensionGost11701, 13).size(), Block(r, kTension, 13).size() + 9);
}

}  // namespace
