#include "series/Series_report_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Const.h"
#include "platform/Cp1251.h"
#include "support/Series_report_fixture.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"

namespace {

// The stored settings of a peel test: discards in per cent, the number of evenly spaced points.
struct PeelSettings {
    float Begin = 10;
    float End = 10;
    int Points = 5;
    bool AllPoints = false;
};

// A recorded peel test of the type: a point per tick 0..count-1 at the position step·tick and the
// force 100 + 10·tick, the break point at the tick given (none when negative).
StoredTest PeelTest(int testTypeId, int count, float step, int breakTick, const PeelSettings& settings)
{
    StoredTest test;
    test.Config.TestTypeId = testTypeId;
    test.Config.Version = 21;
    for (int t = 0; t < count; ++t)
        test.Data.AddPoint(TestPoint_2{static_cast<uint32_t>(t), 100.0f + 10.0f * t, step * t, 0.0f});
    if (breakTick >= 0) {
        const TestPoint_2 breakPoint = test.Data.GetPoints()[static_cast<std::size_t>(breakTick)];
        test.Result.SetBreakPoint(&breakPoint);
    }
    PeelResistanceGost32315_1CalcStrParams& p = test.Result.PeelResistanceGost32315_1.Params;
    p.BrDiscPntsNum = {true, "0", 0};
    p.BeginDiscard = {true, "", settings.Begin};
    p.EndDiscard = {true, "", settings.End};
    p.Points = {true, "", settings.Points};
    p.AllPoints = settings.AllPoints;
    p.Format();
    return test;
}

// The zone entries of the forces given, in the fixture's rounding (one decimal below 6000 N).
std::string PeelZone(int block, const std::vector<const char*>& forces, bool withUnit)
{
    std::string entries;
    const std::string prefix = "|" + std::to_string(block) + ":F";
    for (std::size_t k = 0; k < forces.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        entries += prefix + n + ":" + forces[k] + (withUnit ? " Н" : "") + prefix + n + "n:" + forces[k];
    }
    return entries;
}

// The series window's side: a grid of the tests given (their rows "1", "2" ... with specimen
// numbers 11, 12 ...) and one statistics row, results column c holding "R<c>.<row>", statistics
// column c "S<c>.<k>", the width column "W<row>"; the tests' data files lie in a folder of their own.
struct SeriesReportPeelTest : SeriesReportFixture {
    SeriesReportPeelTest()
    {
        seriesFile = dir.File("Серия.ser");
        rounding.SetForceRange(1000);
    }

    // Adds a test whose data file is the name given in the folder (stored as given when stored is
    // set), builds the grid and texts for the tests added so far.
    void AddTest(const std::string& name, bool excluded = false, const std::string& stored = "")
    {
        TestResult_2 t;
        t.FileName = stored.empty() ? dir.File(name) : stored;
        t.Excluded = excluded;
        t.StartConfig.TestTypeId = 101;
        list.AddAsStored(t);
        const int rows = list.GetCount() + 2;
        grid.SetRowCount(rows);
        grid.SetColCount(4);
        for (int r = 1; r < rows - 1; ++r) {
            grid.SetCell(0, r, std::to_string(r));
            grid.SetCell(1, r, std::to_string(10 + r));
        }
        grid.SetCell(0, rows - 1, "Среднее значение");
        grid.SetCell(1, rows - 1, "");
        SetTexts(11);
        specimen.SetKind(12, true, true);
        for (int r = 0; r < rows; ++r)
            specimen.GetColumn(0)->Add(r == 0 ? "" : "W" + std::to_string(r));
    }

    void Write(const std::string& name, const StoredTest& test) { WriteStoredTest(dir.File(name), test); }

    // The entries of a table row from "F1:" on up to the common fields; empty when it has none.
    static std::string ZoneOfRow(const std::string& text, int block, int row)
    {
        const std::string start = "|" + std::to_string(block) + ":n:" + std::to_string(row) + "|";
        const std::size_t at = text.find(start);
        if (at == std::string::npos)
            return "<no row>";
        const std::string afterValues = "|" + std::to_string(block) + ":afrmax:R10." + std::to_string(row);
        const std::size_t from = text.find(afterValues, at);
        const std::size_t to = text.find("|" + std::to_string(block) + ":TestType:", at);
        if (from == std::string::npos || to == std::string::npos)
            return "<bad row>";
        return Utf8Of(text.substr(from + afterValues.size(), to - from - afterValues.size()));
    }

    static std::string Utf8Of(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

    TempDir dir;
};

// A row of the fixture at its grid row: the running and specimen numbers as the grid shows them,
// the eleven values, the zone entries, the common fields and the width.
std::string PeelRow(int block, int row, const std::string& number, const std::string& specimenNum,
                    const std::string& zone)
{
    const std::string b = "|" + std::to_string(block) + ":";
    const std::string r = std::to_string(row);
    return b + "n:" + number + b + "SpNum:" + specimenNum + b + "Fmax:R0." + r + b + "amax:R1." + r + b + "pfr:R2." +
           r + b + "tfr:R3." + r + b + "Lfr:R4." + r + b + "Ffrmin:R5." + r + b + "afrmin:R6." + r + b +
           "Ffravg:R7." + r + b + "afravg:R8." + r + b + "Ffrmax:R9." + r + b + "afrmax:R10." + r + zone +
           SeriesReportEmptyCommon(block) + b + "Width:W" + r + b + "b:W" + r + "\r\n";
}

}  // namespace

// The whole data text of a roofing tear series of three tests, the second excluded: header, the
// six unit lines, table 1 with the statistics row, table 2, and the eight statistics stems; the
// zone forces of tests 1 (broken at tick 20) and 3 (no break point) in both tables.
TEST_F(SeriesReportPeelTest, RoofingTearSeriesGivesTheWholeText)
{
    Write("t1.dat", PeelTest(101, 31, 1.0f, 20, {}));
    Write("t2.dat", PeelTest(101, 31, 1.0f, 20, {}));
    Write("t3.dat", PeelTest(101, 31, 1.0f, -1, {}));
    AddTest("t1.dat");
    AddTest("t2.dat", true);
    AddTest("t3.dat");
    // Test 1 ends at the break (position 20): the zone runs from 2 to 18 mm, points every 4 mm at
    // ticks 2, 6, 10, 14, 18. Test 3 ends at its last point (30 mm): 3 to 27 mm, every 6 mm.
    const std::vector<const char*> first = {"120,0", "160,0", "200,0", "240,0", "280,0"};
    const std::vector<const char*> third = {"130,0", "190,0", "250,0", "310,0", "370,0"};
    const std::string expected =
        "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:au:Н/мм\r\n|0:Eu:МПа\r\n|0:mm2:ммUnicode(178)\r\n" +
        PeelRow(1, 1, "1", "11", PeelZone(1, first, false)) + PeelRow(1, 3, "3", "13", PeelZone(1, third, false)) +
        PeelRow(1, 4, "Среднее значение", "", "") + "|0:void:\r\n" +
        PeelRow(2, 1, "1", "11", PeelZone(2, first, false)) + PeelRow(2, 3, "3", "13", PeelZone(2, third, false)) +
        "|0:void:\r\n" + SeriesReportStatLines("Fmax", 0) +
        SeriesReportStatLines("amax", 1) + SeriesReportStatLines("Ffrmin", 5) + SeriesReportStatLines("afrmin", 6) + SeriesReportStatLines("Ffravg", 7) +
        SeriesReportStatLines("afravg", 8) + SeriesReportStatLines("Ffrmax", 9) + SeriesReportStatLines("afrmax", 10);
    const std::string text = Report(101);
    const std::string head = Header();
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(Utf8Of(text.substr(head.size())), expected);
}

// Sealant peel and release paper: the same keys; only the force-per-width unit line differs.
TEST_F(SeriesReportPeelTest, TheThreeTestTypesWriteTheSameKeys)
{
    Write("t1.dat", PeelTest(101, 31, 1.0f, 20, {}));
    AddTest("t1.dat");
    const std::string roofing = Utf8Of(Report(101));
    for (const auto& [id, unit] : {std::pair{107, "Н/м"}, std::pair{111, "Н/см"}}) {
        std::string other = Utf8Of(Report(id));
        const std::string line = "|0:au:" + std::string(unit) + "\r\n";
        const std::size_t at = other.find(line);
        ASSERT_NE(at, std::string::npos) << id;
        other.replace(at, line.size(), "|0:au:Н/мм\r\n");
        // The header names the test type; the tables after the unit lines are the same.
        const std::string tables = "|0:mm2:";
        EXPECT_EQ(other.substr(other.find(tables)), roofing.substr(roofing.find(tables))) << id;
    }
    EXPECT_EQ(ZoneOfRow(Report(107), 1, 1), PeelZone(1, {"120,0", "160,0", "200,0", "240,0", "280,0"}, false));
}

// With units shown the F values carry " Н", the Fn values never.
TEST_F(SeriesReportPeelTest, UnitOnlyOnTheForceWithUnitsShown)
{
    Write("t1.dat", PeelTest(107, 31, 1.0f, 20, {}));
    AddTest("t1.dat");
    const std::vector<const char*> forces = {"120,0", "160,0", "200,0", "240,0", "280,0"};
    withUnits = true;
    const std::string text = Report(107);
    EXPECT_EQ(ZoneOfRow(text, 1, 1), PeelZone(1, forces, true));
    EXPECT_EQ(ZoneOfRow(text, 2, 1), PeelZone(2, forces, true));
    withUnits = false;
    EXPECT_EQ(ZoneOfRow(Report(107), 2, 1), PeelZone(2, forces, false));
}

// Targets that fall on the same recorded point give one entry, the numbering stays continuous:
// points 10 mm apart, seven points asked over 0..40 mm (targets every 6,67 mm) find ticks 0..4.
TEST_F(SeriesReportPeelTest, TargetsOnOneRecordedPointGiveOneEntry)
{
    Write("t1.dat", PeelTest(111, 5, 10.0f, -1, {0, 0, 7, false}));
    AddTest("t1.dat");
    EXPECT_EQ(ZoneOfRow(Report(111), 1, 1), PeelZone(1, {"100,0", "110,0", "120,0", "130,0", "140,0"}, false));
}

// Rows that get no zone entries and keep the rest of their row: a missing file, a file of another
// calculation kind, a zone over all its points, settings the evaluation refuses, a damaged file,
// a version above the known ones, a header cut short.
TEST_F(SeriesReportPeelTest, RowsWithoutZoneEntries)
{
    StoredTest compression = PeelTest(9, 31, 1.0f, 20, {});
    Write("other_kind.dat", compression);
    Write("all_points.dat", PeelTest(101, 31, 1.0f, 20, {10, 10, 5, true}));
    Write("discards_100.dat", PeelTest(101, 31, 1.0f, 20, {60, 40, 5, false}));
    Write("one_point.dat", PeelTest(101, 31, 1.0f, 20, {10, 10, 1, false}));
    {
        std::ofstream damaged(dir.File("damaged.dat"), std::ios::binary);
        damaged << "not a test data file";
    }
    // A whole peel test but for the version byte after the signature (22: a later program's file),
    // and one cut inside its header.
    Write("version_22.dat", PeelTest(101, 31, 1.0f, 20, {}));
    {
        std::fstream later(dir.File("version_22.dat"), std::ios::binary | std::ios::in | std::ios::out);
        later.seekp(16);
        later.put(static_cast<char>(22));
    }
    Write("cut_header.dat", PeelTest(101, 31, 1.0f, 20, {}));
    {
        std::ifstream whole(dir.File("cut_header.dat"), std::ios::binary);
        std::string bytes(200, '\0');
        whole.read(bytes.data(), 200);
        whole.close();
        std::ofstream cut(dir.File("cut_header.dat"), std::ios::binary | std::ios::trunc);
        cut.write(bytes.data(), 200);
    }
    const char* const names[] = {"missing.dat",   "other_kind.dat", "all_points.dat", "discards_100.dat",
                                 "one_point.dat", "damaged.dat",    "version_22.dat", "cut_header.dat"};
    for (const char* name : names)
        AddTest(name);
    const std::string text = Report(101);
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(ZoneOfRow(text, 1, row), "") << names[row - 1];
        EXPECT_EQ(ZoneOfRow(text, 2, row), "") << names[row - 1];
    }
    // The statistics row of table 1 has no record and no zone entries either.
    EXPECT_NE(Utf8Of(text).find("|1:afrmax:R10.9|1:TestType:"), std::string::npos);
}

// A series copied from Windows: the stored path does not exist here, the file lies beside the
// series file and is read from there; a stored name found nowhere gives no entries.
TEST_F(SeriesReportPeelTest, StoredWindowsPathIsFoundBesideTheSeriesFile)
{
    Write("t1.dat", PeelTest(101, 31, 1.0f, 20, {}));
    AddTest("", false, "C:\\Испытания\\Кровля\\t1.dat");
    AddTest("", false, "C:\\Испытания\\Кровля\\t9.dat");
    const std::string text = Report(101);
    EXPECT_EQ(ZoneOfRow(text, 1, 1), PeelZone(1, {"120,0", "160,0", "200,0", "240,0", "280,0"}, false));
    EXPECT_EQ(ZoneOfRow(text, 2, 1), PeelZone(2, {"120,0", "160,0", "200,0", "240,0", "280,0"}, false));
    EXPECT_EQ(ZoneOfRow(text, 1, 2), "");
}

// A test of another folder whose file has the name of a test already in the series is not taken
// for it: the window leaves that name to the test that has it, and so does the report (rows 1 and
// 3 both keep their own forces, row 2 gets none).
TEST_F(SeriesReportPeelTest, StoredPathIsNotTakenForTheFileOfAnotherTest)
{
    Write("t1.dat", PeelTest(101, 31, 1.0f, 20, {}));
    Write("t3.dat", PeelTest(101, 31, 1.0f, -1, {}));
    AddTest("t1.dat");
    AddTest("", false, "C:\\Испытания\\Другая серия\\t1.dat");
    AddTest("", false, "C:\\Испытания\\Кровля\\t3.dat");
    const std::string text = Report(101);
    for (int block = 1; block <= 2; ++block) {
        EXPECT_EQ(ZoneOfRow(text, block, 1), PeelZone(block, {"120,0", "160,0", "200,0", "240,0", "280,0"}, false));
        EXPECT_EQ(ZoneOfRow(text, block, 2), "");
        EXPECT_EQ(ZoneOfRow(text, block, 3), PeelZone(block, {"130,0", "190,0", "250,0", "310,0", "370,0"}, false));
    }
}

// The zone is evaluated anew with the file's settings and ends at its break point: the series'
// record plays no part but for its file name.
TEST_F(SeriesReportPeelTest, TheFilesSettingsAndBreakPointPlaceTheZone)
{
    // Broken at tick 10 (position 10): zone 0..10 mm, three points at 0, 5 and 10 mm; the twenty
    // points recorded after the break would move the far end to 30 mm.
    Write("t1.dat", PeelTest(101, 31, 1.0f, 10, {0, 0, 3, false}));
    AddTest("t1.dat");
    EXPECT_EQ(ZoneOfRow(Report(101), 1, 1), PeelZone(1, {"100,0", "150,0", "200,0"}, false));
}

// Only the calculation kind of the peel tests selects this writer.
TEST(SeriesReportPeelWriter, SelectsTheThreePeelTestTypes)
{
    for (int id = -1; id <= 115; ++id) {
        const bool peel = id == 101 || id == 107 || id == 111;
        EXPECT_EQ(PeelReportWriter(id) != nullptr, peel) << id;
        if (peel) {
            EXPECT_EQ(&SeriesReportData::WriterOf(id), PeelReportWriter(id)) << id;
        }
    }
}
