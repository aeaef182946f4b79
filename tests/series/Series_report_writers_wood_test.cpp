/*
 * Checks the text bodies that the series report writers produce for ids 77 to 91, covering wood
 * bending and shear, veneer, fiberboard, pulp, nails and sealants. The fixture builds a series of
 * three tests with the second one excluded. It also builds a grid with three test rows and a mean
 * row, and fills the results, statistics and specimen columns with texts that name their column,
 * row or statistic, so every value in a report can be traced back to where it was read. Body calls
 * Report for an id, requires the shared header as a prefix and strips it. The expected output is a
 * sequence of "|table:key:value" lines converted to CP1251. Table 0 holds shared sizes, units and
 * statistics, table 1 holds the included tests plus the mean row, and table 2 holds the included
 * tests only. A "void" line follows each of tables 1 and 2, and all statistics come after the
 * second one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Const.h"
#include "platform/Cp1251.h"
#include "series/Series_report_data.h"
#include "support/Series_report_fixture.h"

namespace {

// The subsets in the order of the window's subset statistics, each suffix its own.
const char* const kSrwwSubsets[] = {"Al", "Ac", "Up", "Down", "AlUp", "AlDown", "AcUp", "AcDown"};

// Three tests, the second excluded; the grid shows them and the row "Среднее значение".
struct SrwwSeries : SeriesReportFixture {
    // Stores 1.dat to 3.dat and makes grid rows 1 to 3 hold test numbers 1 to 3 with specimen
    // numbers 11 to 13, while row 4 is the mean row; the expected tables therefore hold rows 1 and
    // 3, plus the mean in table 1 only.
    SrwwSeries()
    {
        for (int i = 0; i < 3; ++i) {
            TestResult_2 t;
            t.FileName = std::to_string(i + 1) + ".dat";
            // Only i == 1 is excluded, so 2.dat and grid row 2 appear in no expected table, and
            // shared sizes are compared over tests 1 and 3 alone.
            t.Excluded = i == 1;
            list.AddAsStored(t);
        }
        const char* const numbers[][2] = {{"№", "№ обр."}, {"1", "11"}, {"2", "12"}, {"3", "13"},
                                          {"Среднее значение", ""}};
        grid.SetColCount(2);
        grid.SetRowCount(5);
        for (int r = 0; r < 5; ++r) {
            grid.SetCell(0, r, numbers[r][0]);
            grid.SetCell(1, r, numbers[r][1]);
        }
        // Subset statistics are on by default; tests that want the form without them switch this
        // off themselves.
        withSubsets = true;
    }

    // Every statistics text of the whole series and of the eight subsets, `columns` columns.
    void SetStatistics(int columns)
    {
        // The subset holders get the same column count as the whole-series statistics, so any
        // column index c used below exists in all of them.
        statistics.SetColumnCount(columns);
        for (std::size_t j = 0; j < subsets.size(); ++j)
            subsets[j].SetColumnCount(columns);
        for (int c = 0; c < columns; ++c)
            for (int k = 0; k < 8; ++k) {
                // Eight texts per column, one per statistic k: the whole series writes "S<c>.<k>"
                // and each subset prefixes its own name, so column 9, statistic 6 of AcDown reads
                // "AcDown9.6", which shows both the source column and the subset in the output.
                statistics.GetColumn(c)->Add("S" + std::to_string(c) + "." + std::to_string(k));
                for (std::size_t j = 0; j < subsets.size(); ++j)
                    subsets[j].GetColumn(c)->Add(kSrwwSubsets[j] + std::to_string(c) + "." + std::to_string(k));
            }
    }

    // Results column c holds "R<c>.<row>" in rows 1 to 4.
    void SetPlainResults(int columns)
    {
        results.SetColumnCount(columns);
        // Row 0 stays empty as the header row, so column 4, row 3 reads "R4.3" and every written
        // key can be traced to the column it came from.
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < 5; ++r)
                results.GetColumn(c)->Add(r == 0 ? "" : "R" + std::to_string(c) + "." + std::to_string(r));
    }

    // The report without its header, which must open it.
    std::string Body(int id)
    {
        // The header is checked as a prefix and then cut off; a report shorter than the header
        // yields an empty body, so the comparisons fail rather than substr throwing out_of_range.
        const std::string text = Report(id);
        const std::string head = Header();
        EXPECT_EQ(text.substr(0, head.size()), head) << id;
        return text.size() >= head.size() ? text.substr(head.size()) : std::string();
    }
};

// Laminated wood bending: results of its ten columns and specimen sizes of its kind (29).
struct SrwwBending : SrwwSeries {
    SrwwBending()
    {
        // Each column holds the header cell, tests 1 to 3 and the mean row; column indices match
        // kSrwwBendingStems, so column 9 carries E (11200, 11050, 11900, mean 11550).
        results.SetColumnCount(10);
        SeriesReportSetColumns(results, {{"", "1520", "1490", "1610", "1565"},
                                         {"", "98,4", "96,0", "104,1", "101,3"},
                                         {"", "6,2", "6,0", "6,8", "6,5"},
                                         {"", "152", "149", "161", "156,5"},
                                         {"", "608", "596", "644", "626"},
                                         {"", "0,61", "0,60", "0,66", "0,64"},
                                         {"", "2,44", "2,40", "2,65", "2,55"},
                                         {"", "0,1", "0,1", "0,1", "0,1"},
                                         {"", "0,4", "0,4", "0,4", "0,4"},
                                         {"", "11200", "11050", "11900", "11550"}});
        SetStatistics(10);
        // b and the area shared by the included tests only, h not shared.
        specimen.SetKind(29, true, true);
        // Tests 1 and 3 share b 20,0 and area 300,0 while test 2's 21,0 and 315,0 are ignored; h
        // differs (15,0 against 15,2), so its table 0 line is empty. No column has a mean-row
        // entry, so the mean row's sizes are written empty.
        SeriesReportSetColumns(specimen, {{"", "20,0", "21,0", "20,0"},
                                          {"", "15,0", "15,0", "15,2"},
                                          {"", "240", "240", "240"},
                                          {"", "3", "3", "3"},
                                          {"", "1", "1", "1"},
                                          {"", "0,8", "0,8", "0,8"},
                                          {"", "300,0 мм²", "315,0 мм²", "300,0 мм²"}});
    }
};

// The bending stems, in their order, with their columns.
const std::pair<const char*, int> kSrwwBendingStems[] = {{"Fmax", 0}, {"smax", 1}, {"amax", 2}, {"F1", 3}, {"F2", 4},
                                                         {"a1", 5},   {"a2", 6},   {"k1", 7},   {"k2", 8}, {"E", 9}};

}  // namespace

// Id 86: the shared sizes, the units with the modulus, both tables, then the ten stems over the
// whole series and over each of the eight subsets in turn.
TEST_F(SrwwBending, LaminatedWoodBendingWritesSharedSizesTablesAndNineSuffixes)
{
    // Tests 1 and 3 differ only in h; Lv, l1 and l all read 240, the only length the specimen
    // columns hold.
    const std::string sizes1 =
        "|1:b:20,0|1:h:15,0|1:Lv:240|1:l1:240|1:l:240|1:N:3|1:nh:1|1:K:0,8|1:Area:300,0 ммUnicode(178)";
    const std::string sizes3 =
        "|1:b:20,0|1:h:15,2|1:Lv:240|1:l1:240|1:l:240|1:N:3|1:nh:1|1:K:0,8|1:Area:300,0 ммUnicode(178)";
    // A table 1 row: number and specimen number from the grid, the ten stems from results row 1,
    // the common fields, then this test's own sizes.
    const std::string row1 =
        "|1:n:1|1:SpNum:11|1:Fmax:1520|1:smax:98,4|1:amax:6,2|1:F1:152|1:F2:608|1:a1:0,61|1:a2:2,44|1:k1:0,1"
        "|1:k2:0,4|1:E:11200" +
        SeriesReportEmptyCommon(1) + sizes1 + "\r\n";
    const std::string row3 =
        "|1:n:3|1:SpNum:13|1:Fmax:1610|1:smax:104,1|1:amax:6,8|1:F1:161|1:F2:644|1:a1:0,66|1:a2:2,65|1:k1:0,1"
        "|1:k2:0,4|1:E:11900" +
        SeriesReportEmptyCommon(1) + sizes3 + "\r\n";
    // The mean row takes the grid's mean label and results row 4, with an empty specimen number
    // and every size key present but empty.
    const std::string mean =
        "|1:n:Среднее значение|1:SpNum:|1:Fmax:1565|1:smax:101,3|1:amax:6,5|1:F1:156,5|1:F2:626|1:a1:0,64"
        "|1:a2:2,55|1:k1:0,1|1:k2:0,4|1:E:11550" +
        SeriesReportEmptyCommon(1) + "|1:b:|1:h:|1:Lv:|1:l1:|1:l:|1:N:|1:nh:|1:K:|1:Area:\r\n";
    // Turns a table 1 row into its table 2 form by changing the digit after each "|1:", e.g.
    // "|1:n:1" becomes "|2:n:1"; the next search starts three characters past each hit.
    const auto inTable2 = [](std::string line) {
        for (std::size_t at = line.find("|1:"); at != std::string::npos; at = line.find("|1:", at + 3))
            line[at + 1] = '2';
        return line;
    };
    // Table 0 opens with the shared sizes (h empty), then the units including the modulus unit Eu;
    // table 1 holds tests 1 and 3 and the mean, and table 2 holds the same tests without the mean,
    // each followed by a void line.
    std::string expected = "|0:b:20,0\r\n|0:h:\r\n|0:Lv:240\r\n|0:l1:240\r\n|0:l:240\r\n|0:N:3\r\n|0:nh:1\r\n"
                           "|0:K:0,8\r\n|0:Area:300,0 ммUnicode(178)\r\n"
                           "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:Eu:МПа\r\n|0:mm2:ммUnicode(178)\r\n" +
                           row1 + row3 + mean + "|0:void:\r\n" + inTable2(row1) + inTable2(row3) + "|0:void:\r\n";
    // Whole-series statistics come first, ten stems of eight lines, then the same ten stems for
    // each subset suffix in kSrwwSubsets order.
    for (const auto& [stem, column] : kSrwwBendingStems)
        expected += SeriesReportStatLines(stem, column);
    for (const char* suffix : kSrwwSubsets)
        for (const auto& [stem, column] : kSrwwBendingStems)
            expected += SeriesReportStatLines(stem, column, suffix);
    const std::string body = Body(86);
    EXPECT_EQ(body, Utf8ToCp1251(expected));

    // The first eight lines are "Fmax" without suffix, the last eight "E" with "AcDown".
    const std::size_t stats = body.find("|0:void:\r\n", body.find("|0:void:\r\n") + 1) + 10;
    EXPECT_TRUE(SeriesReportStartsWith(body.substr(stats), "|0:FmaxMean:S0.0\r\n|0:FmaxMin:S0.1\r\n"));
    EXPECT_TRUE(SeriesReportEndsWith(body, "|0:EAcDownMeanStDev:AcDown9.6\r\n|0:EAcDownMeanVar:AcDown9.7\r\n"));
    // 90 stems of eight lines.
    std::size_t lines = 0;
    // From there, each "|0:" starts one statistics line: 9 groups (no suffix plus eight subsets) ×
    // 10 stems × 8 lines = 720.
    for (std::size_t at = body.find("|0:", stats); at != std::string::npos; at = body.find("|0:", at + 1))
        ++lines;
    EXPECT_EQ(lines, 720u);

    // Wood-board bending by EN 310 writes the same.
    EXPECT_EQ(Body(90), Utf8ToCp1251(expected));
}

// Id 89: "lmax" and "amax" from the same column, "Lmax" from the column the grid does not show,
// no modulus unit, five stems per suffix.
TEST_F(SrwwBending, FiberboardBendingWritesTheDeflectionTwiceAndNoModulus)
{
    // Its sizes are those of bending (kind 9).
    specimen.SetKind(9, true, true);
    // Kind 9 has four specimen columns, written under five keys (b, h, Lv, l, Area) with Lv and l
    // both reading 100; there is no N, nh or K.
    SeriesReportSetColumns(specimen, {{"", "10,0", "10,0", "10,0"},
                                      {"", "4,0", "4,1", "4,0"},
                                      {"", "100", "100", "100"},
                                      {"", "40,0 мм²", "41,0 мм²", "40,0 мм²"}});
    const std::string body = Body(89);
    EXPECT_TRUE(SeriesReportStartsWith(body, Utf8ToCp1251("|0:b:10,0\r\n|0:h:4,0\r\n|0:Lv:100\r\n|0:l:100\r\n"
                                              "|0:Area:40,0 ммUnicode(178)\r\n|0:Fu:Н\r\n|0:su:МПа\r\n"
                                              "|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n|1:n:1|")));
    // This writer writes no modulus unit line.
    EXPECT_EQ(body.find("|0:Eu:"), std::string::npos);
    // Column 2's 6,2 appears twice, under lmax and amax, and Lmax shows column 3's 152; TestType
    // follows directly, so no other result key lies between them.
    EXPECT_NE(body.find("|1:n:1|1:SpNum:11|1:Fmax:1520|1:smax:98,4|1:lmax:6,2|1:amax:6,2|1:Lmax:152|1:TestType:"),
              std::string::npos);
    EXPECT_NE(body.find("|2:n:3|2:SpNum:13|2:Fmax:1610|2:smax:104,1|2:lmax:6,8|2:amax:6,8|2:Lmax:161|2:TestType:"),
              std::string::npos);
    // The fiberboard stems with their statistics columns; column 2 serves both lmax and amax.
    const std::pair<const char*, int> stems[] = {{"Fmax", 0}, {"smax", 1}, {"lmax", 2}, {"amax", 2}, {"Lmax", 3}};
    std::string expected = "|0:void:\r\n";
    // Nine groups: the unsuffixed whole series, then the eight subsets in the same order as
    // kSrwwSubsets.
    for (const char* suffix : {"", "Al", "Ac", "Up", "Down", "AlUp", "AlDown", "AcUp", "AcDown"})
        for (const auto& [stem, column] : stems)
            expected += SeriesReportStatLines(stem, column, suffix);
    // The statistics must form the whole tail of the body, and the second void line must sit
    // exactly where that tail begins, so nothing lies between it and the first Fmax statistic.
    ASSERT_GE(body.size(), expected.size());
    EXPECT_EQ(body.substr(body.size() - expected.size()), expected);
    EXPECT_EQ(body.find("|0:void:\r\n", body.find("|0:void:\r\n") + 1), body.size() - expected.size());
}

// The window keeps no subset statistics, or every test is excluded: every line is still written.
TEST_F(SrwwBending, AllLinesWithoutSubsetsOrIncludedTests)
{
    // With subsets switched off, the subset keys are still written with empty values: FmaxAlMean
    // follows EMeanVar with nothing after the colon, and the line count equals that of the full
    // report.
    const std::string full = Body(86);
    withSubsets = false;
    const std::string bare = Body(86);
    EXPECT_NE(bare.find("|0:EMeanVar:S9.7\r\n|0:FmaxAlMean:\r\n|0:FmaxAlMin:\r\n"), std::string::npos);
    EXPECT_TRUE(SeriesReportEndsWith(bare, "|0:EAcDownMeanVar:\r\n"));
    EXPECT_EQ(std::count(bare.begin(), bare.end(), '\n'), std::count(full.begin(), full.end(), '\n'));

    withSubsets = true;
    // With every test excluded, table 0's sizes become empty, table 1 keeps only the mean row and
    // table 2 has no rows.
    for (int i = 0; i < 3; ++i)
        list.Get(i)->Excluded = true;
    const std::string none = Body(86);
    EXPECT_TRUE(SeriesReportStartsWith(none, "|0:b:\r\n|0:h:\r\n|0:Lv:\r\n|0:"));
    EXPECT_NE(none.find(Utf8ToCp1251("|0:mm2:ммUnicode(178)\r\n|1:n:Среднее значение|")), std::string::npos);
    // The mean row ends with Area, then two void lines follow back to back because table 2 is
    // empty, and the whole-series statistics keep their texts.
    EXPECT_NE(none.find("|1:Area:\r\n|0:void:\r\n|0:void:\r\n|0:FmaxMean:S0.0\r\n"), std::string::npos);
    EXPECT_EQ(none.find("|2:"), std::string::npos);
    // Subset texts are still written with no included test, because they come from the subset
    // holders and not from the rows.
    EXPECT_TRUE(SeriesReportEndsWith(none, "|0:EAcDownMeanVar:AcDown9.7\r\n"));
}

namespace {

// Laminated wood shear: sizes of kind 30 (width, length, count, area), whose statistics the
// window keeps; the grid's statistics row has sizes of its own.
struct SrwwShear : SrwwSeries {
    SrwwShear()
    {
        // The third results column ("x1" to "x4") is never written: rows carry only Fmax and smax
        // from columns 0 and 1.
        results.SetColumnCount(3);
        SeriesReportSetColumns(results, {{"", "3125", "3050", "3290", "3207,5"},
                                         {"", "10,0", "9,8", "10,5", "10,25"},
                                         {"", "x1", "x2", "x3", "x4"}});
        // Statistics cover only the two stems Fmax and smax.
        SetStatistics(2);
        specimen.SetKind(30, true, true);
        // Unlike bending, these specimen columns carry mean-row entries (25,05, 12,5, 313,2),
        // which the mean row writes; N's mean entry is empty, so N is written empty.
        SeriesReportSetColumns(specimen, {{"", "25,0", "25,0", "25,1", "25,05"},
                                          {"", "12,5", "12,5", "12,5", "12,5"},
                                          {"", "2", "2", "2", ""},
                                          {"", "312,5 мм²", "312,5 мм²", "313,8 мм²", "313,2 мм²"}});
        // Size statistics hold eight texts per size column, B0 to B7 for b and L0 to L7 for l,
        // written as bMean to lMeanVar before the Fmax statistics.
        specimenStatistics.SetKind(30, true, true);
        for (int k = 0; k < 8; ++k) {
            specimenStatistics.GetColumn(0)->Add("B" + std::to_string(k));
            specimenStatistics.GetColumn(1)->Add("L" + std::to_string(k));
        }
    }
};

}  // namespace

// Id 87: shared sizes first, the size statistics after the second "void" and before "Fmax", the
// two stems without suffix, along and across only.
TEST_F(SrwwShear, LaminatedWoodShearWritesSizeStatisticsAndTwoSubsets)
{
    // The size keys are b, l, N and Area from the four kind 30 columns; test 3's width 25,1 and
    // area 313,8 differ from test 1's.
    const std::string row1 = "|1:n:1|1:SpNum:11|1:Fmax:3125|1:smax:10,0" + SeriesReportEmptyCommon(1) +
                             "|1:b:25,0|1:l:12,5|1:N:2|1:Area:312,5 ммUnicode(178)\r\n";
    const std::string row3 = "|1:n:3|1:SpNum:13|1:Fmax:3290|1:smax:10,5" + SeriesReportEmptyCommon(1) +
                             "|1:b:25,1|1:l:12,5|1:N:2|1:Area:313,8 ммUnicode(178)\r\n";
    const std::string mean = "|1:n:Среднее значение|1:SpNum:|1:Fmax:3207,5|1:smax:10,25" + SeriesReportEmptyCommon(1) +
                             "|1:b:25,05|1:l:12,5|1:N:|1:Area:313,2 ммUnicode(178)\r\n";
    const std::string row1b = "|2:n:1|2:SpNum:11|2:Fmax:3125|2:smax:10,0" + SeriesReportEmptyCommon(2) +
                              "|2:b:25,0|2:l:12,5|2:N:2|2:Area:312,5 ммUnicode(178)\r\n";
    const std::string row3b = "|2:n:3|2:SpNum:13|2:Fmax:3290|2:smax:10,5" + SeriesReportEmptyCommon(2) +
                              "|2:b:25,1|2:l:12,5|2:N:2|2:Area:313,8 ммUnicode(178)\r\n";
    // Table 0 writes b empty (25,0 vs 25,1) and Area empty (312,5 vs 313,8) but shares l 12,5 and
    // N 2; the statistics are spelled out line by line, eight names per stem taking texts k = 0 to
    // 7, and stop after the Al and Ac groups.
    const std::string expected =
        "|0:b:\r\n|0:l:12,5\r\n|0:N:2\r\n|0:Area:\r\n"
        "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n" +
        row1 + row3 + mean + "|0:void:\r\n" + row1b + row3b + "|0:void:\r\n" +
        "|0:bMean:B0\r\n|0:bMin:B1\r\n|0:bMax:B2\r\n|0:bSko:B3\r\n|0:bStDev:B4\r\n|0:bCv:B5\r\n"
        "|0:bMeanStDev:B6\r\n|0:bMeanVar:B7\r\n"
        "|0:lMean:L0\r\n|0:lMin:L1\r\n|0:lMax:L2\r\n|0:lSko:L3\r\n|0:lStDev:L4\r\n|0:lCv:L5\r\n"
        "|0:lMeanStDev:L6\r\n|0:lMeanVar:L7\r\n"
        "|0:FmaxMean:S0.0\r\n|0:FmaxMin:S0.1\r\n|0:FmaxMax:S0.2\r\n|0:FmaxSko:S0.3\r\n|0:FmaxStDev:S0.4\r\n"
        "|0:FmaxCv:S0.5\r\n|0:FmaxMeanStDev:S0.6\r\n|0:FmaxMeanVar:S0.7\r\n"
        "|0:smaxMean:S1.0\r\n|0:smaxMin:S1.1\r\n|0:smaxMax:S1.2\r\n|0:smaxSko:S1.3\r\n|0:smaxStDev:S1.4\r\n"
        "|0:smaxCv:S1.5\r\n|0:smaxMeanStDev:S1.6\r\n|0:smaxMeanVar:S1.7\r\n"
        "|0:FmaxAlMean:Al0.0\r\n|0:FmaxAlMin:Al0.1\r\n|0:FmaxAlMax:Al0.2\r\n|0:FmaxAlSko:Al0.3\r\n"
        "|0:FmaxAlStDev:Al0.4\r\n|0:FmaxAlCv:Al0.5\r\n|0:FmaxAlMeanStDev:Al0.6\r\n|0:FmaxAlMeanVar:Al0.7\r\n"
        "|0:smaxAlMean:Al1.0\r\n|0:smaxAlMin:Al1.1\r\n|0:smaxAlMax:Al1.2\r\n|0:smaxAlSko:Al1.3\r\n"
        "|0:smaxAlStDev:Al1.4\r\n|0:smaxAlCv:Al1.5\r\n|0:smaxAlMeanStDev:Al1.6\r\n|0:smaxAlMeanVar:Al1.7\r\n"
        "|0:FmaxAcMean:Ac0.0\r\n|0:FmaxAcMin:Ac0.1\r\n|0:FmaxAcMax:Ac0.2\r\n|0:FmaxAcSko:Ac0.3\r\n"
        "|0:FmaxAcStDev:Ac0.4\r\n|0:FmaxAcCv:Ac0.5\r\n|0:FmaxAcMeanStDev:Ac0.6\r\n|0:FmaxAcMeanVar:Ac0.7\r\n"
        "|0:smaxAcMean:Ac1.0\r\n|0:smaxAcMin:Ac1.1\r\n|0:smaxAcMax:Ac1.2\r\n|0:smaxAcSko:Ac1.3\r\n"
        "|0:smaxAcStDev:Ac1.4\r\n|0:smaxAcCv:Ac1.5\r\n|0:smaxAcMeanStDev:Ac1.6\r\n|0:smaxAcMeanVar:Ac1.7\r\n";
    EXPECT_EQ(Body(87), Utf8ToCp1251(expected));
    // Plywood shear by EN 314-1 shares the writer and the kind.
    EXPECT_EQ(Body(91), Utf8ToCp1251(expected));
}

// Id 88: the same writer on the veneer's kind (31: width, thickness under three keys, area).
TEST_F(SrwwShear, VeneerTensionWritesItsOwnKindWithTheSameStems)
{
    // Kind 31 has three specimen columns; the thickness 1,5 is written under t, s and h, and Area
    // reads 30.
    specimen.SetKind(31, true, true);
    SeriesReportSetColumns(specimen, {{"", "20", "21", "20", "20"}, {"", "1,5", "1,5", "1,5", "1,5"}, {"", "30", "31", "30", "30"}});
    // The size statistics hold two columns of texts "c<col>k<k>", so each written text shows which
    // column fed it.
    specimenStatistics.SetKind(31, true, true);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 8; ++k)
            specimenStatistics.GetColumn(c)->Add("c" + std::to_string(c) + "k" + std::to_string(k));
    const std::string body = Body(88);
    EXPECT_TRUE(SeriesReportStartsWith(body, "|0:b:20\r\n|0:t:1,5\r\n|0:s:1,5\r\n|0:h:1,5\r\n|0:Area:30\r\n|0:Fu:"));
    EXPECT_NE(body.find("|1:smax:10,0" + SeriesReportEmptyCommon(1) + "|1:b:20|1:t:1,5|1:s:1,5|1:h:1,5|1:Area:30\r\n"),
              std::string::npos);
    EXPECT_NE(body.find("|0:void:\r\n|0:bMean:c0k0\r\n"), std::string::npos);
    // hMeanVar takes c1k7, so t, s and h read their statistics from column 1, and the Fmax
    // statistics follow directly.
    EXPECT_NE(body.find("|0:hMeanVar:c1k7\r\n|0:FmaxMean:S0.0\r\n"), std::string::npos);
    EXPECT_NE(body.find("|0:smaxAcMeanVar:Ac1.7\r\n"), std::string::npos);
    EXPECT_TRUE(SeriesReportEndsWith(body, "|0:smaxAcMeanVar:Ac1.7\r\n"));
    // No Up or Down group appears; the body ends with the Ac group's last line.
    EXPECT_EQ(body.find("Up"), std::string::npos);
}

// Id 80: its own descriptor's units (breaking length in metres, the index unit as a text), the
// row keys "Fud" and "L" against the statistics stems "S" and "Lb".
TEST_F(SrwwSeries, PulpTensionWritesItsDescriptorsUnitsAndTheStemsSAndLb)
{
    // Seven result columns whose row keys, in column order, are Fmax, dl, e, Fud, smax, L and I.
    results.SetColumnCount(7);
    SeriesReportSetColumns(results, {{"", "64,3", "63,0", "66,1", "65,2"},
                                     {"", "2,15", "2,10", "2,31", "2,23"},
                                     {"", "1,43", "1,40", "1,54", "1,49"},
                                     {"", "4,29", "4,20", "4,41", "4,35"},
                                     {"", "42,9", "42,0", "44,1", "43,5"},
                                     {"", "4370", "4280", "4490", "4430"},
                                     {"", "43,7", "42,8", "44,9", "44,3"}});
    SetStatistics(7);
    // Kind 18 has five specimen columns (b, h, l0, g, ma); the pulp body writes no shared sizes,
    // so it opens with its units.
    specimen.SetKind(18, true, true);
    SeriesReportSetColumns(specimen, {{"", "15,0", "15,0", "15,0"},
                                      {"", "0,10", "0,10", "0,11"},
                                      {"", "100", "100", "100"},
                                      {"", "80", "80", "80"},
                                      {"", "1,20", "1,20", "1,32"}});
    // Units come first, including Lu and Iu; column 3 is Fud in the rows but S in the statistics,
    // and column 5 is L in the rows but Lb in the statistics.
    const std::string expected =
        "|0:Fu:Н\r\n|0:dlu:мм\r\n|0:Fudu:кН/м\r\n|0:su:МПа\r\n|0:Lu:м\r\n|0:Iu:Н·м/г\r\n"
        "|1:n:1|1:SpNum:11|1:Fmax:64,3|1:dl:2,15|1:e:1,43|1:Fud:4,29|1:smax:42,9|1:L:4370|1:I:43,7" +
        SeriesReportEmptyCommon(1) + "|1:b:15,0|1:h:0,10|1:l0:100|1:g:80|1:ma:1,20\r\n" +
        "|1:n:3|1:SpNum:13|1:Fmax:66,1|1:dl:2,31|1:e:1,54|1:Fud:4,41|1:smax:44,1|1:L:4490|1:I:44,9" +
        SeriesReportEmptyCommon(1) + "|1:b:15,0|1:h:0,11|1:l0:100|1:g:80|1:ma:1,32\r\n" +
        "|1:n:Среднее значение|1:SpNum:|1:Fmax:65,2|1:dl:2,23|1:e:1,49|1:Fud:4,35|1:smax:43,5|1:L:4430|1:I:44,3" +
        SeriesReportEmptyCommon(1) + "|1:b:|1:h:|1:l0:|1:g:|1:ma:\r\n" + "|0:void:\r\n" +
        "|2:n:1|2:SpNum:11|2:Fmax:64,3|2:dl:2,15|2:e:1,43|2:Fud:4,29|2:smax:42,9|2:L:4370|2:I:43,7" +
        SeriesReportEmptyCommon(2) + "|2:b:15,0|2:h:0,10|2:l0:100|2:g:80|2:ma:1,20\r\n" +
        "|2:n:3|2:SpNum:13|2:Fmax:66,1|2:dl:2,31|2:e:1,54|2:Fud:4,41|2:smax:44,1|2:L:4490|2:I:44,9" +
        SeriesReportEmptyCommon(2) + "|2:b:15,0|2:h:0,11|2:l0:100|2:g:80|2:ma:1,32\r\n" + "|0:void:\r\n" +
        SeriesReportStatLines("Fmax", 0) + SeriesReportStatLines("dl", 1) + SeriesReportStatLines("e", 2) + SeriesReportStatLines("S", 3) +
        SeriesReportStatLines("smax", 4) + SeriesReportStatLines("Lb", 5) + SeriesReportStatLines("I", 6);
    EXPECT_EQ(Body(80), Utf8ToCp1251(expected));
}

namespace {

// A writer of the plain form: its unit lines, its keys with their columns, its stems with theirs.
struct SrwwPlainCase {
    int Id;
    const char* Units;
    std::vector<const char*> Sizes;  // the keys of the specimen kind, empty in the fixture
    // Row keys with the results column each one reads; columns are skipped, e.g. case 83's sr
    // reads column 12.
    std::vector<std::pair<const char*, int>> Keys;
    // Statistics stems with their statistics column; in all three cases they repeat the row keys.
    std::vector<std::pair<const char*, int>> Stems;
};

// Ids 77, 83 and 84, each with its unit lines and the size keys of its own specimen kind.
const SrwwPlainCase kSrwwPlainCases[] = {
    {77, "|0:Fu:Н\r\n|0:su:МПа\r\n|0:au:Н/мм\r\n", {"k", "d", "nl", "wsl", "l"}, {{"Fmax", 0}, {"qn", 1}, {"qws", 2}},
     {{"Fmax", 0}, {"qn", 1}, {"qws", 2}}},
    {83, "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n", {"l", "b", "h", "lxbxh", "Area"},
     {{"Fmax", 0}, {"smax", 3}, {"dlmax", 4}, {"emax", 5}, {"Fr", 9}, {"sr", 12}, {"dlr", 14}, {"er", 15}},
     {{"Fmax", 0}, {"smax", 3}, {"dlmax", 4}, {"emax", 5}, {"Fr", 9}, {"sr", 12}, {"dlr", 14}, {"er", 15}}},
    {84, "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n", {"l", "b", "h", "lxbxh", "Area"},
     {{"Fmax", 0}, {"smax", 3}, {"er", 9}, {"Ffravg", 10}, {"sfravg", 11}, {"dlfr", 12}, {"efr", 13}, {"tfr", 14}},
     {{"Fmax", 0}, {"smax", 3}, {"er", 9}, {"Ffravg", 10}, {"sfravg", 11}, {"dlfr", 12}, {"efr", 13}, {"tfr", 14}}},
};

}  // namespace

// Nail withdrawal and the sealants: the columns of the results texts whether the grid shows them
// or not, every stem once, no sizes before the units and no subsets.
TEST_F(SrwwSeries, PlainWritersReadTheirColumnsAndWriteNoSubsets)
{
    // Twenty columns cover the highest index these cases read, 15.
    SetPlainResults(20);
    SetStatistics(20);
    for (const SrwwPlainCase& c : kSrwwPlainCases) {
        // Sets the kind that TestTypeToSpecimenParamsKind returns for the id, so the row ends with
        // that kind's size keys.
        specimen.SetKind(TestTypeToSpecimenParamsKind(c.Id), true, true);
        std::string expected = c.Units;
        // Table 1 holds rows 1, 3 and the mean row 4, and table 2 skips the mean; row 2 is
        // excluded.
        for (int table = 1; table <= 2; ++table) {
            for (int row : {1, 3, 4}) {
                if (table == 2 && row == 4)
                    continue;
                const std::string p = "|" + std::to_string(table) + ":";
                // n and SpNum come from the grid ("1"/"11", "3"/"13", and the mean label with an
                // empty specimen number); each key then reads "R<column>.<row>", e.g.
                // "|1:sr:R12.3" for case 83, row 3.
                expected += p + "n:" + grid.Cell(0, row) + p + "SpNum:" + grid.Cell(1, row);
                for (const auto& [key, column] : c.Keys)
                    expected += p + key + ":R" + std::to_string(column) + "." + std::to_string(row);
                expected += SeriesReportEmptyCommon(table);
                // Size keys are written with empty values because the fixture's specimen columns
                // hold no texts.
                for (const char* size : c.Sizes)
                    expected += p + size + ":";
                expected += "\r\n";
            }
            expected += "|0:void:\r\n";
        }
        // Only the unsuffixed group is written, one block per stem.
        for (const auto& [stem, column] : c.Stems)
            expected += SeriesReportStatLines(stem, column);
        EXPECT_EQ(Body(c.Id), Utf8ToCp1251(expected)) << c.Id;
    }
}

// Nails fill column 1, screws column 2: both write all three keys and stems, the other empty.
TEST_F(SrwwSeries, NailsAndScrewsWriteAllThreeKeysWhicheverColumnIsFilled)
{
    // Both ids use kind 27.
    specimen.SetKind(27, true, true);
    struct Filled {
        int Id;
        int Column;
        const char* Empty;
    };
    // Id 77 fills column 1 and leaves qws empty; id 78 fills column 2 and leaves qn empty.
    for (const Filled f : {Filled{77, 1, "qws"}, Filled{78, 2, "qn"}}) {
        results.SetColumnCount(3);
        statistics.SetColumnCount(3);
        // Only column 0 (Fmax) and the filled column receive results and statistics texts.
        for (int c : {0, f.Column}) {
            for (int r = 0; r < 5; ++r)
                results.GetColumn(c)->Add(r == 0 ? "" : "R" + std::to_string(c) + "." + std::to_string(r));
            for (int k = 0; k < 8; ++k)
                statistics.GetColumn(c)->Add("S" + std::to_string(c) + "." + std::to_string(k));
        }
        const std::string body = Body(f.Id);
        // Both writers write qn and qws in every row, with the unfilled one empty.
        const std::string filled = f.Column == 1 ? "|1:qn:R1.3|1:qws:|1:TestType:" : "|1:qn:|1:qws:R2.3|1:TestType:";
        EXPECT_NE(body.find("|1:n:3|1:SpNum:13|1:Fmax:R0.3" + filled), std::string::npos) << f.Id;
        const std::string stemFilled = f.Column == 1 ? "qn" : "qws";
        EXPECT_NE(body.find(SeriesReportStatLines("Fmax", 0) + (f.Column == 1 ? SeriesReportStatLines("qn", 1) : "")), std::string::npos);
        EXPECT_NE(body.find(SeriesReportStatLines(stemFilled, f.Column)), std::string::npos) << f.Id;
        const std::string empty = f.Empty;
        // The statistics lines of the unfilled stem are still written, each with an empty value.
        EXPECT_NE(body.find("|0:" + empty + "Mean:\r\n|0:" + empty + "Min:\r\n"), std::string::npos) << f.Id;
        // qws is the last stem for both writers, so its MeanVar line closes the body, empty for 77
        // and "S2.7" for 78.
        EXPECT_TRUE(SeriesReportEndsWith(body, f.Column == 1 ? "|0:qwsMeanVar:\r\n" : "|0:qwsMeanVar:S2.7\r\n")) << f.Id;
    }
}

// The shape of every writer: what opens the body, both "void" lines, the rows with their common
// fields, and what closes it; no writer repeats the header.
TEST_F(SrwwSeries, EveryWoodWriterHasTheShapeOfItsForm)
{
    SetPlainResults(20);
    SetStatistics(20);
    // Plain writers and pulp open with the force unit, while the wood and board writers open with
    // the shared width b.
    const std::pair<int, const char*> firsts[] = {{77, "|0:Fu:"}, {78, "|0:Fu:"}, {80, "|0:Fu:"}, {83, "|0:Fu:"},
                                                  {84, "|0:Fu:"}, {86, "|0:b:"},  {87, "|0:b:"},  {88, "|0:b:"},
                                                  {89, "|0:b:"},  {90, "|0:b:"},  {91, "|0:b:"}};
    for (const auto& [id, first] : firsts) {
        // Each writer gets its own specimen kind, so its size keys are written, though with empty
        // values.
        specimen.SetKind(TestTypeToSpecimenParamsKind(id), true, true);
        const std::string body = Body(id);
        EXPECT_EQ(body.substr(0, std::string(first).size()), first) << id;
        std::size_t voids = 0;
        for (std::size_t at = body.find("|0:void:\r\n"); at != std::string::npos; at = body.find("|0:void:\r\n", at + 1))
            ++voids;
        // There are exactly two void lines, one after table 1 and one after table 2.
        EXPECT_EQ(voids, 2u) << id;
        // Every writer reads Fmax from results column 0 and writes test 3 in table 2.
        EXPECT_NE(body.find("|2:n:3|2:SpNum:13|2:Fmax:R0.3|"), std::string::npos) << id;
        EXPECT_EQ(body.find("sTestType"), std::string::npos) << id;
        EXPECT_EQ(body.find("TestType2"), std::string::npos) << id;
    }
}

namespace {

// Every writer's statistics keys after the second "void", in order: the size statistics, then each
// suffix with every stem.
struct SrwwStatsCase {
    int Id;
    // Stems of the size statistics, written before all result statistics.
    std::vector<const char*> SizeStems;
    // Suffix groups in their written order; "" is the unsuffixed whole series.
    std::vector<const char*> Suffixes;
    // Result stems, repeated in this order within each suffix group.
    std::vector<const char*> Stems;
};

const std::vector<const char*> kSrwwAllSuffixes = {"", "Al", "Ac", "Up", "Down", "AlUp", "AlDown", "AcUp", "AcDown"};
const std::vector<const char*> kSrwwWoodBendingStems = {"Fmax", "smax", "amax", "F1", "F2",
                                                        "a1",   "a2",   "k1",   "k2", "E"};
const std::vector<const char*> kSrwwFiberboardStems = {"Fmax", "smax", "lmax", "amax", "Lmax"};
const std::vector<const char*> kSrwwSealantStems = {"Fmax", "smax", "dlmax", "emax", "Fr", "sr", "dlr", "er"};

// Plain forms and pulp write only the unsuffixed group; 87, 88 and 91 write size statistics and
// three groups; 86, 89 and 90 write nine groups and no size statistics.
const SrwwStatsCase kSrwwStatsCases[] = {
    {77, {}, {""}, {"Fmax", "qn", "qws"}},
    {78, {}, {""}, {"Fmax", "qn", "qws"}},
    {80, {}, {""}, {"Fmax", "dl", "e", "S", "smax", "Lb", "I"}},
    {83, {}, {""}, kSrwwSealantStems},
    {84, {}, {""}, {"Fmax", "smax", "er", "Ffravg", "sfravg", "dlfr", "efr", "tfr"}},
    {86, {}, kSrwwAllSuffixes, kSrwwWoodBendingStems},
    {87, {"b", "l"}, {"", "Al", "Ac"}, {"Fmax", "smax"}},
    {88, {"b", "t", "s", "h"}, {"", "Al", "Ac"}, {"Fmax", "smax"}},
    {89, {}, kSrwwAllSuffixes, kSrwwFiberboardStems},
    {90, {}, kSrwwAllSuffixes, kSrwwWoodBendingStems},
    {91, {"b", "l"}, {"", "Al", "Ac"}, {"Fmax", "smax"}},
};

}  // namespace

// With every test excluded and no texts behind the statistics, each writer still writes all of its
// statistics lines, empty, in its order: size statistics first, then suffix by suffix, stem by stem.
TEST_F(SrwwSeries, EveryWriterWritesAllItsStatisticsKeysInOrderWhenNothingIsIncluded)
{
    // With every test excluded, table 2 is empty, so the two void lines become adjacent.
    for (int i = 0; i < 3; ++i)
        list.Get(i)->Excluded = true;
    // No statistics texts are set and subsets are off, so every statistics value is expected
    // empty.
    withSubsets = false;
    for (const SrwwStatsCase& c : kSrwwStatsCases) {
        std::string expected;
        // Each line joins stem, suffix and statistic name, with an empty value; size stems have no
        // suffix.
        for (const char* stem : c.SizeStems)
            for (const char* name : kSeriesReportStatNames)
                expected += std::string("|0:") + stem + name + ":\r\n";
        for (const char* suffix : c.Suffixes)
            for (const char* stem : c.Stems)
                for (const char* name : kSeriesReportStatNames)
                    expected += std::string("|0:") + stem + suffix + name + ":\r\n";
        const std::string body = Body(c.Id);
        // This finds the first of the two adjacent void lines, which exist only because table 2
        // has no rows.
        const std::size_t second = body.find("|0:void:\r\n|0:void:\r\n");
        ASSERT_NE(second, std::string::npos) << c.Id;
        // Adding 20 skips both 10-character void lines, leaving exactly the statistics block to
        // compare.
        EXPECT_EQ(body.substr(second + 20), expected) << c.Id;
    }
}
