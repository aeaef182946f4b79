#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "series/Series_report_data.h"
#include "support/Series_report_fixture.h"

namespace {

// Three tests with the second excluded; the grid shows the statistics rows Mean and Max (rows 4
// and 5). Results cell (c, r) reads "r<r>c<c>"; statistics row s of column c "s<s>c<c>", of the
// along subset "a<s>c<c>", of the across subset "x<s>c<c>", of the later subsets "u<s>c<c>";
// specimen statistics "p<s>c<c>".
struct SrrSeries : SeriesReportFixture {
    SrrSeries()
    {
        for (bool excluded : {false, true, false}) {
            TestResult_2 t;
            t.Excluded = excluded;
            list.AddAsStored(t);
        }
        const char* const names[] = {"", "1", "2", "3", "Среднее значение", "Максимум"};
        grid.SetColCount(4);
        grid.SetRowCount(6);
        for (int r = 0; r < 6; ++r) {
            grid.SetCell(0, r, names[r]);
            grid.SetCell(1, r, r >= 1 && r <= 3 ? "7" + std::to_string(r) : "");
        }
        results.SetColumnCount(48);
        for (int c = 0; c < 48; ++c)
            for (int r = 0; r < 6; ++r)
                results.GetColumn(c)->Add(r == 0 ? "" : "r" + std::to_string(r) + "c" + std::to_string(c));
        SrrStatistics(statistics, "s");
        SrrStatistics(subsets[0], "a");
        SrrStatistics(subsets[1], "x");
        for (int j = 2; j < 8; ++j)
            SrrStatistics(subsets[j], "u");
        withSubsets = true;
    }

    static void SrrStatistics(TestResultStrings& strings, const std::string& letter)
    {
        strings.SetColumnCount(48);
        for (int c = 0; c < 48; ++c)
            for (int row = 0; row < 8; ++row)
                strings.GetColumn(c)->Add(letter + std::to_string(row) + "c" + std::to_string(c));
    }

    // The specimen texts of the id's kind, column by column the texts of grid rows 0 to 3; and
    // the eight statistics rows of every column of the kind.
    void SetSpecimen(int kind, const std::vector<std::vector<std::string>>& columns)
    {
        specimen.SetKind(kind, true, true);
        SeriesReportSetColumns(specimen, columns);
        specimenStatistics.SetKind(kind, true, true);
        for (int c = 0; c < SpecimenParamsStrings::ColumnCountOfKind(kind); ++c)
            for (int row = 0; row < 8; ++row)
                specimenStatistics.GetColumn(c)->Add("p" + std::to_string(row) + "c" + std::to_string(c));
    }
};

// The six unit lines of the default units, escaped and in Windows-1251.
const char* const kSrrUnits =
    "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:au:Н/мм\r\n|0:Eu:МПа\r\n|0:mm2:ммUnicode(178)\r\n";

// Mastic shear keeps its strength per width in newtons per metre.
const char* const kSrrShearUnits =
    "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:au:Н/м\r\n|0:Eu:МПа\r\n|0:mm2:ммUnicode(178)\r\n";

// The eight statistics lines of each "stem:column" item, the values "<letter><row>c<column>" (empty
// without a letter).
std::string SrrStats(const std::string& items, const std::string& letter = "s")
{
    return SeriesReportItemStatLines(items, "", letter);
}

}  // namespace

// Compression springs: the sixteen keys from results columns 1 to 16 (column 0, which holds
// "r1c0", is not written), the common spring lines after the units, the row's "H0:" result before
// the specimen's "H0:", and no specimen statistics.
TEST_F(SrrSeries, SpringsGolden)
{
    // H0 10 in both included tests (row 2 is the excluded one), d 2 and 3.
    SetSpecimen(32, {{"", "10", "99", "10"}, {"", "2", "2", "3"}});
    const std::string expected =
        Header() + Utf8ToCp1251(kSrrUnits) + "|0:H0:10\r\n|0:d:\r\n" +
        "|1:n:1|1:SpNum:71|1:H0:r1c1|1:F1:r1c2|1:F2:r1c3|1:F3:r1c4|1:F4:r1c5|1:F5:r1c6|1:dH1:r1c7|1:dH2:r1c8"
        "|1:dH3:r1c9|1:dH4:r1c10|1:dH5:r1c11|1:H1:r1c12|1:H2:r1c13|1:H3:r1c14|1:H4:r1c15|1:H5:r1c16" +
        Common(1, 1) + "|1:H0:10|1:d:2\r\n" +
        "|1:n:3|1:SpNum:73|1:H0:r3c1|1:F1:r3c2|1:F2:r3c3|1:F3:r3c4|1:F4:r3c5|1:F5:r3c6|1:dH1:r3c7|1:dH2:r3c8"
        "|1:dH3:r3c9|1:dH4:r3c10|1:dH5:r3c11|1:H1:r3c12|1:H2:r3c13|1:H3:r3c14|1:H4:r3c15|1:H5:r3c16" +
        Common(3, 1) + "|1:H0:10|1:d:3\r\n" + Utf8ToCp1251("|1:n:Среднее значение") +
        "|1:SpNum:|1:H0:r4c1|1:F1:r4c2|1:F2:r4c3|1:F3:r4c4|1:F4:r4c5|1:F5:r4c6|1:dH1:r4c7|1:dH2:r4c8"
        "|1:dH3:r4c9|1:dH4:r4c10|1:dH5:r4c11|1:H1:r4c12|1:H2:r4c13|1:H3:r4c14|1:H4:r4c15|1:H5:r4c16" +
        Common(4, 1) + "|1:H0:|1:d:\r\n" + Utf8ToCp1251("|1:n:Максимум") +
        "|1:SpNum:|1:H0:r5c1|1:F1:r5c2|1:F2:r5c3|1:F3:r5c4|1:F4:r5c5|1:F5:r5c6|1:dH1:r5c7|1:dH2:r5c8"
        "|1:dH3:r5c9|1:dH4:r5c10|1:dH5:r5c11|1:H1:r5c12|1:H2:r5c13|1:H3:r5c14|1:H4:r5c15|1:H5:r5c16" +
        Common(5, 1) + "|1:H0:|1:d:\r\n" + "|0:void:\r\n" +
        "|2:n:1|2:SpNum:71|2:H0:r1c1|2:F1:r1c2|2:F2:r1c3|2:F3:r1c4|2:F4:r1c5|2:F5:r1c6|2:dH1:r1c7|2:dH2:r1c8"
        "|2:dH3:r1c9|2:dH4:r1c10|2:dH5:r1c11|2:H1:r1c12|2:H2:r1c13|2:H3:r1c14|2:H4:r1c15|2:H5:r1c16" +
        Common(1, 2) + "|2:H0:10|2:d:2\r\n" +
        "|2:n:3|2:SpNum:73|2:H0:r3c1|2:F1:r3c2|2:F2:r3c3|2:F3:r3c4|2:F4:r3c5|2:F5:r3c6|2:dH1:r3c7|2:dH2:r3c8"
        "|2:dH3:r3c9|2:dH4:r3c10|2:dH5:r3c11|2:H1:r3c12|2:H2:r3c13|2:H3:r3c14|2:H4:r3c15|2:H5:r3c16" +
        Common(3, 2) + "|2:H0:10|2:d:3\r\n" + "|0:void:\r\n" +
        SrrStats("H0:1 F1:2 F2:3 F3:4 F4:5 F5:6 dH1:7 dH2:8 dH3:9 dH4:10 dH5:11 H1:12 H2:13 H3:14 H4:15 H5:16");
    EXPECT_EQ(Report(97), expected);
    // Tension springs write the same text.
    EXPECT_EQ(Report(96), expected);
    EXPECT_EQ(expected.find("c0|"), std::string::npos);
}

// Roll materials: rows with the four values at the maximum; after the tables the specimen
// statistics, the eight maximum and rupture stems over the series, over the along tests ("Al")
// and over the across tests ("Ac").
TEST_F(SrrSeries, RoofingGolden)
{
    // Width 50 shared, lengths differ between the included tests.
    SetSpecimen(36, {{"", "50", "49", "50"}, {"", "200", "200", "210"}});
    const auto row = [&](int block, int r, const char* n, const std::string& sizes) {
        const std::string b = std::to_string(block), v = "r" + std::to_string(r) + "c";
        return Utf8ToCp1251("|" + b + ":n:" + n) + "|" + b + ":SpNum:" + grid.Cell(1, r) + "|" + b + ":Fmax:" + v + "0|" + b +
               ":smax:" + v + "1|" + b + ":dlmax:" + v + "2|" + b + ":emax:" + v + "3" + Common(r, block) + sizes +
               "\r\n";
    };
    const std::string expected =
        Header() + Utf8ToCp1251(kSrrUnits) + "|0:b:50\r\n|0:l:\r\n" + row(1, 1, "1", "|1:b:50|1:l:200") +
        row(1, 3, "3", "|1:b:50|1:l:210") + row(1, 4, "Среднее значение", "|1:b:|1:l:") +
        row(1, 5, "Максимум", "|1:b:|1:l:") + "|0:void:\r\n" + row(2, 1, "1", "|2:b:50|2:l:200") +
        row(2, 3, "3", "|2:b:50|2:l:210") + "|0:void:\r\n" +
        // The specimen statistics of width and length.
        "|0:bMean:p0c0\r\n|0:bMin:p1c0\r\n|0:bMax:p2c0\r\n|0:bSko:p3c0\r\n|0:bStDev:p4c0\r\n|0:bCv:p5c0\r\n"
        "|0:bMeanStDev:p6c0\r\n|0:bMeanVar:p7c0\r\n"
        "|0:lMean:p0c1\r\n|0:lMin:p1c1\r\n|0:lMax:p2c1\r\n|0:lSko:p3c1\r\n|0:lStDev:p4c1\r\n|0:lCv:p5c1\r\n"
        "|0:lMeanStDev:p6c1\r\n|0:lMeanVar:p7c1\r\n" +
        SrrStats("Fmax:0 smax:1 dlmax:2 emax:3 Fr:4 sr:5 dlr:6 er:7") +
        SrrStats("FmaxAl:0 smaxAl:1 dlmaxAl:2 emaxAl:3 FrAl:4 srAl:5 dlrAl:6 erAl:7", "a") +
        SrrStats("FmaxAc:0 smaxAc:1 dlmaxAc:2 emaxAc:3 FrAc:4 srAc:5 dlrAc:6 erAc:7", "x");
    EXPECT_EQ(Report(98), expected);
    EXPECT_EQ(Report(100), expected);
    // The rows hold no rupture value.
    EXPECT_EQ(expected.find("|1:Fr:"), std::string::npos);
    EXPECT_EQ(expected.find("|0:FmaxAlMean:a0c0\r\n|0:FmaxAlMin:a1c0\r\n"),
              expected.find("|0:erMeanVar:s7c7\r\n") + std::string("|0:erMeanVar:s7c7\r\n").size());
}

// Nail-shank tear: the same values as the roll materials; its width specimen has neither
// common values nor specimen statistics.
TEST_F(SrrSeries, RoofingTearWithTheWidthSpecimen)
{
    SetSpecimen(12, {{"", "50", "49", "50"}});
    const std::string text = Report(99);
    const std::string afterUnits = text.substr(Header().size() + Utf8ToCp1251(kSrrUnits).size());
    EXPECT_EQ(afterUnits.substr(0, 12), "|1:n:1|1:SpN");
    EXPECT_NE(text.find("|1:emax:r1c3" + Common(1, 1) + "|1:Width:50|1:b:50\r\n"), std::string::npos);
    EXPECT_NE(text.find("|0:void:\r\n|0:FmaxMean:s0c0\r\n"), std::string::npos);
    EXPECT_NE(text.find(SrrStats("FmaxAc:0 smaxAc:1 dlmaxAc:2 emaxAc:3 FrAc:4 srAc:5 dlrAc:6 erAc:7", "x")),
              std::string::npos);
}

// A series without an across test, and a window that keeps no direction statistics at all: every
// "Al" and "Ac" line is still written, empty where there is nothing.
TEST_F(SrrSeries, RoofingWithoutSubsetStatisticsWritesEmptyDirectionLines)
{
    SetSpecimen(36, {});
    const std::string series = SrrStats("Fmax:0 smax:1 dlmax:2 emax:3 Fr:4 sr:5 dlr:6 er:7");
    const char* const along = "FmaxAl:0 smaxAl:1 dlmaxAl:2 emaxAl:3 FrAl:4 srAl:5 dlrAl:6 erAl:7";
    const char* const across = "FmaxAc:0 smaxAc:1 dlmaxAc:2 emaxAc:3 FrAc:4 srAc:5 dlrAc:6 erAc:7";
    subsets[1].SetColumnCount(48);
    EXPECT_TRUE(SeriesReportEndsWith(Report(98), series + SrrStats(along, "a") + SrrStats(across, "")));
    withSubsets = false;
    EXPECT_TRUE(SeriesReportEndsWith(Report(98), series + SrrStats(along, "") + SrrStats(across, "")));
}

// Mastic tension: all eight values in the rows, the strip's sizes, their statistics, then the
// eight stems without direction.
TEST_F(SrrSeries, MasticTensionGolden)
{
    SetSpecimen(37, {{"", "5", "5", "5"}, {"", "2", "2", "3"}, {"", "20", "20", "20"}, {"", "10", "10", "15"}});
    const auto row = [&](int block, int r, const char* n, const std::string& sizes) {
        const std::string b = std::to_string(block), v = "r" + std::to_string(r) + "c";
        std::string text = Utf8ToCp1251("|" + b + ":n:" + n) + "|" + b + ":SpNum:" + grid.Cell(1, r);
        for (const char* key : {"Fmax:0", "smax:1", "dlmax:2", "emax:3", "Fr:4", "sr:5", "dlr:6", "er:7"}) {
            const std::string item = key;
            text += "|" + b + ":" + item.substr(0, item.find(':') + 1) + v + item.substr(item.find(':') + 1);
        }
        return text + Common(r, block) + sizes + "\r\n";
    };
    const std::string expected =
        Header() + Utf8ToCp1251(kSrrUnits) + "|0:b:5\r\n|0:h:\r\n|0:l:20\r\n|0:Area:\r\n|0:S:\r\n" +
        row(1, 1, "1", "|1:b:5|1:h:2|1:l:20|1:Area:10|1:S:10") +
        row(1, 3, "3", "|1:b:5|1:h:3|1:l:20|1:Area:15|1:S:15") +
        row(1, 4, "Среднее значение", "|1:b:|1:h:|1:l:|1:Area:|1:S:") +
        row(1, 5, "Максимум", "|1:b:|1:h:|1:l:|1:Area:|1:S:") + "|0:void:\r\n" +
        row(2, 1, "1", "|2:b:5|2:h:2|2:l:20|2:Area:10|2:S:10") +
        row(2, 3, "3", "|2:b:5|2:h:3|2:l:20|2:Area:15|2:S:15") + "|0:void:\r\n" +
        SrrStats("b:0 h:1 l:2", "p") + SrrStats("Fmax:0 smax:1 dlmax:2 emax:3 Fr:4 sr:5 dlr:6 er:7");
    EXPECT_EQ(Report(103), expected);
    EXPECT_EQ(expected.find("AlMean:"), std::string::npos);
}

// Mastic shear: the force from column 0 and the shear strength per width from column 6, nothing
// else; the width specimen writes no common lines and no statistics.
TEST_F(SrrSeries, MasticShearGolden)
{
    SetSpecimen(12, {{"", "40", "41", "40"}});
    const std::string expected =
        Header() + Utf8ToCp1251(kSrrShearUnits) + "|1:n:1|1:SpNum:71|1:Fmax:r1c0|1:amax:r1c6" + Common(1, 1) +
        "|1:Width:40|1:b:40\r\n" + "|1:n:3|1:SpNum:73|1:Fmax:r3c0|1:amax:r3c6" + Common(3, 1) +
        "|1:Width:40|1:b:40\r\n" + Utf8ToCp1251("|1:n:Среднее значение") + "|1:SpNum:|1:Fmax:r4c0|1:amax:r4c6" +
        Common(4, 1) + "|1:Width:|1:b:\r\n" + Utf8ToCp1251("|1:n:Максимум") + "|1:SpNum:|1:Fmax:r5c0|1:amax:r5c6" +
        Common(5, 1) + "|1:Width:|1:b:\r\n" + "|0:void:\r\n" + "|2:n:1|2:SpNum:71|2:Fmax:r1c0|2:amax:r1c6" +
        Common(1, 2) + "|2:Width:40|2:b:40\r\n" + "|2:n:3|2:SpNum:73|2:Fmax:r3c0|2:amax:r3c6" + Common(3, 2) +
        "|2:Width:40|2:b:40\r\n" + "|0:void:\r\n" +
        "|0:FmaxMean:s0c0\r\n|0:FmaxMin:s1c0\r\n|0:FmaxMax:s2c0\r\n|0:FmaxSko:s3c0\r\n|0:FmaxStDev:s4c0\r\n"
        "|0:FmaxCv:s5c0\r\n|0:FmaxMeanStDev:s6c0\r\n|0:FmaxMeanVar:s7c0\r\n"
        "|0:amaxMean:s0c6\r\n|0:amaxMin:s1c6\r\n|0:amaxMax:s2c6\r\n|0:amaxSko:s3c6\r\n|0:amaxStDev:s4c6\r\n"
        "|0:amaxCv:s5c6\r\n|0:amaxMeanStDev:s6c6\r\n|0:amaxMeanVar:s7c6\r\n";
    EXPECT_EQ(Report(106), expected);
}

// Particle board bending: all nine columns, the bending sizes shared by the included tests, their
// rows and their statistics, then the nine stems.
TEST_F(SrrSeries, ParticleBoardBendingGolden)
{
    SetSpecimen(9, {{"", "50", "51", "50"}, {"", "16", "16", "17"}, {"", "320", "320", "320"},
                    {"", "800", "816", "850"}});
    const auto row = [&](int block, int r, const char* n, const std::string& sizes) {
        const std::string b = std::to_string(block), v = "r" + std::to_string(r) + "c";
        return Utf8ToCp1251("|" + b + ":n:" + n) + "|" + b + ":SpNum:" + grid.Cell(1, r) + "|" + b + ":Fmax:" + v + "0|" + b +
               ":smax:" + v + "1|" + b + ":amax:" + v + "2|" + b + ":F1:" + v + "3|" + b + ":F2:" + v + "4|" + b +
               ":a1:" + v + "5|" + b + ":a2:" + v + "6|" + b + ":k:" + v + "7|" + b + ":E:" + v + "8" +
               Common(r, block) + sizes + "\r\n";
    };
    const std::string expected =
        Header() + Utf8ToCp1251(kSrrUnits) + "|0:b:50\r\n|0:h:\r\n|0:Lv:320\r\n|0:l:320\r\n|0:Area:\r\n" +
        row(1, 1, "1", "|1:b:50|1:h:16|1:Lv:320|1:l:320|1:Area:800") +
        row(1, 3, "3", "|1:b:50|1:h:17|1:Lv:320|1:l:320|1:Area:850") +
        row(1, 4, "Среднее значение", "|1:b:|1:h:|1:Lv:|1:l:|1:Area:") +
        row(1, 5, "Максимум", "|1:b:|1:h:|1:Lv:|1:l:|1:Area:") + "|0:void:\r\n" +
        row(2, 1, "1", "|2:b:50|2:h:16|2:Lv:320|2:l:320|2:Area:800") +
        row(2, 3, "3", "|2:b:50|2:h:17|2:Lv:320|2:l:320|2:Area:850") + "|0:void:\r\n" +
        SrrStats("b:0 h:1 Lv:2 l:2", "p") + SrrStats("Fmax:0 smax:1 amax:2 F1:3 F2:4 a1:5 a2:6 k:7 E:8");
    EXPECT_EQ(Report(113), expected);
}

// Metals compression: seven keys from their own columns, the compression specimen shared and per
// row, no specimen statistics.
TEST_F(SrrSeries, MetalsCompressionKeysAndNoSpecimenStatistics)
{
    SetSpecimen(1, {{"", "30", "30", "30"}});
    const std::string text = Report(95);
    const std::string head = Header() + Utf8ToCp1251(kSrrUnits) + "|0:h:30\r\n|0:H:30\r\n|0:h0:30\r\n|0:H0:30\r\n|0:F:\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("|2:n:3|2:SpNum:73|2:Fmax:r3c0|2:smax:r3c3|2:Fyl:r3c23|2:syl:r3c26|2:Fyo:r3c28|2:syo:r3c29"
                        "|2:E:r3c37" +
                        Common(3, 2) + "|2:h:30|2:H:30|2:F:|"),
              std::string::npos);
    const std::string stats = SrrStats("Fmax:0 smax:3 Fyl:23 syl:26 Fyo:28 syo:29 E:37");
    const std::string tail = "|0:void:\r\n" + stats;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The shear, adhesion, bond, polymer tension, sealant and adhesive shear types: one table of the
// values at the maximum and the eight stems; only the specimen keys follow the id's kind: the
// shared sizes after the units, each row's sizes, and the statistics of the measured sizes before
// the eight stems.
TEST_F(SrrSeries, ShearResistanceTypesShareTheirValueKeys)
{
    const struct {
        int Id;
        int Kind;
        const char* Shared;
        const char* RowSpecimen;
        const char* SpecimenStats;
    } cases[] = {
        {102, 33, "|0:b:v0\r\n|0:w:v1\r\n", "|1:b:v0|1:w:v1", "b:0 w:1"},
        {104, 34, "|0:m:v0\r\n|0:d:v1\r\n|0:b:v2\r\n|0:l:v3\r\n|0:Area:v4\r\n|0:S:v4\r\n",
         "|1:m:v0|1:d:v1|1:b:v2|1:l:v3|1:Area:v4|1:S:v4", "d:1 b:2 l:3"},
        {105, 35, "|0:b:v0\r\n|0:l:v1\r\n|0:Area:v2\r\n|0:S:v2\r\n", "|1:b:v0|1:l:v1|1:Area:v2|1:S:v2", "b:0 l:1"},
        {108, 25, "|0:d:v0\r\n|0:Area:v1\r\n", "|1:d:v0|1:Area:v1", "d:0"},
        // The length, width and thickness kind has neither shared sizes nor their statistics.
        {109, 28, "", "|1:l:v0|1:b:v1|1:h:v2|1:lxbxh:v3|1:Area:v4", ""},
        {110, 35, "|0:b:v0\r\n|0:l:v1\r\n|0:Area:v2\r\n|0:S:v2\r\n", "|1:b:v0|1:l:v1|1:Area:v2|1:S:v2", "b:0 l:1"},
        {112, 38, "|0:l:v0\r\n", "|1:l:v0", "l:0"},
        {114, 39, "|0:d:v0\r\n|0:h:v1\r\n|0:Area:v2\r\n|0:S:v2\r\n", "|1:d:v0|1:h:v1|1:Area:v2|1:S:v2",
         "d:0 h:1"},
    };
    for (const auto& c : cases) {
        // The excluded test (row 2) differs, the included ones share every size.
        std::vector<std::vector<std::string>> columns;
        for (int col = 0; col < SpecimenParamsStrings::ColumnCountOfKind(c.Kind); ++col) {
            const std::string v = "v" + std::to_string(col);
            columns.push_back({"", v, "x", v});
        }
        SetSpecimen(c.Kind, columns);
        const std::string text = Report(c.Id);
        const std::string head = Header() + Utf8ToCp1251(kSrrUnits) + c.Shared + "|1:n:1|1:SpNum:71|";
        EXPECT_EQ(text.substr(0, head.size()), head) << c.Id;
        EXPECT_NE(text.find("|1:n:1|1:SpNum:71|1:Fmax:r1c0|1:smax:r1c1|1:dlmax:r1c2|1:emax:r1c3" + Common(1, 1) +
                            c.RowSpecimen + "\r\n"),
                  std::string::npos)
            << c.Id;
        const std::string tail = "|0:void:\r\n" + SrrStats(c.SpecimenStats, "p") +
                                 SrrStats("Fmax:0 smax:1 dlmax:2 emax:3 Fr:4 sr:5 dlr:6 er:7");
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.Id;
        EXPECT_EQ(text.find("AlMean:"), std::string::npos) << c.Id;
        EXPECT_EQ(text.find("|1:Fr:"), std::string::npos) << c.Id;
    }
}
