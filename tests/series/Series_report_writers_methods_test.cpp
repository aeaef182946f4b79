#include "series/Series_report_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Units_config.h"
#include "platform/Cp1251.h"
#include "support/Series_report_fixture.h"

namespace {

// The eight statistics lines of a stem whose values are "<stat>" + tag, e.g. "Mean" + "S0".
std::string SrmStats(const std::string& stem, const std::string& tag)
{
    std::string lines;
    for (const char* name : kSeriesReportStatNames)
        lines += "|0:" + stem + name + ":" + (tag.empty() ? "" : name + tag) + "\r\n";
    return lines;
}

// Three tests, the second excluded; the grid shows them and the statistics row "Среднее значение".
struct SrmSeries : SeriesReportFixture {
    SrmSeries()
    {
        for (int i = 1; i <= 3; ++i) {
            TestResult_2 t;
            t.FileName = std::to_string(i) + ".dat";
            t.Excluded = i == 2;
            list.AddAsStored(t);
        }
        const char* const n[] = {"№", "1", "2", "3", "Среднее значение"};
        const char* const sp[] = {"№ обр.", "11", "12", "13", ""};
        grid.SetColCount(2);
        grid.SetRowCount(5);
        for (int r = 0; r < 5; ++r) {
            grid.SetCell(0, r, n[r]);
            grid.SetCell(1, r, sp[r]);
        }
    }

    // Results column c holds, in grid rows 1 to 4, "<c>.<r>" followed by the column's unit when
    // one is given; statistics column c holds "<stat>S<c>" with the same unit.
    void SetTexts(const std::vector<std::string>& columnUnits)
    {
        const int columns = static_cast<int>(columnUnits.size());
        results.SetColumnCount(columns);
        statistics.SetColumnCount(columns);
        for (int c = 0; c < columns; ++c) {
            const std::string& unit = columnUnits[static_cast<std::size_t>(c)];
            const std::string after = unit.empty() ? "" : " " + unit;
            results.GetColumn(c)->Add("");
            for (int r = 1; r < 5; ++r)
                results.GetColumn(c)->Add(std::to_string(c) + "." + std::to_string(r) + after);
            for (const char* name : kSeriesReportStatNames)
                statistics.GetColumn(c)->Add(std::string(name) + "S" + std::to_string(c) + after);
        }
    }

    // Specimen column c holds "p<c>.<r>" in the rows of the three tests.
    void SetSpecimen(int columns)
    {
        specimen.SetColumnCount(columns);
        for (int c = 0; c < columns; ++c) {
            specimen.GetColumn(c)->Add("");
            for (int r = 1; r <= 3; ++r)
                specimen.GetColumn(c)->Add("p" + std::to_string(c) + "." + std::to_string(r));
        }
    }
};

// The two tables of a writer: tests 1 and 3 and the statistics row in table 1, the tests alone in
// table 2. Row r's line is made by line(block, r, n, spNum).
template <class Line>
std::string SrmTables(const Line& line)
{
    return line(1, 1, "1", "11") + line(1, 3, "3", "13") + line(1, 4, "Среднее значение", "") + "|0:void:\r\n" +
           line(2, 1, "1", "11") + line(2, 3, "3", "13") + "|0:void:\r\n";
}

std::string SrmRowHead(int block, const char* n, const char* spNum)
{
    const std::string p = "|" + std::to_string(block) + ":";
    return p + "n:" + n + p + "SpNum:" + spNum;
}

}  // namespace

// Plastics by method 24pr, units off: five unit lines, nine values, the four sizes, the header
// again at the end.
TEST_F(SrmSeries, PlasticMethod24prWritesNineValuesFourSizesAndTheHeaderTwice)
{
    SetTexts({"", "", "", "", "", "", "", "", ""});
    SetSpecimen(4);
    const auto line = [](int block, int row, const char* n, const char* sp) {
        const std::string p = "|" + std::to_string(block) + ":";
        const std::string r = std::to_string(row);
        std::string text = SrmRowHead(block, n, sp) + p + "Fmax:0." + r + p + "lmax:1." + r + p + "Lmax:2." + r + p +
                           "smax:3." + r + p + "Fr:4." + r + p + "lr:5." + r + p + "Lr:6." + r + p + "sr:7." + r + p +
                           "E:8." + r + SeriesReportEmptyCommon(block);
        if (row <= 3)
            text += p + "b:p0." + r + p + "h:p1." + r + p + "Lv:p2." + r + p + "c:p3." + r;
        else
            text += p + "b:" + p + "h:" + p + "Lv:" + p + "c:";
        return text + "\r\n";
    };
    const std::string expected = "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:Eu:МПа\r\n|0:mm2:ммUnicode(178)\r\n" +
                                 SrmTables(line) + SrmStats("Fmax", "S0") + SrmStats("lmax", "S1") +
                                 SrmStats("Lmax", "S2") + SrmStats("smax", "S3") + SrmStats("Fr", "S4") +
                                 SrmStats("lr", "S5") + SrmStats("Lr", "S6") + SrmStats("sr", "S7") +
                                 SrmStats("E", "S8");
    EXPECT_EQ(Report(52), Header("") + Utf8ToCp1251(expected) + Header("2"));
}

// Rubber separation of id 55, units on: the width under "Width" and "b", the values as the
// table shows them with their units, no closing header.
TEST_F(SrmSeries, RubberSeparationWritesSixteenValuesAndTheWidthTwice)
{
    SetTexts({"Н", "Н/мм", "", "", "с", "мм", "с", "мм", "Н", "Н/мм", "Н", "Н/мм", "Н", "Н/мм", "Н", "Н/мм"});
    SetSpecimen(1);
    const auto line = [](int block, int row, const char* n, const char* sp) {
        const std::string p = "|" + std::to_string(block) + ":";
        const std::string r = std::to_string(row);
        std::string text = SrmRowHead(block, n, sp) + p + "Fmax:0." + r + " Н" + p + "amax:1." + r + " Н/мм" + p +
                           "pca:2." + r + p + "pcfr:3." + r + p + "tfr:4." + r + " с" + p + "Lfr:5." + r + " мм" + p +
                           "tt:6." + r + " с" + p + "Lt:7." + r + " мм" + p + "Ffrmed:8." + r + " Н" + p +
                           "afrmed:9." + r + " Н/мм" + p + "Ffrmin:10." + r + " Н" + p + "afrmin:11." + r + " Н/мм" +
                           p + "Ffravg:12." + r + " Н" + p + "afravg:13." + r + " Н/мм" + p + "Ffrmax:14." + r + " Н" +
                           p + "afrmax:15." + r + " Н/мм" + SeriesReportEmptyCommon(block);
        const std::string width = row <= 3 ? "p0." + r : "";
        return text + p + "Width:" + width + p + "b:" + width + "\r\n";
    };
    const std::string expected =
        "|0:Fu:Н\r\n|0:au:Н/мм\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n" + SrmTables(line) +
        SrmStats("Fmax", "S0 Н") + SrmStats("amax", "S1 Н/мм") + SrmStats("pca", "S2") + SrmStats("pcfr", "S3") +
        SrmStats("tfr", "S4 с") + SrmStats("Lfr", "S5 мм") + SrmStats("tt", "S6 с") + SrmStats("Lt", "S7 мм") +
        SrmStats("Ffrmed", "S8 Н") + SrmStats("afrmed", "S9 Н/мм") + SrmStats("Ffrmin", "S10 Н") +
        SrmStats("afrmin", "S11 Н/мм") + SrmStats("Ffravg", "S12 Н") + SrmStats("afravg", "S13 Н/мм") +
        SrmStats("Ffrmax", "S14 Н") + SrmStats("afrmax", "S15 Н/мм");
    EXPECT_EQ(Report(55), Header("") + Utf8ToCp1251(expected));
}

// Id 56 measures the thickness: the single specimen field "b"; the same sixteen values otherwise.
TEST_F(SrmSeries, RubberSeparationOfId56WritesTheThicknessAsB)
{
    SetTexts(std::vector<std::string>(16, ""));
    SetSpecimen(1);
    const auto line = [](int block, int row, const char* n, const char* sp) {
        const std::string p = "|" + std::to_string(block) + ":";
        const std::string r = std::to_string(row);
        std::string text = SrmRowHead(block, n, sp) + p + "Fmax:0." + r + p + "amax:1." + r + p + "pca:2." + r + p +
                           "pcfr:3." + r + p + "tfr:4." + r + p + "Lfr:5." + r + p + "tt:6." + r + p + "Lt:7." + r +
                           p + "Ffrmed:8." + r + p + "afrmed:9." + r + p + "Ffrmin:10." + r + p + "afrmin:11." + r +
                           p + "Ffravg:12." + r + p + "afravg:13." + r + p + "Ffrmax:14." + r + p + "afrmax:15." + r +
                           SeriesReportEmptyCommon(block);
        return text + p + "b:" + (row <= 3 ? "p0." + r : "") + "\r\n";
    };
    const std::string expected =
        "|0:Fu:Н\r\n|0:au:Н/мм\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n" + SrmTables(line) + SrmStats("Fmax", "S0") +
        SrmStats("amax", "S1") + SrmStats("pca", "S2") + SrmStats("pcfr", "S3") + SrmStats("tfr", "S4") +
        SrmStats("Lfr", "S5") + SrmStats("tt", "S6") + SrmStats("Lt", "S7") + SrmStats("Ffrmed", "S8") +
        SrmStats("afrmed", "S9") + SrmStats("Ffrmin", "S10") + SrmStats("afrmin", "S11") + SrmStats("Ffravg", "S12") +
        SrmStats("afravg", "S13") + SrmStats("Ffrmax", "S14") + SrmStats("afrmax", "S15");
    EXPECT_EQ(Report(56), Header("") + Utf8ToCp1251(expected));
}

// Flax tension: the force unit alone, no area line, the working length under four keys.
TEST_F(SrmSeries, Stb1195WritesTheForceAloneAndTheWorkingLengthUnderFourKeys)
{
    SetTexts({"кН"});
    SetSpecimen(1);
    const auto line = [](int block, int row, const char* n, const char* sp) {
        const std::string p = "|" + std::to_string(block) + ":";
        const std::string r = std::to_string(row);
        const std::string wl = row <= 3 ? "p0." + r : "";
        return SrmRowHead(block, n, sp) + p + "Fmax:0." + r + " кН" + SeriesReportEmptyCommon(block) + p + "WLen:" + wl + p +
               "wl:" + wl + p + "l:" + wl + p + "L:" + wl + "\r\n";
    };
    const std::string expected = "|0:Fu:Н\r\n" + SrmTables(line) + SrmStats("Fmax", "S0 кН");
    EXPECT_EQ(Report(58), Header("") + Utf8ToCp1251(expected));
}

// Fibre tension of id 74, units on: the table fills columns 0 to 3 only, so the values and the
// statistics of the failure point are written empty; the force per tex has its own unit line.
TEST_F(SrmSeries, FiberTension74WritesTheFailureColumnsEmpty)
{
    SetTexts({"сН", "мН/текс", "мм", "%"});
    SetSpecimen(2);
    const auto line = [](int block, int row, const char* n, const char* sp) {
        const std::string p = "|" + std::to_string(block) + ":";
        const std::string r = std::to_string(row);
        std::string text = SrmRowHead(block, n, sp) + p + "Fmax:0." + r + " сН" + p + "Fumax:1." + r + " мН/текс" +
                           p + "dlmax:2." + r + " мм" + p + "emax:3." + r + " %" + p + "Fr:" + p + "Fur:" + p +
                           "dlr:" + p + "er:" + SeriesReportEmptyCommon(block);
        if (row <= 3)
            return text + p + "T:p0." + r + p + "L0:p1." + r + "\r\n";
        return text + p + "T:" + p + "L0:" + "\r\n";
    };
    const std::string expected = "|0:Fu:Н\r\n|0:Fuu:мН/текс\r\n|0:dlu:мм\r\n" + SrmTables(line) +
                                 SrmStats("Fmax", "S0 сН") + SrmStats("Fumax", "S1 мН/текс") +
                                 SrmStats("dlmax", "S2 мм") + SrmStats("emax", "S3 %") + SrmStats("Fr", "") +
                                 SrmStats("Fur", "") + SrmStats("dlr", "") + SrmStats("er", "");
    EXPECT_EQ(Report(74), Header("") + Utf8ToCp1251(expected));

    // Id 75 fills all eight columns and reads its own units record.
    SetTexts(std::vector<std::string>(8, ""));
    const std::string text75 = Report(75);
    EXPECT_NE(text75.find("|2:n:3|2:SpNum:13|2:Fmax:0.3|2:Fumax:1.3|2:dlmax:2.3|2:emax:3.3|2:Fr:4.3|2:Fur:5.3"
                          "|2:dlr:6.3|2:er:7.3|2:TestType:"),
              std::string::npos);
    EXPECT_NE(text75.find("|0:erMeanVar:MeanVarS7\r\n"), std::string::npos);
}

// Chipboard tension perpendicular to the face, units on: the sizes all included tests share
// come first, "|0:" lines between the header and the unit lines; the excluded test's width does
// not count, the differing lengths give an empty value.
TEST_F(SrmSeries, ChipboardTensionWritesTheSharedSizesBeforeItsUnitLines)
{
    SetTexts({"кН", "МПа"});
    specimen.SetColumnCount(3);
    const std::vector<std::vector<std::string>> sizes = {
        {"", "50 мм", "49 мм", "50 мм"}, {"", "50,1 мм", "50 мм", "50,2 мм"}, {"", "2500 мм²", "2450 мм²", "2500 мм²"}};
    for (int c = 0; c < 3; ++c)
        for (const std::string& text : sizes[static_cast<std::size_t>(c)])
            specimen.GetColumn(c)->Add(text);
    const auto line = [](int block, int row, const char* n, const char* sp) {
        const std::string p = "|" + std::to_string(block) + ":";
        const std::string r = std::to_string(row);
        std::string text = SrmRowHead(block, n, sp) + p + "Fmax:0." + r + " кН" + p + "smax:1." + r + " МПа" +
                           SeriesReportEmptyCommon(block);
        if (row == 1)
            return text + p + "b:50 мм" + p + "l:50,1 мм" + p + "Area:2500 ммUnicode(178)\r\n";
        if (row == 3)
            return text + p + "b:50 мм" + p + "l:50,2 мм" + p + "Area:2500 ммUnicode(178)\r\n";
        return text + p + "b:" + p + "l:" + p + "Area:\r\n";
    };
    const std::string expected = "|0:b:50 мм\r\n|0:l:\r\n|0:Area:2500 ммUnicode(178)\r\n"
                                 "|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n" +
                                 SrmTables(line) + SrmStats("Fmax", "S0 кН") + SrmStats("smax", "S1 МПа");
    EXPECT_EQ(Report(76), Header("") + Utf8ToCp1251(expected));
}

// Simple tension follows the operator's units; its specimen fields are the tension sizes before
// the test without a suffix; "Dim0" reads column 27 and has no statistics.
TEST_F(SrmSeries, SimpleTensionWritesTheSizesBeforeTheTestBareAndDim0)
{
    UnitsConfig chosen;
    chosen.ForceUnit = 4;
    chosen.StrengthUnit = 4;
    units.ApplyUnits(chosen);
    std::vector<std::string> columnUnits(28, "");
    columnUnits[1] = "кгс/мм²";
    SetTexts(columnUnits);
    plasticTension[0].SetColumnCount(PlasticTensionSpecimenParamsStrings::kColumnCount);
    plasticTension[1].SetColumnCount(PlasticTensionSpecimenParamsStrings::kColumnCount);
    for (int c = 0; c < PlasticTensionSpecimenParamsStrings::kColumnCount; ++c) {
        plasticTension[0].GetColumn(c)->Add("");
        plasticTension[1].GetColumn(c)->Add("");
        for (int r = 1; r <= 3; ++r) {
            plasticTension[0].GetColumn(c)->Add("t" + std::to_string(c) + "." + std::to_string(r));
            plasticTension[1].GetColumn(c)->Add("k" + std::to_string(c) + "." + std::to_string(r));
        }
    }
    const std::string text = Report(63);
    const std::string head = Header("");
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::string body = text.substr(head.size());
    const std::string units63 =
        Utf8ToCp1251("|0:Fu:кгс\r\n|0:su:кгс/ммUnicode(178)\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n");
    EXPECT_EQ(body.substr(0, units63.size()), units63);
    const std::string row3 =
        "|2:n:3|2:SpNum:13|2:Fmax:0.3|2:smax:1.3 кгс/ммUnicode(178)|2:emax:3.3|2:Fr:4.3|2:sr:5.3|2:er:7.3|2:Dim0:27.3" +
        SeriesReportEmptyCommon(2) +
        "|2:l:t0.3|2:L:t0.3|2:wl:t1.3|2:F:t2.3|2:Area:t2.3|2:d:t3.3|2:a:t4.3|2:b:t5.3|2:pid:t6.3|2:pia:t7.3"
        "|2:rido:t8.3|2:ridi:t9.3|2:seF:t10.3\r\n|0:void:\r\n";
    EXPECT_NE(body.find(Utf8ToCp1251(row3)), std::string::npos);
    const std::string stats = SrmStats("Fmax", "S0") + SrmStats("smax", "S1 кгс/ммUnicode(178)") +
                              SrmStats("emax", "S3") + SrmStats("Fr", "S4") + SrmStats("sr", "S5") +
                              SrmStats("er", "S7");
    EXPECT_EQ(body.substr(body.size() - Utf8ToCp1251(stats).size()), Utf8ToCp1251(stats));
    EXPECT_EQ(body.find("Dim0Mean"), std::string::npos);
    EXPECT_EQ(body.find("|1:l0:"), std::string::npos);
    EXPECT_EQ(body.find(":k0."), std::string::npos);
}

namespace {

// What tells the writers of the group apart: the first line after the header, whether an area
// line is written, the specimen fields of test 1 in table 1, whether the header closes the text.
struct SrmShape {
    int TestTypeId;
    const char* First;
    bool Area;
    const char* Specimen;
    bool Closing;
};

const SrmShape kSrmShapes[] = {
    {52, "|0:Fu:", true, "|1:b:p0.1|1:h:p1.1|1:Lv:p2.1|1:c:p3.1\r\n", true},
    {53, "|0:Fu:", true, "|1:b:p0.1|1:l:p1.1|1:h:p2.1|1:Area:p3.1\r\n", true},
    {54, "|0:Fu:", true, "|1:d:p0.1|1:h:p1.1|1:Area:p2.1\r\n", true},
    {55, "|0:Fu:", true, "|1:Width:p0.1|1:b:p0.1\r\n", false},
    {56, "|0:Fu:", true, "|1:DataFile:|1:b:p0.1\r\n", false},
    {57, "|0:Fu:", true, "|1:Width:p0.1|1:b:p0.1\r\n", false},
    {72, "|0:Fu:", true, "|1:Width:p0.1|1:b:p0.1\r\n", false},
    {85, "|0:Fu:", true, "|1:Width:p0.1|1:b:p0.1\r\n", false},
    {93, "|0:Fu:", true, "|1:Width:p0.1|1:b:p0.1\r\n", false},
    {58, "|0:Fu:", false, "|1:WLen:p0.1|1:wl:p0.1|1:l:p0.1|1:L:p0.1\r\n", false},
    {59, "|0:Fu:", true, "|1:b:p0.1|1:h:p1.1|1:s:p1.1|1:Area:p2.1\r\n", false},
    {60, "|0:Fu:", true, "|1:b:p0.1|1:l:p1.1|1:Area:p2.1\r\n", false},
    {61, "|0:Fu:", true, "|1:b:p0.1|1:l:p1.1|1:Area:p2.1\r\n", false},
    {62, "|0:Fu:", true, "|1:DataFile:|1:b:p0.1|1:h:p1.1|1:Lv:p2.1\r\n", false},
    {64, "|0:Fu:", true, "|1:b:p0.1|1:l:p1.1|1:a:p2.1|1:Area:p3.1\r\n", false},
    {76, "|0:b:\r\n|0:l:\r\n|0:Area:\r\n|0:Fu:", true, "|1:b:p0.1|1:l:p1.1|1:Area:p2.1\r\n", false},
    {79, "|0:d:\r\n|0:Area:\r\n|0:Fu:", true, "|1:d:p0.1|1:Area:p1.1\r\n", false},
    {63, "|0:Fu:", true, "|1:DataFile:|1:l:|1:L:|1:wl:", false},
    {74, "|0:Fu:Н\r\n|0:Fuu:мН/текс\r\n|0:dlu:мм\r\n|1:n:", false, "|1:T:p0.1|1:L0:p1.1\r\n", false},
    {75, "|0:Fu:Н\r\n|0:Fuu:мН/текс\r\n|0:dlu:мм\r\n|1:n:", false, "|1:T:p0.1|1:L0:p1.1\r\n", false},
};


}  // namespace

// Every id of the group has its writer: the shape of its text, with all shared sizes differing
// between the tests (so a writer of shared sizes writes them empty).
TEST_F(SrmSeries, EveryIdOfTheGroupHasTheShapeOfItsWriter)
{
    SetTexts(std::vector<std::string>(28, ""));
    SetSpecimen(4);
    for (const SrmShape& shape : kSrmShapes) {
        const std::string text = Report(shape.TestTypeId);
        const std::string head = Header("");
        ASSERT_EQ(text.substr(0, head.size()), head) << shape.TestTypeId;
        const std::string body = text.substr(head.size());
        const std::string first = Utf8ToCp1251(shape.First);
        EXPECT_EQ(body.substr(0, first.size()), first) << shape.TestTypeId;
        EXPECT_EQ(SeriesReportCount(body, "|0:mm2:"), shape.Area ? 1u : 0u) << shape.TestTypeId;
        EXPECT_EQ(SeriesReportCount(body, "|0:void:\r\n"), 2u) << shape.TestTypeId;
        EXPECT_EQ(SeriesReportCount(body, "|2:n:"), 2u) << shape.TestTypeId;
        EXPECT_NE(body.find(shape.Specimen), std::string::npos) << shape.TestTypeId;
        EXPECT_NE(body.find("|0:FmaxMean:MeanS0\r\n"), std::string::npos) << shape.TestTypeId;
        EXPECT_EQ(SeriesReportEndsWith(body, Header("2")), shape.Closing) << shape.TestTypeId;
    }
    // 72 shows its bond strength per metre.
    EXPECT_NE(Report(72).find("|0:au:" + Utf8ToCp1251("Н/м") + "\r\n"), std::string::npos);
    // 64 shows its strength in N/mm²: the square as its token.
    EXPECT_NE(Report(64).find(Utf8ToCp1251("|0:su:Н/ммUnicode(178)\r\n")), std::string::npos);
}
