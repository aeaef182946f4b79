#include "series/Series_report_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/Const.h"
#include "kinds/Statistics_families.h"
#include "platform/Cp1251.h"
#include "support/Series_report_fixture.h"

namespace {

// A wire: its maximum force (none when 0), diameter as typed, mark.
TestResult_2 SrwTest(const std::string& file, bool excluded, float fmax = 0, const char* diameter = "",
                     const char* mark = "")
{
    TestResult_2 t;
    t.FileName = file;
    t.Excluded = excluded;
    t.StartConfig.TestTypeId = 92;
    if (fmax > 0)
        t.Result.PlasticTension.MaxForcePoint.Set({10, fmax, 1, 1});
    t.SpecimenParams.DiameterParams.Diameter.Text = diameter;
    t.SpecimenParams.DiameterParams.Parse();
    t.SpecimenParams.Common.SpecimenMark = mark;
    return t;
}

// The series window's side, filled by hand per test: the grid's cells, the results and
// statistics texts by column; the common texts stay empty.
struct SeriesReportWritersTest : SeriesReportFixture {
    void SetGrid(const std::vector<std::vector<std::string>>& rows)
    {
        grid.SetRowCount(static_cast<int>(rows.size()));
        int columns = 0;
        for (const auto& row : rows)
            columns = std::max(columns, static_cast<int>(row.size()));
        grid.SetColCount(columns);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c)
                grid.SetCell(c, r, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }

    // Size column c of the store holds "<letter><c>.<row>" in rows 1 to rows - 1, row 0 empty
    // (all the grid's rows by default: the statistics rows too).
    void SetSizes(TestResultStrings& sizes, const std::string& letter, int rows = -1) const
    {
        if (rows < 0)
            rows = grid.RowCount();
        for (int c = 0; c < sizes.ColumnCount(); ++c)
            for (int r = 0; r < rows; ++r)
                sizes.GetColumn(c)->Add(r == 0 ? "" : letter + std::to_string(c) + "." + std::to_string(r));
    }
};

// The size fields of grid row r for "key:column" items copied from the key lists of a kind:
// "|" + block + ":" + key + suffix + ":" + letter + column + "." + r, as SetSizes fills them.
std::string SrwSizes(int block, const std::string& keys, const std::string& suffix, const std::string& letter,
                     int row)
{
    return SeriesReportItemFields(keys, block, suffix, letter + "#." + std::to_string(row));
}

// The tension sizes of a row: before the test bare and with "0", after it with "k".
std::string SrwTensionSizes(int block, const std::string& keys, int row)
{
    return SrwSizes(block, keys, "", "T", row) + SrwSizes(block, keys, "0", "T", row) +
           SrwSizes(block, keys, "k", "K", row);
}

// Three tests, the second excluded, the grid with the statistics row "Среднее значение".
struct SeriesReportGridTextTest : SeriesReportWritersTest {
    SeriesReportGridTextTest()
    {
        list.AddAsStored(SrwTest("1.dat", false));
        list.AddAsStored(SrwTest("2.dat", true));
        list.AddAsStored(SrwTest("3.dat", false));
    }
};

}  // namespace

// Grid-text, units on: every value as the grid shows it, "²" as its token in every entry.
TEST_F(SeriesReportGridTextTest, CompressionGost23206WritesTheGridCellsAndTheHeaderTwice)
{
    withUnits = true;
    SetGrid({{"№", "№ обр.", "Fmax", "smax", "emax", "F10", "s10", "S0", "H0", "файл"},
             {"1", "11", "12,5 кН", "159 кгс/мм²", "4,1", "3,2 кН", "40,7 МПа", "78,54 мм²", "10", "1.dat"},
             {"2", "12", "13,0 кН", "165 кгс/мм²", "4,3", "3,3 кН", "42,0 МПа", "78,54 мм²", "10", "2.dat"},
             {"3", "13", "12,0 кН", "153 кгс/мм²", "3,9", "3,1 кН", "39,5 МПа", "78,54 мм²", "10", "3.dat"},
             {"Среднее значение", "", "12,25 кН", "156 кгс/мм²", "4,0", "3,15 кН", "40,1 МПа", "78,54 мм²", "", ""}});
    const std::string expected =
        "|1:n:1|1:SpNum:11|1:Fmax:12,5 кН|1:smax:159 кгс/ммUnicode(178)|1:emax:4,1|1:F10:3,2 кН|1:s10:40,7 МПа"
        "|1:Area:78,54 ммUnicode(178)|1:H0:10\r\n"
        "|1:n:3|1:SpNum:13|1:Fmax:12,0 кН|1:smax:153 кгс/ммUnicode(178)|1:emax:3,9|1:F10:3,1 кН|1:s10:39,5 МПа"
        "|1:Area:78,54 ммUnicode(178)|1:H0:10\r\n"
        "|1:n:Среднее значение|1:SpNum:|1:Fmax:12,25 кН|1:smax:156 кгс/ммUnicode(178)|1:emax:4,0|1:F10:3,15 кН"
        "|1:s10:40,1 МПа|1:Area:78,54 ммUnicode(178)|1:H0:\r\n";
    EXPECT_EQ(Report(12), Header("") + Utf8ToCp1251(expected) + Header("2"));
}

// Id 15 reads grid columns 3, 4 and 6; id 33 adds its two unit lines before the table.
TEST_F(SeriesReportGridTextTest, CompressiveStrengthAndMetalsCompressionReadTheirOwnColumns)
{
    SetGrid({{"", "", "", "", "", "", "", "", ""},
             {"1", "1", "М1", "100", "20", "x", "5", "y", "1.dat"},
             {"2", "2", "М1", "110", "21", "x", "6", "y", "2.dat"},
             {"3", "3", "М1", "120", "22", "x", "7", "y", "3.dat"}});
    EXPECT_EQ(Report(15), Header("") +
                              Utf8ToCp1251("|1:n:1|1:SpNum:1|1:Fmax:100|1:smax:20|1:emax:5\r\n"
                                      "|1:n:3|1:SpNum:3|1:Fmax:120|1:smax:22|1:emax:7\r\n") +
                              Header("2"));

    EXPECT_EQ(Report(33), Header("") +
                              Utf8ToCp1251("|0:Fmaxu:Н\r\n|0:smaxu:МПа\r\n"
                                      "|1:n:1|1:SpNum:1|1:Fmax:М1|1:smax:100|1:emax:20\r\n"
                                      "|1:n:3|1:SpNum:3|1:Fmax:М1|1:smax:120|1:emax:22\r\n") +
                              Header("2"));
}

// Metals compression with units shown: the unit lines, then the grid's texts as they stand,
// the statistics row with its caption, the header again.
TEST_F(SeriesReportGridTextTest, MetalsCompressionWithUnitsWritesTheGridTexts)
{
    withUnits = true;
    SetGrid({{"№", "№ обр.", "Pmax", "σmax", "ε", "Файл"},
             {"1", "7", "48200 Н", "613,7 МПа", "21,5 %", "1.dat"},
             {"2", "8", "47100 Н", "599,7 МПа", "20,9 %", "2.dat"},
             {"3", "9", "49000 Н", "623,9 МПа", "22,3 %", "3.dat"},
             {"Среднее значение", "", "48600 Н", "618,8 МПа", "21,9 %", ""}});
    const std::string expected = "|0:Fmaxu:Н\r\n"
                                 "|0:smaxu:МПа\r\n"
                                 "|1:n:1|1:SpNum:7|1:Fmax:48200 Н|1:smax:613,7 МПа|1:emax:21,5 %\r\n"
                                 "|1:n:3|1:SpNum:9|1:Fmax:49000 Н|1:smax:623,9 МПа|1:emax:22,3 %\r\n"
                                 "|1:n:Среднее значение|1:SpNum:|1:Fmax:48600 Н|1:smax:618,8 МПа|1:emax:21,9 %\r\n";
    EXPECT_EQ(Report(33), Header("") + Utf8ToCp1251(expected) + Header("2"));
}

// Paper: the unit lines of its own descriptor, the grid cells, no common fields, no "void".
TEST_F(SeriesReportGridTextTest, PaperIso1924_2WritesItsUnitsAndTheGridCells)
{
    SetGrid({{"", "", "", "", "", "", "", "", "", "", "", "", ""},
             {"1", "5", "50", "2,1", "1,4", "3,3", "41", "60", "77", "0,9", "500", "3000", "1.dat"},
             {"2", "6", "51", "2,2", "1,5", "3,4", "42", "61", "78", "1,0", "510", "3100", "2.dat"},
             {"3", "7", "52", "2,3", "1,6", "3,5", "43", "62", "79", "1,1", "520", "3200", "3.dat"}});
    const std::string expected =
        "|0:Fmaxu:Н\r\n|0:dlu:мм\r\n|0:Su:кН/м\r\n|0:Iu:Н·м/г\r\n|0:Eu:мДж\r\n|0:Zu:Дж/мUnicode(178)\r\n"
        "|0:Izu:мДж/г\r\n|0:Smaxu:Н/мм\r\n|0:modu:МПа\r\n"
        "|1:n:1|1:SpNum:5|1:Fmax:50|1:dl:2,1|1:e:1,4|1:S:3,3|1:I:41|1:E:60|1:Z:77|1:Iz:0,9|1:Smax:500|1:mod:3000\r\n"
        "|1:n:3|1:SpNum:7|1:Fmax:52|1:dl:2,3|1:e:1,6|1:S:3,5|1:I:43|1:E:62|1:Z:79|1:Iz:1,1|1:Smax:520|1:mod:3200\r\n";
    EXPECT_EQ(Report(36), Header("") + Utf8ToCp1251(expected) + Header("2"));
}

// Cracked beam: grid cells in both tables with the table's digit, the common fields, "√" and
// "²" as tokens, the header again.
TEST_F(SeriesReportGridTextTest, CrackedBeamWritesGridCellsInBothTables)
{
    std::vector<std::string> row(21);
    const auto gridRow = [&](const char* n, const char* sp, const char* first) {
        std::vector<std::string> cells(21, "");
        cells[0] = n;
        cells[1] = sp;
        for (int c = 3; c <= 8; ++c)
            cells[static_cast<std::size_t>(c)] = std::string(first) + std::to_string(c);
        for (int c = 16; c <= 19; ++c)
            cells[static_cast<std::size_t>(c)] = std::string(first) + std::to_string(c);
        cells[2] = "марка";
        cells[20] = "файл";
        return cells;
    };
    SetGrid({std::vector<std::string>(21, "t"), gridRow("1", "1", "a"), gridRow("2", "2", "b"),
             gridRow("3", "3", "c"), gridRow("Среднее значение", "", "m")});
    grid.SetCell(6, 1, "2,5 МПа·√м");
    const auto line = [](int block, const char* n, const char* sp, const char* v, const char* kq) {
        const std::string p = "|" + std::to_string(block) + ":";
        return p + "n:" + n + p + "SpNum:" + sp + p + "Fmax:" + v + "3" + p + "Fr:" + v + "4" + p + "Mf:" + v + "5" +
               p + "Kq:" + kq + p + "sc:" + v + "7" + p + "W:" + v + "8" + p + "h:" + v + "16" + p + "w:" + v + "17" +
               p + "CrL0:" + v + "18" + p + "CrLk:" + v + "19" + SeriesReportEmptyCommon(block) + "\r\n";
    };
    const std::string expected =
        "|0:Fmaxu:Н\r\n|0:Fru:Н\r\n|0:Mfu:Н·м\r\n|0:Kqu:МПа·Unicode(8730)м\r\n|0:scu:МПа\r\n|0:Wu:Дж\r\n"
        "|0:mm2:ммUnicode(178)\r\n" +
        line(1, "1", "1", "a", "2,5 МПа·Unicode(8730)м") + line(1, "3", "3", "c", "c6") +
        line(1, "Среднее значение", "", "m", "m6") + "|0:void:\r\n" + line(2, "1", "1", "a", "2,5 МПа·Unicode(8730)м") +
        line(2, "3", "3", "c", "c6") + "|0:void:\r\n";
    EXPECT_EQ(Report(38), Header("") + Utf8ToCp1251(expected) + Header("2"));
}

// Nonwovens tension: six unit lines, eighteen values from the results texts in three groups,
// the sizes of its kind after the common fields, the statistics of each value, no closing
// header.
TEST_F(SeriesReportGridTextTest, NonwovensTensionWritesItsSixUnitsAndEighteenKeys)
{
    SetGrid({{"", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"Среднее значение", ""}});
    SetTexts(18);
    // The sizes of the tests; the statistics row has none.
    specimen.SetKind(10, true, true);
    SetSizes(specimen, "W", 4);
    // Test 1 along: its across group shows "-".
    for (int c = 12; c < 18; ++c)
        (*results.GetColumn(c))[1] = "-";
    const char* const keys[] = {"Fmax",   "amax",   "dlr",   "er",    "R",      "sF",     "FmaxAl", "amaxAl", "dlrAl",
                                "erAl",   "RAl",    "sFAl",  "FmaxAc", "amaxAc", "dlrAc",  "erAc",   "RAc",    "sFAc"};
    const auto line = [&](int block, int row, const char* n) {
        const std::string p = "|" + std::to_string(block) + ":";
        std::string text = p + "n:" + n + p + "SpNum:" + (row == 4 ? "" : n);
        for (int c = 0; c < 18; ++c)
            text += p + keys[c] + ":" + results.GetCell(c, row);
        const std::string sizes =
            row == 4 ? p + "WLen:" + p + "L0:" + p + "A:" + p + "Width:" + p + "b:" + p + "B:" + p + "k:" + p +
                           "DensityType:" + p + "DT:" + p + "M:" + p + "N:" + p + "T:"
                     : SrwSizes(block, "WLen:0 L0:0 A:0 Width:1 b:1 B:1 k:2 DensityType:3 DT:3 M:4 N:5 T:6", "", "W", row);
        return text + SeriesReportEmptyCommon(block) + sizes + "\r\n";
    };
    std::string expected = "|0:Fu:Н\r\n|0:au:кН/м\r\n|0:Ru:Н·см\r\n|0:sFu:Н·м/г\r\n|0:Mu:г/мUnicode(178)\r\n"
                           "|0:Tu:текс\r\n";
    expected += line(1, 1, "1") + line(1, 3, "3") + line(1, 4, "Среднее значение") + "|0:void:\r\n" + line(2, 1, "1") +
                line(2, 3, "3") + "|0:void:\r\n";
    for (int c = 0; c < 18; ++c)
        expected += SeriesReportStatLines(keys[c], c);
    const std::string text = Report(23);
    EXPECT_EQ(text, Header("") + Utf8ToCp1251(expected));
    EXPECT_NE(text.find("|1:FmaxAc:-|1:amaxAc:-|1:dlrAc:-|1:erAc:-|1:RAc:-|1:sFAc:-"), std::string::npos);
}

// Delamination: 25 and 32 take their per-width units from different records; each row ends
// with the width twice.
TEST_F(SeriesReportGridTextTest, DelaminationUnitsDifferBetweenItsTwoTestTypes)
{
    SetGrid({{"", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}});
    SetTexts(2);
    specimen.SetKind(12, true, true);
    SetSizes(specimen, "W");
    const auto line = [](int block, const char* n) {
        const std::string p = "|" + std::to_string(block) + ":";
        const std::string r = n;
        return p + "n:" + n + p + "SpNum:" + n + p + "Favg:R0." + r + p + "aavg:R1." + r + SeriesReportEmptyCommon(block) + p +
               "Width:W0." + r + p + "b:W0." + r + "\r\n";
    };
    const std::string tables = line(1, "1") + line(1, "3") + "|0:void:\r\n" + line(2, "1") + line(2, "3") +
                               "|0:void:\r\n" + SeriesReportStatLines("Favg", 0) + SeriesReportStatLines("aavg", 1);
    EXPECT_EQ(Report(25), Header("") + Utf8ToCp1251("|0:Fu:Н\r\n|0:au:сН/см\r\n" + tables));
    EXPECT_EQ(Report(32), Header("") + Utf8ToCp1251("|0:Fu:Н\r\n|0:au:Н/мм\r\n" + tables));
}

// Rubber tension: its record's units, eight values, the tension sizes three times up to the
// area, six statistics, no closing header.
TEST_F(SeriesReportGridTextTest, RubberTensionWritesResultsColumnsAndStatistics)
{
    SetGrid({{"", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}});
    SetTexts(13);
    SetSizes(plasticTension[0], "T");
    SetSizes(plasticTension[1], "K");
    const auto line = [](int block, const char* n) {
        const std::string p = "|" + std::to_string(block) + ":";
        const std::string r = std::string(".") + n;
        return p + "n:" + n + p + "SpNum:" + n + p + "Fmax:R0" + r + p + "smax:R1" + r + p + "tsmax:R2" + r + p +
               "dlmax:R3" + r + p + "emax:R4" + r + p + "ep:R10" + r + p + "b:R11" + r + p + "d:R12" + r +
               SeriesReportEmptyCommon(block) + SrwTensionSizes(block, "l:0 L:0 wl:1 F:2 Area:2", std::stoi(n)) + "\r\n";
    };
    const std::string expected = "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n" + line(1, "1") +
                                 line(1, "3") + "|0:void:\r\n" + line(2, "1") + line(2, "3") + "|0:void:\r\n" +
                                 SeriesReportStatLines("Fmax", 0) + SeriesReportStatLines("smax", 1) + SeriesReportStatLines("tsmax", 2) +
                                 SeriesReportStatLines("dlmax", 3) + SeriesReportStatLines("emax", 4) + SeriesReportStatLines("ep", 10);
    EXPECT_EQ(Report(29), Header("") + Utf8ToCp1251(expected));
}

// Label peel: four unit lines, two values, the tape width as "Width" and "b" after the common
// fields, two statistics, no closing header.
TEST_F(SeriesReportGridTextTest, LabelPeelWritesTheWidthInBothTables)
{
    SetGrid({{"", ""}, {"1", "4"}, {"2", "5"}, {"3", "6"}, {"Среднее значение", ""}});
    SetTexts(2);
    specimen.SetKind(12, true, true);
    SetSizes(specimen, "W", 4);
    const std::string expected =
        "|0:Fu:Н\r\n"
        "|0:au:Н/м\r\n"
        "|0:dlu:мм\r\n"
        "|0:mm2:ммUnicode(178)\r\n"
        "|1:n:1|1:SpNum:4|1:Fmax:R0.1|1:amax:R1.1" + SeriesReportEmptyCommon(1) + "|1:Width:W0.1|1:b:W0.1\r\n"
        "|1:n:3|1:SpNum:6|1:Fmax:R0.3|1:amax:R1.3" + SeriesReportEmptyCommon(1) + "|1:Width:W0.3|1:b:W0.3\r\n"
        "|1:n:Среднее значение|1:SpNum:|1:Fmax:R0.4|1:amax:R1.4" + SeriesReportEmptyCommon(1) + "|1:Width:|1:b:\r\n"
        "|0:void:\r\n"
        "|2:n:1|2:SpNum:4|2:Fmax:R0.1|2:amax:R1.1" + SeriesReportEmptyCommon(2) + "|2:Width:W0.1|2:b:W0.1\r\n"
        "|2:n:3|2:SpNum:6|2:Fmax:R0.3|2:amax:R1.3" + SeriesReportEmptyCommon(2) + "|2:Width:W0.3|2:b:W0.3\r\n"
        "|0:void:\r\n"
        "|0:FmaxMean:S0.0\r\n|0:FmaxMin:S0.1\r\n|0:FmaxMax:S0.2\r\n|0:FmaxSko:S0.3\r\n|0:FmaxStDev:S0.4\r\n"
        "|0:FmaxCv:S0.5\r\n|0:FmaxMeanStDev:S0.6\r\n|0:FmaxMeanVar:S0.7\r\n"
        "|0:amaxMean:S1.0\r\n|0:amaxMin:S1.1\r\n|0:amaxMax:S1.2\r\n|0:amaxSko:S1.3\r\n|0:amaxStDev:S1.4\r\n"
        "|0:amaxCv:S1.5\r\n|0:amaxMeanStDev:S1.6\r\n|0:amaxMeanVar:S1.7\r\n";
    EXPECT_EQ(Report(34), Header("") + Utf8ToCp1251(expected));
}

// The window refills its size store for every series it shows: a delamination series shown
// after a nonwovens tension series reports its own widths, none of the other's sizes.
TEST_F(SeriesReportWritersTest, DelaminationAfterNonwovensTensionReportsItsOwnWidths)
{
    const auto sized = [](int id, const char* width) {
        TestResult_2 t;
        t.StartConfig.TestTypeId = id;
        if (id == 23) {
            t.SpecimenParams.Block<10>().WLen.Text = "100";
            t.SpecimenParams.Block<10>().Width.Text = width;
            t.SpecimenParams.Block<10>().Parse();
        } else {
            t.SpecimenParams.Block<12>().Width.Text = width;
            t.SpecimenParams.Block<12>().Parse();
        }
        return t;
    };
    // The store as the window leaves it after showing a series.
    const auto refill = [&](int id) {
        specimen.SetKind(TestTypeToSpecimenParamsKind(id), true, true);
        specimen.AddEmptyRow(true, false);
        specimen.Fill(false, list, units, withUnits);
    };
    SetGrid({{"", ""}, {"1", "1"}, {"2", "2"}});
    list.AddAsStored(sized(23, "50"));
    list.AddAsStored(sized(23, "50"));
    refill(23);
    EXPECT_NE(Report(23).find("|1:DataFile:|1:WLen:100|1:L0:100|1:A:100|1:Width:50|1:b:50|1:B:50|"),
              std::string::npos);

    list.Clear();
    list.AddAsStored(sized(25, "25"));
    list.AddAsStored(sized(25, "30"));
    refill(25);
    const std::string text = Report(25);
    for (const char* own : {"|1:DataFile:|1:Width:25|1:b:25\r\n", "|1:DataFile:|1:Width:30|1:b:30\r\n",
                            "|2:DataFile:|2:Width:25|2:b:25\r\n", "|2:DataFile:|2:Width:30|2:b:30\r\n"})
        EXPECT_NE(text.find(own), std::string::npos) << own;
    EXPECT_EQ(text.find("100"), std::string::npos);
    EXPECT_EQ(text.find(":50"), std::string::npos);
}

// Metals tension: "mod" and "E" both read column 37, in the values and in the statistics; each
// row ends with every tension size three times.
TEST_F(SeriesReportGridTextTest, MetalsTensionWritesModulusTwiceAndNoClosingHeader)
{
    SetGrid({{"", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}});
    SetTexts(48);
    SetSizes(plasticTension[0], "T");
    SetSizes(plasticTension[1], "K");
    const std::vector<std::pair<const char*, int>> keys = {
        {"Fmax", 0}, {"smax", 3}, {"emax", 5}, {"Fr", 9},   {"sr", 12},  {"dlr", 14}, {"er", 15},
        {"dr", 18},  {"qr", 17},  {"Fyu", 22}, {"syu", 25}, {"Fyl", 23}, {"syl", 26}, {"Fyo", 28},
        {"syo", 29}, {"mod", 37}, {"E", 37},   {"Dim0", 46}, {"Dimk", 47}};
    const auto line = [&](int block, const char* n) {
        const std::string p = "|" + std::to_string(block) + ":";
        std::string text = p + "n:" + n + p + "SpNum:" + n;
        for (const auto& [key, column] : keys)
            text += p + key + ":R" + std::to_string(column) + "." + n;
        return text + SeriesReportEmptyCommon(block) +
               SrwTensionSizes(block, "l:0 L:0 wl:1 F:2 Area:2 d:3 a:4 b:5 pid:6 pia:7 rido:8 ridi:9 seF:10",
                               std::stoi(n)) +
               "\r\n";
    };
    std::string expected = "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:modu:МПа\r\n|0:Eu:МПа\r\n|0:mm2:ммUnicode(178)\r\n" +
                           line(1, "1") + line(1, "3") + "|0:void:\r\n" + line(2, "1") + line(2, "3") + "|0:void:\r\n";
    for (std::size_t i = 0; i + 2 < keys.size(); ++i)
        expected += SeriesReportStatLines(keys[i].first, keys[i].second);
    EXPECT_EQ(Report(40), Header("") + Utf8ToCp1251(expected));
}

// Metals shear: grid texts, the scheme included, no statistics, the header again.
TEST_F(SeriesReportGridTextTest, MetalsShearCopiesGridTextsWithoutStatistics)
{
    SetGrid({{"", "", "", "", "", "", "", ""},
             {"1", "1", "М", "5,2 кН", "330 МПа", "4,5 мм", "Одинарный срез", "1.dat"},
             {"2", "2", "М", "5,3 кН", "335 МПа", "4,5 мм", "Двойной срез", "2.dat"},
             {"3", "3", "М", "5,1 кН", "325 МПа", "4,5 мм", "-", "3.dat"}});
    SetTexts(8);
    const auto line = [](int block, const char* n, const char* f, const char* s, const char* ts) {
        const std::string p = "|" + std::to_string(block) + ":";
        return p + "n:" + n + p + "SpNum:" + n + p + "Fmax:" + f + p + "smax:" + s + p + "d:4,5 мм" + p + "ts:" + ts +
               SeriesReportEmptyCommon(block) + "\r\n";
    };
    const std::string expected = "|0:Fmaxu:Н\r\n|0:smaxu:МПа\r\n|0:du:мм\r\n|0:mm2:ммUnicode(178)\r\n" +
                                 line(1, "1", "5,2 кН", "330 МПа", "Одинарный срез") + line(1, "3", "5,1 кН", "325 МПа", "-") +
                                 "|0:void:\r\n" + line(2, "1", "5,2 кН", "330 МПа", "Одинарный срез") +
                                 line(2, "3", "5,1 кН", "325 МПа", "-") + "|0:void:\r\n";
    EXPECT_EQ(Report(41), Header("") + Utf8ToCp1251(expected) + Header("2"));
}

// Plastics compression: every key, the columns no grid shows too, the compression sizes bare
// and with "0", the header again.
TEST_F(SeriesReportGridTextTest, PlasticsCompressionWritesEveryKeyForBothTestTypes)
{
    SetGrid({{"", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}});
    SetTexts(35);
    SetSizes(plasticCompression, "C");
    const std::vector<std::pair<const char*, int>> keys = {
        {"Fmax", 0},  {"smax", 3},  {"dlmax", 4}, {"emax", 5}, {"amax", 6},  {"Fr", 7},    {"sr", 10},  {"dlr", 11},
        {"er", 12},   {"ar", 13},   {"Fy", 14},   {"sy", 17},  {"Fyu", 15},  {"syu", 18},  {"Fyl", 16}, {"syl", 19},
        {"Fyo", 21},  {"syo", 22},  {"dly", 23},  {"ey", 24},  {"dlyu", 25}, {"eyu", 26},  {"dlyl", 27}, {"eyl", 28},
        {"ed", 29},   {"Fd", 30},   {"sd", 31},   {"E", 33},   {"Dim0", 34}};
    const auto line = [&](int block, const char* n) {
        const std::string p = "|" + std::to_string(block) + ":";
        std::string text = p + "n:" + n + p + "SpNum:" + n;
        for (const auto& [key, column] : keys)
            text += p + key + ":R" + std::to_string(column) + "." + n;
        const std::string sizes = "h:0 H:0 F:1 Area:1 d:2 a:3 b:4 pid:5 pia:6 rido:7 ridi:8 seF:9";
        return text + SeriesReportEmptyCommon(block) + SrwSizes(block, sizes, "", "C", std::stoi(n)) +
               SrwSizes(block, sizes, "0", "C", std::stoi(n)) + "\r\n";
    };
    std::string expected = "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:Eu:МПа\r\n|0:mm2:ммUnicode(178)\r\n" +
                           line(1, "1") + line(1, "3") + "|0:void:\r\n" + line(2, "1") + line(2, "3") + "|0:void:\r\n";
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        expected += SeriesReportStatLines(keys[i].first, keys[i].second);
    EXPECT_EQ(Report(46), Header("") + Utf8ToCp1251(expected) + Header("2"));
    EXPECT_EQ(Report(50), Header("") + Utf8ToCp1251(expected) + Header("2"));
}

// Shock absorbers: 47 and 48 differ by the length unit and "dlmax".
TEST_F(SeriesReportGridTextTest, ShockAbsorbersDifferByTheDeformation)
{
    SetGrid({{"", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}});
    SetTexts(2);
    const std::string text47 = Report(47);
    const std::string text48 = Report(48);
    EXPECT_NE(text47.find(Utf8ToCp1251("|0:Fu:Н\r\n|0:dlu:мм\r\n|0:mm2:")), std::string::npos);
    EXPECT_NE(text47.find("|2:n:3|2:SpNum:3|2:Fmax:R0.3|2:dlmax:R1.3|2:TestType:"), std::string::npos);
    EXPECT_NE(text47.find("|0:dlmaxMeanVar:S1.7\r\n"), std::string::npos);
    EXPECT_NE(text48.find(Utf8ToCp1251("|0:Fu:Н\r\n|0:mm2:")), std::string::npos);
    EXPECT_NE(text48.find("|2:n:3|2:SpNum:3|2:Fmax:R0.3|2:TestType:"), std::string::npos);
    EXPECT_EQ(text48.find("dlmax"), std::string::npos);
    for (const std::string& text : {text47, text48})
        EXPECT_EQ(text.substr(text.size() - Header("2").size()), Header("2"));
}

namespace {

// Wires of 1000, 1001, ... N with no strength, forces shown with one decimal.
struct SeriesReportWireListTest : SeriesReportWritersTest {
    SeriesReportWireListTest()
    {
        params.TestTypeId = 92;
        rounding.SetForceRange(5000);
        RegisterStatisticsFamilies();
    }
};

struct SrwListCase {
    int Wires;
    bool WithStrength;
    const char* Expected;
    int Excluded = -1;  // the index of an excluded wire
};

const SrwListCase kSrwListCases[] = {
    {1, false, "1. 1000,0 Н  |EOL:"},
    {3, false, "1. 1000,0 Н  2. 1001,0 Н  3. 1002,0 Н  |EOL:"},
    {7, false, "1. 1000,0 Н  2. 1001,0 Н  3. 1002,0 Н  4. 1003,0 Н  5. 1004,0 Н  6. 1005,0 Н  7. 1006,0 Н|EOL:"},
    {10, false,
     "1. 1000,0 Н  3. 1002,0 Н  5. 1004,0 Н  7. 1006,0 Н  8. 1007,0 Н  9. 1008,0 Н  10. 1009,0 Н|EOL:"
     "2. 1001,0 Н  4. 1003,0 Н  6. 1005,0 Н  |EOL:"},
    {1, true, "1. 1000,0 Н -  |EOL:"},
    {3, true, "1. 1000,0 Н -  2. 1001,0 Н -  3. 1002,0 Н -  |EOL:"},
    {4, true, "1. 1000,0 Н -  2. 1001,0 Н -  3. 1002,0 Н -  4. 1003,0 Н -|EOL:"},
    {10, true,
     "1. 1000,0 Н -  4. 1003,0 Н -  7. 1006,0 Н -  9.  1008,0 Н -|EOL:"
     "2. 1001,0 Н -  5. 1004,0 Н -  8. 1007,0 Н -  10. 1009,0 Н -|EOL:"
     "3. 1002,0 Н -  6. 1005,0 Н -  |EOL:"},
    // An excluded wire keeps its number; "искл" is padded in letters to the column's longest.
    {10, false,
     "1. 1000,0 Н  3. 1002,0 Н  5. 1004,0 Н  7. 1006,0 Н  8. 1007,0 Н  9. 1008,0 Н  10. 1009,0 Н|EOL:"
     "2. искл      4. 1003,0 Н  6. 1005,0 Н  |EOL:",
     1},
    {10, true,
     "1. 1000,0 Н -  4. 1003,0 Н -  7. 1006,0 Н -  9.  1008,0 Н -|EOL:"
     "2. 1001,0 Н -  5. искл        8. 1007,0 Н -  10. 1009,0 Н -|EOL:"
     "3. 1002,0 Н -  6. 1005,0 Н -  |EOL:",
     4},
    // In the last block the excluded wire's strength column is empty.
    {10, true,
     "1. 1000,0 Н -  4. 1003,0 Н -  7. 1006,0 Н -  9.  1008,0 Н -|EOL:"
     "2. 1001,0 Н -  5. 1004,0 Н -  8. 1007,0 Н -  10. искл      |EOL:"
     "3. 1002,0 Н -  6. 1005,0 Н -  |EOL:",
     9},
};

}  // namespace

// The wires run down a block, then down the next; the first blocks take one more when the
// count does not divide; the last block has no blanks behind its values.
TEST_F(SeriesReportWireListTest, ListsFillTheirBlocksAcrossGroupSizes)
{
    for (const SrwListCase& c : kSrwListCases) {
        TestResultList group;
        for (int i = 0; i < c.Wires; ++i)
            group.Add(SrwTest(std::to_string(i) + ".dat", i == c.Excluded, 1000.0f + static_cast<float>(i), "1,6", "А"));
        std::string text;
        const SeriesReportData data(Source());
        if (c.WithStrength)
            data.WriteReportWireRopeGost3241FmaxSmaxList(text, group, 4);
        else
            data.WriteReportWireRopeGost3241FmaxList(text, group, 7);
        EXPECT_EQ(text, Utf8ToCp1251(c.Expected)) << c.Wires << " " << c.WithStrength << " " << c.Excluded;
    }
    TestResultList group;
    group.Add(SrwTest("1.dat", false, 1000, "1,6", "А"));
    std::string text;
    SeriesReportData(Source()).WriteReportWireRopeGost3241FmaxList(text, group, 0);
    EXPECT_EQ(text, "");
}

// Two groups: eight wires of 1,6 mm marked "А" with the third excluded, one wire "Б" without a
// diameter; the grid as the window builds it, with the statistics row "Среднее значение".
TEST_F(SeriesReportWireListTest, WireTableWritesGridRowsGroupLinesStatisticsAndTotals)
{
    for (int i = 0; i < 8; ++i)
        list.AddAsStored(SrwTest("a" + std::to_string(i) + ".dat", i == 2, 1000.0f + 10.0f * static_cast<float>(i),
                                 "1,6", "А"));
    list.AddAsStored(SrwTest("b.dat", false, 1080, "", "Б"));
    filters.Add(list.Get(0)->SpecimenParams.DiameterParams, "А");
    filters.Add(list.Get(8)->SpecimenParams.DiameterParams, "Б");
    std::vector<std::vector<std::string>> cells = {{"№", "№ обр."}, {"Пучок 1 из 2", ""}};
    for (int i = 1; i <= 8; ++i)
        cells.push_back({std::to_string(i), std::to_string(i)});
    cells.insert(cells.end(), {{"Среднее значение", ""}, {"", ""}, {"Пучок 2 из 2", ""}, {"1", "9"},
                               {"Среднее значение", ""}, {"", ""}, {"Все проволоки", ""}});
    SetGrid(cells);
    for (int n : {-1, -1, 0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, 8, -1, -1, -1})
        rowMap.Add(n);
    results.SetColumnCount(2);
    for (int r = 0; r < grid.RowCount(); ++r) {
        results.GetColumn(0)->Add(r == 0 ? "" : "F" + std::to_string(r));
        results.GetColumn(1)->Add(r == 0 ? "" : "s" + std::to_string(r));
    }
    statistics.SetColumnCount(2);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 8; ++k)
            statistics.GetColumn(c)->Add("S" + std::to_string(c) + "." + std::to_string(k));
    // The diameter and the area by grid row.
    specimen.SetKind(25, true, true);
    SetSizes(specimen, "D");

    const std::string text = Report(92);
    // No diameter and no area is shared by all included wires: "1,6" mm beside the wire without
    // one. Then the four unit lines.
    std::string expected = "|0:d:\r\n|0:Area:\r\n"
                           "|0:Fu:Н\r\n|0:su:Н/ммUnicode(178)\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n";
    for (int r = 1; r < 17; ++r) {
        if (r == 4)  // the excluded wire
            continue;
        const std::string row = std::to_string(r);
        expected += "|1:n:" + cells[static_cast<std::size_t>(r)][0] + "|1:SpNum:" + cells[static_cast<std::size_t>(r)][1] +
                    "|1:Fmax:F" + row + "|1:smax:s" + row + SeriesReportEmptyCommon(1) + "|1:d:D0." + row + "|1:Area:D1." + row +
                    "\r\n";
    }
    expected += "|0:void:\r\n|0:NumOfGr:2\r\n";
    const std::string head = Header("");
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::string body = text.substr(head.size());
    ASSERT_EQ(body.substr(0, Utf8ToCp1251(expected).size()), Utf8ToCp1251(expected));

    // The group lines: one line each, no line end inside.
    std::size_t start = Utf8ToCp1251(expected).size();
    const std::size_t end1 = body.find("\r\n", start);
    const std::string group1 = body.substr(start, end1 - start);
    const std::string group1Head =
        "|3:GrNum:1|3:Grd:1,6 мм|3:GrSpMark:А|3:GrNumOfTests:7|3:GrNumOfTestsAll:8|3:GrNumOfTestsExcl:1"
        "|3:FmaxList:1. 1000,0 Н  3. искл  4. 1030,0 Н  5. 1040,0 Н  6. 1050,0 Н  7. 1060,0 Н  8. 1070,0 Н|EOL:"
        "2. 1010,0 Н  |EOL:"
        "|3:FmaxSmaxList:1. 1000,0 Н -  3. искл        5. 1040,0 Н -  7. 1060,0 Н -|EOL:"
        "2. 1010,0 Н -  4. 1030,0 Н -  6. 1050,0 Н -  8. 1070,0 Н -|EOL:"
        // 1000, 1010, 1030 .. 1070 N: mean 7260 / 7; deviations squared sum to 3942,86, so Sko
        // sqrt(3942,86 / 7), StDev sqrt(3942,86 / 6), Cv StDev / mean, MeanStDev StDev / sqrt(7).
        "|3:FmaxMean:1037,1 Н|3:FmaxMin:1000,0 Н|3:FmaxMax:1070,0 Н|3:FmaxSko:23,7 Н|3:FmaxStDev:25,6 Н"
        "|3:FmaxCv:2,47 %|3:FmaxMeanStDev:9,7 Н|3:FmaxMeanVar:0,934 %"
        // No wire has a strength: all eight are written, empty.
        "|3:smaxMean:|3:smaxMin:|3:smaxMax:|3:smaxSko:|3:smaxStDev:|3:smaxCv:|3:smaxMeanStDev:|3:smaxMeanVar:";
    EXPECT_EQ(group1, Utf8ToCp1251(group1Head));
    const std::size_t end2 = body.find("\r\n", end1 + 2);
    const std::string group2 = body.substr(end1 + 2, end2 - end1 - 2);
    EXPECT_EQ(group2.substr(0, Utf8ToCp1251("|3:GrNum:2|3:Grd:|3:GrSpMark:Б|3:GrNumOfTests:1|3:GrNumOfTestsAll:1"
                                       "|3:GrNumOfTestsExcl:0|3:FmaxList:1. 1080,0 Н  |EOL:|3:FmaxSmaxList:1. 1080,0 Н -  |EOL:")
                                   .size()),
              Utf8ToCp1251("|3:GrNum:2|3:Grd:|3:GrSpMark:Б|3:GrNumOfTests:1|3:GrNumOfTestsAll:1|3:GrNumOfTestsExcl:0"
                      "|3:FmaxList:1. 1080,0 Н  |EOL:|3:FmaxSmaxList:1. 1080,0 Н -  |EOL:"));

    // Then the statistics of all wires and the totals: 7260 + 1080 N over the included wires;
    // seven wires of 1,6 mm: 7 x 2,0106193 = 14,074335 mm²; 7260 / 14,074335 = 515.8 N/mm².
    std::string tail = "|0:void:\r\n" + SeriesReportStatLines("Fmax", 0) + SeriesReportStatLines("smax", 1) +
                       "|0:AllWireFmax:8340 Н\r\n|0:AllWiresmax:516 Н/ммUnicode(178)\r\n"
                       "|0:AllWireArea:14,0743 ммUnicode(178)\r\n";
    EXPECT_EQ(body.substr(end2 + 2), Utf8ToCp1251(tail));
}

namespace {

// A rope of wires (diameter as typed, its area as the grid shows it, mark, excluded) and the
// grid's rows as the window shows them with no statistic switched on; the sizes shared by the
// included wires.
struct SrwCommonSizeCase {
    std::vector<std::tuple<const char*, const char*, const char*, bool>> Wires;
    std::vector<std::pair<std::string, int>> Rows;  // column 0 of the grid, the wire shown or -1
    const char* Expected;
};

const SrwCommonSizeCase kSrwCommonSizeCases[] = {
    // One bundle: every wire is 1,6 mm; pi * 1,6² / 4 = 2,0106 mm², four significant digits.
    {{{"1,6", "2,011", "А", false}, {"1,6", "2,011", "А", false}, {"1,6", "2,011", "А", false}},
     {{"Пучок 1 из 1", -1}, {"1", 0}, {"2", 1}, {"3", 2}, {"", -1}, {"Все проволоки", -1}},
     "|0:d:1,6\r\n|0:Area:2,011\r\n"},
    // The excluded first wire does not count; the included ones differ.
    {{{"1,6", "2,011", "А", true}, {"1,6", "2,011", "А", false}, {"2,0", "3,142", "Б", false}},
     {{"Пучок 1 из 2", -1}, {"1", 0}, {"2", 1}, {"", -1}, {"Пучок 2 из 2", -1}, {"1", 2}, {"", -1},
      {"Все проволоки", -1}},
     "|0:d:\r\n|0:Area:\r\n"},
};

}  // namespace

// The grid shows the wires between bundle headings, so its size rows are not in list order:
// the sizes all included wires share are taken over the wires themselves.
TEST_F(SeriesReportWireListTest, CommonSizesAreThoseOfTheIncludedWires)
{
    for (const SrwCommonSizeCase& c : kSrwCommonSizeCases) {
        list.Clear();
        filters.Clear();
        rowMap.Clear();
        for (const auto& [diameter, area, mark, excluded] : c.Wires) {
            list.AddAsStored(SrwTest("w.dat", excluded, 1000, diameter, mark));
            const TestResult_2& wire = *list.Get(list.GetCount() - 1);
            if (!filters.Contains(wire.SpecimenParams.DiameterParams, mark))
                filters.Add(wire.SpecimenParams.DiameterParams, mark);
        }
        std::vector<std::vector<std::string>> cells = {{"№", "№ обр."}};
        rowMap.Add(-1);
        specimen.SetKind(25, true, true);
        specimen.AddEmptyRow(true, false);
        for (const auto& [caption, wire] : c.Rows) {
            cells.push_back({caption, ""});
            rowMap.Add(wire);
            // The grid's size cells: the wire's own, empty beside a heading.
            const auto& shown = c.Wires[static_cast<std::size_t>(wire < 0 ? 0 : wire)];
            specimen.GetColumn(0)->Add(wire < 0 ? "" : std::get<0>(shown));
            specimen.GetColumn(1)->Add(wire < 0 ? "" : std::get<1>(shown));
        }
        SetGrid(cells);
        const std::string text = Report(92);
        const std::string head = Header("");
        EXPECT_EQ(text.substr(head.size(), text.find("|0:Fu:") - head.size()), Utf8ToCp1251(c.Expected)) << c.Expected;
    }
}

// A row whose test the list no longer holds is left out; a group whose filter takes no wire
// has no line but is counted.
TEST_F(SeriesReportWireListTest, MissingRecordsAndEmptyGroups)
{
    list.AddAsStored(SrwTest("a.dat", false, 1000, "1,6", "А"));
    filters.Add(list.Get(0)->SpecimenParams.DiameterParams, "А");
    filters.Add(list.Get(0)->SpecimenParams.DiameterParams, "В");
    SetGrid({{"", ""}, {"Пучок 1 из 2", ""}, {"1", "1"}, {"5", "5"}});
    for (int n : {-1, -1, 0, 42})
        rowMap.Add(n);
    const std::string text = Report(92);
    EXPECT_NE(text.find("|1:n:1|1:SpNum:1|"), std::string::npos);
    EXPECT_EQ(text.find("|1:n:5|"), std::string::npos);
    EXPECT_NE(text.find("|0:NumOfGr:2\r\n|3:GrNum:1|"), std::string::npos);
    EXPECT_EQ(text.find("|3:GrNum:2|"), std::string::npos);
}

namespace {

// The shape of each writer's text: its first unit key (none: the table follows the header),
// its "void" lines, whether rows carry the common fields, the first specimen key after them
// (none: the row ends there), its first statistics stem, and whether the header closes it.
struct SrwShape {
    int TestTypeId;
    const char* FirstUnit;
    int Voids;
    bool Common;
    const char* FirstSize;
    const char* FirstStats;
    bool Closing;
};

const SrwShape kSrwShapes[] = {
    {12, nullptr, 0, false, nullptr, nullptr, true},  {14, nullptr, 0, false, nullptr, nullptr, true},
    {15, nullptr, 0, false, nullptr, nullptr, true},  {16, nullptr, 0, false, nullptr, nullptr, true},
    {17, nullptr, 0, false, nullptr, nullptr, true},  {21, nullptr, 0, false, nullptr, nullptr, true},
    {22, nullptr, 0, false, nullptr, nullptr, true},  {28, nullptr, 0, false, nullptr, nullptr, true},
    {30, "Fmaxu", 0, false, nullptr, nullptr, true},  {31, "F10u", 0, false, nullptr, nullptr, true},
    {33, "Fmaxu", 0, false, nullptr, nullptr, true},  {35, "Fmaxu", 0, false, nullptr, nullptr, true},
    {36, "Fmaxu", 0, false, nullptr, nullptr, true},  {37, "Fmaxu", 0, false, nullptr, nullptr, true},
    {23, "Fu", 2, true, "WLen", "Fmax", false},       {24, "Fu", 2, true, nullptr, "Fmax", false},
    {25, "Fu", 2, true, "Width", "Favg", false},      {26, "Fu", 2, true, nullptr, "Fmax", false},
    {27, "Fu", 2, true, "N", "Fmax", false},          {32, "Fu", 2, true, "Width", "Favg", false},
    {29, "Fu", 2, true, "l", "Fmax", false},          {34, "Fu", 2, true, "Width", "Fmax", false},
    {38, "Fmaxu", 2, true, nullptr, nullptr, true},   {39, "Fu", 2, true, "l", "Fmax", true},
    {40, "Fu", 2, true, "l", "Fmax", false},          {41, "Fmaxu", 2, true, nullptr, nullptr, true},
    {46, "Fu", 2, true, "h", "Fmax", true},           {47, "Fu", 2, true, nullptr, "Fmax", true},
    {48, "Fu", 2, true, nullptr, "Fmax", true},       {50, "Fu", 2, true, "h", "Fmax", true},
    {51, "Fu", 2, true, "b", "Fmax", true},
    {95, "Fu", 2, true, "h", "Fmax", false},      {96, "Fu", 2, true, "H0", "H0", false},
    {97, "Fu", 2, true, "H0", "H0", false},       {98, "Fu", 2, true, "b", "FmaxAc", false},
    {99, "Fu", 2, true, "Width", "FmaxAc", false},  {100, "Fu", 2, true, "b", "FmaxAc", false},
    {102, "Fu", 2, true, "b", "Fmax", false},     {103, "Fu", 2, true, "b", "er", false},
    {104, "Fu", 2, true, "m", "Fmax", false},     {105, "Fu", 2, true, "b", "Fmax", false},
    {106, "Fu", 2, true, "Width", "amax", false},  {108, "Fu", 2, true, "d", "Fmax", false},
    {109, "Fu", 2, true, "l", "Fmax", false},     {110, "Fu", 2, true, "b", "Fmax", false},
    {112, "Fu", 2, true, "l", "Fmax", false},     {113, "Fu", 2, true, "b", "E", false},
    {114, "Fu", 2, true, "d", "Fmax", false},
};


}  // namespace

TEST_F(SeriesReportGridTextTest, EveryWriterHasTheShapeOfItsForm)
{
    SetGrid({std::vector<std::string>(21, "t"), std::vector<std::string>(21, "1"), std::vector<std::string>(21, "2"),
             std::vector<std::string>(21, "3")});
    SetTexts(48);
    for (const SrwShape& shape : kSrwShapes) {
        specimen.SetKind(TestTypeToSpecimenParamsKind(shape.TestTypeId), true, true);
        const std::string text = Report(shape.TestTypeId);
        const std::string head = Header("");
        ASSERT_EQ(text.substr(0, head.size()), head) << shape.TestTypeId;
        const std::string body = text.substr(head.size());
        const std::string first = shape.FirstUnit != nullptr ? "|0:" + std::string(shape.FirstUnit) + ":" : "|1:n:";
        EXPECT_EQ(body.substr(0, first.size()), first) << shape.TestTypeId;
        EXPECT_EQ(SeriesReportCount(body, "|0:void:\r\n"), static_cast<std::size_t>(shape.Voids)) << shape.TestTypeId;
        // Two included tests in each table.
        EXPECT_EQ(SeriesReportCount(body, "|1:TestType:"), shape.Common ? 2u : 0u) << shape.TestTypeId;
        EXPECT_EQ(SeriesReportCount(body, "|2:n:"), shape.Voids == 2 ? 2u : 0u) << shape.TestTypeId;
        if (shape.Common) {
            const std::string after = shape.FirstSize != nullptr ? "|1:" + std::string(shape.FirstSize) + ":" : "\r\n";
            EXPECT_EQ(SeriesReportCount(body, "|1:DataFile:" + after), 2u) << shape.TestTypeId;
        }
        if (shape.FirstStats != nullptr)
            EXPECT_NE(body.find("|0:" + std::string(shape.FirstStats) + "Mean:"), std::string::npos) << shape.TestTypeId;
        else
            EXPECT_EQ(body.find("Mean:"), std::string::npos) << shape.TestTypeId;
        const std::string closing = Header("2");
        const bool closes = body.size() >= closing.size() && body.substr(body.size() - closing.size()) == closing;
        EXPECT_EQ(closes, shape.Closing) << shape.TestTypeId;
    }
}

// Every test type of the selection has a writer of its own, but for the types the selection leaves
// without one: they share the frame alone.
TEST(SeriesReportWriterSelection, OnlyTheTypesWithoutAWriterTakeTheFrameAlone)
{
    const std::set<int> frameOnly = {1, 2, 3, 4, 5, 6, 7, 11, 13, 18, 19, 20, 65, 66, 67, 68, 69, 70};
    const SeriesReportWriter* frame = &SeriesReportData::WriterOf(1);
    for (int id = 0; id <= 114; ++id)
        EXPECT_EQ(&SeriesReportData::WriterOf(id) == frame, frameOnly.count(id) == 1) << id;
}
