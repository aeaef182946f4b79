#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "report/Repo_rtf_interface.h"
#include "support/File_bytes.h"
#include "support/Series_report_fixture.h"
#include "support/Temp_dir.h"

// The series template that ships for the tension test type, as the program folder gets it and as
// LibreOffice Writer saves it back, merged with the report data of a tension series.
namespace {

// The rows of the RTF tables in their order, each from its "\trowd" to its "\row".
std::vector<std::string> TableRows(const std::string& rtf)
{
    std::vector<std::string> rows;
    for (std::size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1)) {
        const std::size_t end = rtf.find("\\row", at + 6);
        const std::size_t next = rtf.find("\\trowd", at + 6);
        // A row definition without its own cells is no row of its own.
        if (end == std::string::npos || (next != std::string::npos && next < end))
            continue;
        rows.push_back(rtf.substr(at, end - at));
    }
    return rows;
}

// The cells of a row: "\cell" not followed by "x".
int Cells(const std::string& row)
{
    int n = 0;
    for (std::size_t at = row.find("\\cell"); at != std::string::npos; at = row.find("\\cell", at + 5))
        if (at + 5 >= row.size() || row[at + 5] != 'x')
            ++n;
    return n;
}

// "\par" as a control word of its own, not the start of "\pard".
bool EndsAParagraph(const std::string& rtf)
{
    for (std::size_t at = rtf.find("\\par"); at != std::string::npos; at = rtf.find("\\par", at + 4))
        if (at + 4 >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[at + 4])))
            return true;
    return false;
}

bool Balanced(const std::string& rtf)
{
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

// Three tension tests with the second excluded; the grid shows the statistics rows Mean and Max.
// Results cell (c, r) reads "r<r>c<c>", the data file of test r "t<r>.dat".
struct ShippedSeriesTemplate : SeriesReportFixture {
    ShippedSeriesTemplate()
    {
        for (int i = 1; i <= 3; ++i) {
            TestResult_2 test;
            test.StartConfig.TestTypeId = 8;
            test.Excluded = i == 2;
            test.FileName = "t" + std::to_string(i) + ".dat";
            list.AddAsStored(test);
        }
        const char* const names[] = {"", "1", "2", "3", "Среднее значение", "Максимум"};
        grid.SetColCount(27);
        grid.SetRowCount(6);
        results.SetColumnCount(48);
        for (int r = 0; r < 6; ++r) {
            grid.SetCell(0, r, names[r]);
            grid.SetCell(1, r, r >= 1 && r <= 3 ? "N" + std::to_string(r) : "");
            for (int c = 0; c < 48; ++c)
                results.GetColumn(c)->Add(r == 0 ? "" : "r" + std::to_string(r) + "c" + std::to_string(c));
        }
        statistics.SetColumnCount(48);
        for (int c = 0; c < 48; ++c)
            for (int k = 0; k < 8; ++k)
                statistics.GetColumn(c)->Add("s" + std::to_string(k) + "c" + std::to_string(c));
        common.AddEmptyRow(true, false);
        common.FillRows(false, list, TestPointRound(), units, false);
    }

    // The merged report of the template.
    std::string Merge(const std::string& templateFile)
    {
        WriteFileBytes(data, Report(8));
        RepoRTF_interface engine;
        int error = -1;
        engine.MakeReport(data, templateFile, report, true, error);
        return ReadFileBytes(report);
    }

    TempDir dir;
    const std::string data = dir.File("серия.txt");
    const std::string report = dir.File("серия.rtf");
};

const char* const kTemplates[] = {
    SHIPPED_TEMPLATES_DIR "/Серия. Растяжение.rtf",
    SHIPPED_TEMPLATES_DIR "/с рисунками испытаний/Серия. Растяжение.rtf",
    WRITER_SAVED_TEMPLATES_DIR "/Серия. Растяжение.rtf",
};

TEST_F(ShippedSeriesTemplate, ARowPerIncludedTestAndPerStatisticInOneTable)
{
    for (const char* file : kTemplates) {
        SCOPED_TRACE(file);
        const std::string rtf = Merge(file);
        EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
        EXPECT_TRUE(Balanced(rtf));
        const std::vector<std::string> rows = TableRows(rtf);
        // Table 1: its titles, tests 1 and 3, the two statistics; table 2: its titles, tests 1 and 3.
        ASSERT_EQ(rows.size(), 8u);
        const struct {
            const char* number;
            const char* specimen;
            int row;
        } table1[] = {{"1", "N1", 1}, {"3", "N3", 3}, {"Среднее значение", "", 4}, {"Максимум", "", 5}};
        for (int k = 0; k < 4; ++k) {
            const std::string& row = rows[static_cast<std::size_t>(k + 1)];
            const std::string r = "r" + std::to_string(table1[k].row);
            EXPECT_EQ(Cells(row), 6) << k;
            EXPECT_NE(row.find(Utf8ToCp1251(table1[k].number)), std::string::npos) << k;
            if (*table1[k].specimen != '\0') {
                EXPECT_NE(row.find(table1[k].specimen), std::string::npos) << k;
            }
            // Pmax, the proof strength, the tensile strength and the elongation of this row alone.
            for (const char* column : {"c0}", "c29}", "c3}", "c15}"})
                EXPECT_NE(row.find(r + column), std::string::npos) << k << column;
            for (int other = 1; other <= 5; ++other)
                if (other != table1[k].row) {
                    EXPECT_EQ(row.find("r" + std::to_string(other) + "c"), std::string::npos) << k << other;
                }
        }
        EXPECT_EQ(Cells(rows[0]), 6);
        EXPECT_EQ(Cells(rows[6]), 4);
        EXPECT_NE(rows[7].find("t3.dat"), std::string::npos);
        EXPECT_NE(rtf.find("t1.dat"), std::string::npos);
        // The excluded test has no row, and nothing of a marker is left.
        EXPECT_EQ(rtf.find("r2c"), std::string::npos);
        EXPECT_EQ(rtf.find("t2.dat"), std::string::npos);
        EXPECT_EQ(rtf.find('#'), std::string::npos);
        EXPECT_EQ(rtf.find('\x02'), std::string::npos);
        // The rows of a table follow one another with no paragraph between them.
        for (std::size_t k : {0u, 1u, 2u, 3u, 6u}) {
            const std::size_t end = rtf.find(rows[k]) + rows[k].size();
            const std::size_t next = rtf.find(rows[k + 1], end);
            ASSERT_NE(next, std::string::npos) << k;
            EXPECT_FALSE(EndsAParagraph(rtf.substr(end, next - end))) << k;
        }
    }
}

TEST_F(ShippedSeriesTemplate, HeaderFieldsAndTheTextBetweenTheTablesStay)
{
    machName = "РМ-50";
    for (const char* file : kTemplates) {
        SCOPED_TRACE(file);
        const std::string rtf = Merge(file);
        EXPECT_NE(rtf.find(Utf8ToCp1251("РМ-50")), std::string::npos);
        EXPECT_NE(rtf.find(Utf8ToCp1251("серия.ser")), std::string::npos);
        EXPECT_NE(rtf.find("2 ("), std::string::npos);
        const std::size_t table2 = rtf.find(TableRows(rtf).back().substr(0, 40));
        const std::string between = rtf.substr(rtf.find("\\row", rtf.find("r5c0")), table2);
        // "Таблица 2", however the file spells its letters.
        EXPECT_TRUE(between.find("\\'d2\\'e0\\'e1\\'eb\\'e8\\'f6\\'e0 2") != std::string::npos ||
                    between.find("\\u1058\\'3f\\u1072\\'3f\\u1073\\'3f\\u1083\\'3f\\u1080\\'3f\\u1094\\'3f\\u1072\\'3f 2") !=
                        std::string::npos);
    }
}

}  // namespace
