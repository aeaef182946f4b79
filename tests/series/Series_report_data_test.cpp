/*
 * Checks the text a series report is built from: lines of the form "|block:key:value", each ended
 * by CR LF and encoded in Cp1251. The fixture stands in for the series window and holds three
 * plastics bending tests, the second excluded, together with a grid, a results column, its eight
 * statistics values and the window controls that feed the header. In the grid, row 0 holds the
 * captions, rows 1 to 3 the tests and rows 4 and 5 the statistics rows. Each test builds a
 * SeriesReportData from Source() and compares a writer's output with text built by hand or with
 * the output of the smaller writers, so the frame tests also fix the order in which those writers
 * are called.
 */
#include "series/Series_report_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Statistics_config.h"
#include "foundation/String_list.h"
#include "foundation/Units_config.h"
#include "platform/Cp1251.h"
#include "support/Series_report_fixture.h"

namespace {

// A day count plus the fraction of a day; the end time adds 120 seconds the same way, which the
// row shows as the duration 2м 0с.
constexpr double kSrdStart = 43358 + 36307.0 / 86400;  // 15.09.2018 10:05:07

StringList SrdItems(std::initializer_list<const char*> items)
{
    StringList list;
    for (const char* item : items)
        list.Add(item);
    return list;
}

// A plastics bending test with every common field set; its scheme selector is given.
TestResult_2 SrdTest(const std::string& file, int scheme, bool excluded)
{
    TestResult_2 t;
    t.FileName = file;
    t.Excluded = excluded;
    StartTestConfig_2& c = t.StartConfig;
    c.TestTypeId = 2;
    c.ModelIndex = 2;
    c.Name = "Изгиб пластмасс";
    c.StartTime = kSrdStart;
    c.EndTime = kSrdStart + 120.0 / 86400;
    c.DeviceCountPeriod = 50;
    c.WorkSpeed = 12.5L;
    c.GrDistValid = true;
    c.GrDist = 100.25L;
    t.Result.LastPointIndex = 2400;
    // The scheme differs between tests (1 for the first, 0 for the other two), which shows which
    // test FirstTestScheme read.
    t.SpecimenParams.PlasticBendingParams.TestScheme = scheme;
    CommonSpecimenParams& p = t.SpecimenParams.Common;
    p.SpecimenNum = {true, "7", 7};
    p.SeriesNum = {true, "3", 3};
    p.SpecimenMark = "М-1";
    p.SpecimenTypeDescr = "Брусок";
    p.Material = "Полиамид";
    p.MaterialMark = "ПА6";
    // The row writes these braces as Unicode(...) tokens.
    p.Title = "Втулка {2}";
    p.MachineNum = "12";
    p.Operator = "Петров";
    p.Temperature = {true, "23", 23.0L};
    p.Environment = 1;
    p.EnvDescr = "Раствор";
    p.Client = "Завод";
    p.OrderNum = "З-5";
    p.TestName = "Изгиб";
    p.NormDoc = "ГОСТ 4648";
    // A pipe or a line end would split the "|key:value" output, so the row shows the pipe as ¦ and
    // each of CR and LF as a space.
    p.Comment = "первая|вторая\r\nстрока";
    p.Conclusion = "годен";
    p.SpecimenDir = 2;
    p.SpecimenPos = 1;
    p.ProdDate.Text = "01.09.2018";
    return t;
}

// The series window's side of a report, filled by hand: three tests with the second excluded,
// the grid with the statistics rows Mean and Max, a results column and its statistics.
struct SeriesReportDataTest : SeriesReportFixture {
    SeriesReportDataTest()
    {
        // SerFileName keeps only the part after the last slash.
        seriesFile = "/home/lab/Серии/серия 4.ser";
        company = "Испытательная лаборатория";
        // Only this file carries a directory; its DataFile field keeps just t1.dat.
        list.AddAsStored(SrdTest("C:\\Data\\t1.dat", 1, false));
        // The excluded test counts in NumOfTestsExcl and is left out of the table walks.
        list.AddAsStored(SrdTest("t2.dat", 0, true));
        list.AddAsStored(SrdTest("t3.dat", 0, false));
        StatisticsConfig config;
        // Of the eight statistics only the first and the third are shown, Mean and Max, which
        // matches the two statistics rows of the grid below.
        config.Show = {true, false, true, false, false, false, false, false};
        common.AddEmptyRow(true, false);
        common.FillRows(false, list, TestPointRound(), units, false);
        common.AddStatisticsCaptions(config);
        // Column 0 gives n, column 1 SpNum and column 2 the results value F; row 2 is the excluded
        // test.
        const char* const cells[][3] = {{"", "", "F"},       {"1", "7", "100"},  {"2", "7", "90"},
                                        {"3", "7", "110"},    {"Среднее значение", "", "105"},
                                        {"Максимум", "", "110"}};
        grid.SetColCount(3);
        grid.SetRowCount(6);
        results.SetColumnCount(3);
        for (int row = 0; row < 6; ++row) {
            grid.SetCell(0, row, cells[row][0]);
            grid.SetCell(1, row, cells[row][1]);
            // The caption row gets an empty results cell, so the results rows line up with the
            // grid rows.
            results.GetColumn(2)->Add(row == 0 ? "" : cells[row][2]);
        }
        statistics.SetColumnCount(3);
        // One value per statistics key, in the order Mean, Min, Max, Sko, StDev, Cv, MeanStDev,
        // MeanVar; every other column stays empty.
        for (const char* value : {"105", "100", "110", "5", "7,07", "6,7", "5", "4,8"})
            statistics.GetColumn(2)->Add(value);
        params.TestTypeId = 2;
        params.ModelIndex = 2;
        params.Name = "Изгиб пластмасс";
        // The header's grip distance comes from these params, while each row's comes from its test
        // (100.25).
        params.GrDist = {true, "100", 100};
        controls.SetText("edSeries", "4");
        controls.SetText("edDate", "15.09.2018");
        controls.SetText("cbMachineNum", "12");
        controls.SetText("cbOperator", "Петров");
        // The leading space survives into the Speed key because the header writes the control text
        // as it stands.
        controls.SetText("cbWorkSpeed", " 12,5");
        controls.SetText("cbTemperature", "23");
        controls.SetItems("cbEnvironment", SrdItems({"Воздух", "Коррозионная среда"}));
        // The header takes Воздух from this index, while rows name the environment by each test's
        // index 1, Коррозионная среда.
        controls.SetItemIndex("cbEnvironment", 0);
        controls.SetText("cbEnvDescr", "");
        controls.SetText("cbClient", "Завод \"Прогресс\"");
        controls.SetText("cbOrderNum", "З-5");
        controls.SetText("cbTestName", "Изгиб");
        controls.SetText("cbNormDoc", "ГОСТ 4648");
        controls.SetText("cbComment", "а|б\r\nв");
        controls.SetText("cbConclusion", "годен");
        controls.SetText("cbSpecimenTypeDescr", "Брусок");
        controls.SetText("cbMaterial", "Полиамид");
        controls.SetText("cbMaterialMark", "ПА6");
        // The braces, the backslash and the superscript two become Unicode(...) tokens in the
        // header.
        controls.SetText("cbProductName", "Втулка {2}\\1 м²");
        controls.SetItems("cbSpecimenDir", SrdItems({"", "Вдоль", "Поперек", "Под углом 45°"}));
        controls.SetItemIndex("cbSpecimenDir", 2);
        controls.SetItems("cbSpecimenPos", SrdItems({"", "Пласть вверх", "Пласть вниз"}));
        // Index -1 selects no item, so SpPos is empty in the header.
        controls.SetItemIndex("cbSpecimenPos", -1);
        controls.SetText("cbProdDate", "01.09.2018");
    }
};

// The 31 header keys of the fixture behind one prefix, units off.
const char* const kSrdHeaderKeys =
    "TestType%:Изгиб пластмасс\r\n"
    "TestScheme%:4-точечная\r\n"
    "SerNum%:4\r\n"
    "Date%:15.09.2018\r\n"
    "NumOfTests%:2\r\n"
    "NumOfTestsAll%:3\r\n"
    "NumOfTestsExcl%:1\r\n"
    "MachNum%:12\r\n"
    "Operator%:Петров\r\n"
    "Speed%: 12,5\r\n"
    "GrDist%:100\r\n"
    "Temperature%:23\r\n"
    "Env%:Воздух\r\n"
    "EnvDescr%:\r\n"
    "Client%:Завод \"Прогресс\"\r\n"
    "OrderNum%:З-5\r\n"
    "TestName%:Изгиб\r\n"
    "NormDoc%:ГОСТ 4648\r\n"
    "Comment%:а¦б  в\r\n"
    "Conclusion%:годен\r\n"
    "SpTypeDescr%:Брусок\r\n"
    "Material%:Полиамид\r\n"
    "MaterialMark%:ПА6\r\n"
    "ProductName%:Втулка Unicode(123)2Unicode(125)Unicode(92)1 мUnicode(178)\r\n"
    "SpDir%:Поперек\r\n"
    "SpPos%:\r\n"
    "ProdDate%:01.09.2018\r\n"
    "SerFile%:/home/lab/Серии/серия 4.ser\r\n"
    "SerFileName%:серия 4.ser\r\n"
    "MachName%:РМ-50\r\n"
    "Company%:Испытательная лаборатория\r\n";

// The key lines with "|0:" + prefix before each key and the suffix in place of "%".
std::string SrdHeaderLines(const std::string& prefix, const std::string& suffix)
{
    // Each line of the key text must end in CR LF; the end offset is the position just past it.
    std::string lines;
    std::string text = kSrdHeaderKeys;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start) + 2;
        std::string line = text.substr(start, end - start);
        // Each line has one '%' right after its key, and the suffix takes its place: with suffix
        // 2, "Date%:" becomes "Date2:".
        line.replace(line.find('%'), 1, suffix);
        lines += "|0:" + prefix + line;
        start = end;
    }
    // The expected text is built in UTF-8 and then converted, because the writer's output is
    // Cp1251.
    return Utf8ToCp1251(lines);
}

std::vector<std::string> SrdLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            // A last piece without CR LF is kept with a marker, so a missing line end shows up in
            // the comparison instead of being lost.
            lines.push_back(text.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace

TEST_F(SeriesReportDataTest, HeaderWritesTheKeysBehindSThenWithoutThenTheEmptyPicture)
{
    std::string text;
    // The 31 keys come first with prefix s, then the same keys without it, then the Diag key
    // holding the picture field, which is empty here.
    SeriesReportData(Source()).WriteReportHeader(text, "");
    EXPECT_EQ(text, SrdHeaderLines("s", "") + SrdHeaderLines("", "") + "|0:Diag:\r\n");
}

TEST_F(SeriesReportDataTest, HeaderWithSuffixTwoAndThePictureFieldAsItStands)
{
    picture = "{\\field{\\*\\fldinst {INCLUDEPICTURE \"serie_report.emf\" \\\\* MERGEFORMAT \\\\d }}}";
    std::string text = "before\r\n";
    SeriesReportData(Source()).WriteReportHeader(text, "2");
    EXPECT_EQ(text, "before\r\n" + SrdHeaderLines("s", "2") + SrdHeaderLines("", "2") + "|0:Diag2:" + picture + "\r\n");
    // The count is 31 + 31 header lines, plus the Diag line, plus the line already in text.
    EXPECT_EQ(SrdLines(text).size(), 64u);
}

TEST_F(SeriesReportDataTest, HeaderUnitsFollowOnlyValuesThatAreWritten)
{
    withUnits = true;
    std::string text;
    SeriesReportData(Source()).WriteReportHeaderKeys(text, "", "");
    const std::vector<std::string> lines = SrdLines(text);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[9], Utf8ToCp1251("|0:Speed: 12,5 мм/мин"));
    EXPECT_EQ(lines[10], Utf8ToCp1251("|0:GrDist:100 мм"));
    EXPECT_EQ(lines[11], Utf8ToCp1251("|0:Temperature:23 °C"));

    // A blank speed or temperature and a grip distance that is not valid are empty, unit and all.
    controls.SetText("cbWorkSpeed", "   ");
    controls.SetText("cbTemperature", "");
    // When valid is false the grip distance is dropped, although its text is still set.
    params.GrDist = {false, "100", 100};
    text.clear();
    SeriesReportData(Source()).WriteReportHeader(text, "");
    for (const char* line : {"|0:sSpeed:\r\n", "|0:Speed:\r\n", "|0:sGrDist:\r\n", "|0:GrDist:\r\n",
                             "|0:sTemperature:\r\n", "|0:Temperature:\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SeriesReportDataTest, HeaderOfASeriesWhoseTestsAreAllExcluded)
{
    list.SetAllExcluded(true);
    std::string text;
    SeriesReportData(Source()).WriteReportHeaderKeys(text, "s", "");
    const std::vector<std::string> lines = SrdLines(text);
    ASSERT_EQ(lines.size(), 31u);
    // The scheme of the first test, though excluded.
    EXPECT_EQ(lines[1], Utf8ToCp1251("|0:sTestScheme:4-точечная"));
    // NumOfTests counts only the included tests, while NumOfTestsAll counts every test.
    EXPECT_EQ(lines[4], "|0:sNumOfTests:0");
    EXPECT_EQ(lines[5], "|0:sNumOfTestsAll:3");
    EXPECT_EQ(lines[6], "|0:sNumOfTestsExcl:3");
}

TEST_F(SeriesReportDataTest, FirstTestSchemeTakesTheFirstIncludedTest)
{
    // Test 0 is included and has scheme 1.
    EXPECT_EQ(SeriesReportData(Source()).FirstTestScheme(), 1);
    list.SetExcluded(0, true);
    // With test 0 excluded, the first included test is test 2, scheme 0.
    EXPECT_EQ(SeriesReportData(Source()).FirstTestScheme(), 0);
    list.SetAllExcluded(true);
    // With no included test it falls back to the first test, excluded or not.
    EXPECT_EQ(SeriesReportData(Source()).FirstTestScheme(), 1);
    list.Clear();
    // An empty list names no scheme and gives -1.
    EXPECT_EQ(SeriesReportData(Source()).FirstTestScheme(), -1);
    // A test type without schemes names none.
    params.TestTypeId = 9;
    std::string text;
    SeriesReportData(Source()).WriteReportHeaderKeys(text, "", "");
    EXPECT_EQ(SrdLines(text)[1], "|0:TestScheme:");
}

// The thirty common fields of the first test in table 1, by hand from the test's fields.
const char* const kSrdRowOfFirstTest =
    "|1:TestType:Изгиб пластмасс"
    "|1:TestScheme:4-точечная"
    "|1:Speed:12,5"
    "|1:GrDist:100,25"
    "|1:StartDateTime:15.09.2018 10:05:07"
    "|1:StopDateTime:15.09.2018 10:07:07"
    "|1:Duration:2м 0с"
    "|1:SerNum:3"
    "|1:ProductName:Втулка Unicode(123)2Unicode(125)"
    "|1:Material:Полиамид"
    "|1:Operator:Петров"
    "|1:Temperature:23"
    "|1:Comment:первая¦вторая  строка"
    "|1:Env:Коррозионная среда"
    "|1:MachNum:12"
    "|1:SpMark:М-1"
    "|1:MaterialMark:ПА6"
    "|1:EnvDescr:Раствор"
    "|1:Client:Завод"
    "|1:OrderNum:З-5"
    "|1:SpTypeDescr:Брусок"
    "|1:TestName:Изгиб"
    "|1:NormDoc:ГОСТ 4648"
    "|1:Conclusion:годен"
    "|1:SpDir:Поперек"
    "|1:SpPos:Пласть вверх"
    "|1:ProdDate:01.09.2018"
    "|1:env:scc"
    "|1:StatName:"
    "|1:DataFile:t1.dat";

TEST_F(SeriesReportDataTest, RowCommonWritesTheThirtyFieldsOfTheGridRowOnTheCurrentLine)
{
    std::string table = "x";
    SeriesReportData(Source()).WriteReportRowCommon(table, 1, 1);
    // The fields come from the test behind grid row 1, not from the controls: GrDist 100,25, Env
    // from the test's index, SpPos index 1 as Пласть вверх, and DataFile without its directory.
    EXPECT_EQ(table, "x" + Utf8ToCp1251(kSrdRowOfFirstTest));

    // A statistics row: its caption, every other field empty; block 12 in decimal.
    std::string stat;
    // Row 5 is the Максимум statistics row; its caption goes only into StatName.
    SeriesReportData(Source()).WriteReportRowCommon(stat, 5, 12);
    std::string expected;
    for (const char* key : kSeriesReportCommonKeys)
        expected += std::string("|12:") + key + ":" + (std::string(key) == "StatName" ? "Максимум" : "");
    EXPECT_EQ(stat, Utf8ToCp1251(expected));

    // Rows outside every column.
    for (int row : {-1, 40}) {
        std::string empty;
        SeriesReportData(Source()).WriteReportRowCommon(empty, row, 2);
        std::string none;
        for (const char* key : kSeriesReportCommonKeys)
            none += std::string("|2:") + key + ":";
        EXPECT_EQ(empty, none) << row;
    }
}

TEST_F(SeriesReportDataTest, OneTableWalkWritesTheIncludedTestsAndTheStatisticsRows)
{
    SeriesReportWriter writer;
    writer.Form = SeriesReportWriter::Walk::OneTable;
    // Writer values follow n and SpNum in the given order: F from results column 2, then Cap from
    // grid column 0.
    writer.Values = {{"F", SeriesReportWriter::From::Results, 2}, {"Cap", SeriesReportWriter::From::Grid, 0}};
    const SeriesReportData data(Source());
    std::string table;
    data.WriteReportOneTable(table, writer);
    const auto row = [&](int r, const char* head) {
        std::string common;
        data.WriteReportRowCommon(common, r, 1);
        return Utf8ToCp1251(head) + common;
    };
    // Grid row 2 is the excluded test and is skipped, and the statistics rows follow the included
    // tests; each line is the head fields followed by that row's common fields.
    const std::vector<std::string> expected = {
        row(1, "|1:n:1|1:SpNum:7|1:F:100|1:Cap:1"),
        row(3, "|1:n:3|1:SpNum:7|1:F:110|1:Cap:3"),
        row(4, "|1:n:Среднее значение|1:SpNum:|1:F:105|1:Cap:Среднее значение"),
        row(5, "|1:n:Максимум|1:SpNum:|1:F:110|1:Cap:Максимум"),
    };
    EXPECT_EQ(SrdLines(table), expected);
    EXPECT_NE(table.find(Utf8ToCp1251(kSrdRowOfFirstTest)), std::string::npos);
}

TEST_F(SeriesReportDataTest, TwoTableWalkEndsTableTwoAtTheLastTestAndClosesEachTable)
{
    const SeriesReportData data(Source());
    std::string table;
    data.WriteReportTwoTables(table, SeriesReportWriter());
    const auto row = [&](int r, int block, const char* head) {
        std::string common;
        data.WriteReportRowCommon(common, r, block);
        return Utf8ToCp1251(head) + common;
    };
    // Table 2 repeats only the test rows, under block 2; each table ends with a "|0:void:" line.
    const std::vector<std::string> expected = {
        row(1, 1, "|1:n:1|1:SpNum:7"),
        row(3, 1, "|1:n:3|1:SpNum:7"),
        row(4, 1, "|1:n:Среднее значение|1:SpNum:"),
        row(5, 1, "|1:n:Максимум|1:SpNum:"),
        "|0:void:",
        row(1, 2, "|2:n:1|2:SpNum:7"),
        row(3, 2, "|2:n:3|2:SpNum:7"),
        "|0:void:",
    };
    EXPECT_EQ(SrdLines(table), expected);

    // Every test excluded: table 1 holds the statistics rows alone, table 2 nothing.
    list.SetAllExcluded(true);
    table.clear();
    data.WriteReportTwoTables(table, SeriesReportWriter());
    // With every test excluded, table 1 keeps only the statistics rows and table 2 is just its
    // closing line.
    const std::vector<std::string> excluded = {row(4, 1, "|1:n:Среднее значение|1:SpNum:"),
                                               row(5, 1, "|1:n:Максимум|1:SpNum:"), "|0:void:", "|0:void:"};
    EXPECT_EQ(SrdLines(table), excluded);
}

TEST_F(SeriesReportDataTest, StatisticsLinesAllEightEmptyOnesToo)
{
    const SeriesReportData data(Source());
    std::string table;
    // Column 7 has no values, yet all eight keys are still written, each with an empty value.
    data.WriteReportStatLines(table, "Fmax", statistics, 2);
    data.WriteReportStatLines(table, "E", statistics, 7);
    EXPECT_EQ(table,
              "|0:FmaxMean:105\r\n|0:FmaxMin:100\r\n|0:FmaxMax:110\r\n|0:FmaxSko:5\r\n|0:FmaxStDev:7,07\r\n"
              "|0:FmaxCv:6,7\r\n|0:FmaxMeanStDev:5\r\n|0:FmaxMeanVar:4,8\r\n"
              "|0:EMean:\r\n|0:EMin:\r\n|0:EMax:\r\n|0:ESko:\r\n|0:EStDev:\r\n|0:ECv:\r\n|0:EMeanStDev:\r\n"
              "|0:EMeanVar:\r\n");

    std::string line = "|3:n:1";
    // The prefixed form appends to the current line: each key gets the given block prefix and no
    // line end.
    data.WriteReportStatLinesPrefixed(line, "F", statistics, 2, "|3:", false);
    EXPECT_EQ(line, "|3:n:1|3:FMean:105|3:FMin:100|3:FMax:110|3:FSko:5|3:FStDev:7,07|3:FCv:6,7|3:FMeanStDev:5"
                    "|3:FMeanVar:4,8");
}

TEST_F(SeriesReportDataTest, UnitNamesOfTheCommonDescriptorWithTheSquareAsToken)
{
    std::string text;
    SeriesReportData(Source()).WriteReportUnitNames(text);
    // With the default units, force is in Н and stress and modulus in МПа; the square in the mm2
    // line is written as a Unicode(...) token.
    EXPECT_EQ(text, Utf8ToCp1251("|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:au:Н/мм\r\n|0:Eu:МПа\r\n"
                            "|0:mm2:ммUnicode(178)\r\n"));
}

TEST_F(SeriesReportDataTest, UnitNamesTakeEachLineFromItsOwnUnit)
{
    // A tension series in кН and кгс/мм²: the stress line carries the token for its square, the
    // modulus keeps its own unit.
    UnitsConfig chosen;
    chosen.ForceUnit = 3;
    chosen.StrengthUnit = 4;
    // The chosen units change only the Fu and su lines; dlu, au, Eu and mm2 stay as before.
    units.ApplyUnits(chosen);
    params.TestTypeId = 8;
    std::string text;
    SeriesReportData(Source()).WriteReportUnitNames(text);
    EXPECT_EQ(text, Utf8ToCp1251("|0:Fu:кН\r\n|0:su:кгс/ммUnicode(178)\r\n|0:dlu:мм\r\n|0:au:Н/мм\r\n|0:Eu:МПа\r\n"
                            "|0:mm2:ммUnicode(178)\r\n"));
}

TEST_F(SeriesReportDataTest, FrameOrdersHeaderUnitsTablesStatisticsAndClosingHeader)
{
    SeriesReportWriter writer;
    writer.UnitNames = true;
    writer.Form = SeriesReportWriter::Walk::OneTable;
    writer.Stats = {{"F", 2}};
    writer.ClosingHeader = true;
    const SeriesReportData data(Source());
    std::string text;
    data.WriteTables(writer, text);
    std::string header, header2, units, rows, stats;
    data.WriteReportHeader(header, "");
    data.WriteReportHeader(header2, "2");
    data.WriteReportUnitNames(units);
    data.WriteReportOneTable(rows, writer);
    data.WriteReportStatLines(stats, "F", statistics, 2);
    // The order is header, unit names, table rows, statistics lines, then the header again with
    // suffix 2.
    EXPECT_EQ(text, header + units + rows + stats + header2);
}

// The unit names of the common descriptor stand right after the header, before everything else;
// the sizes all included tests share come next and a writer's own unit lines after them.
TEST_F(SeriesReportDataTest, FrameWritesTheUnitNamesBeforeTheSharedSizesAndThoseBeforeItsOwnUnitLines)
{
    params.TestTypeId = 79;  // particle board pull-off: shared sizes "d" and "Area"
    SeriesReportWriter writer;
    writer.CommonSpecimen = true;
    writer.UnitNames = true;
    writer.Units = {{"Fu", SeriesReportWriter::Unit::Force}};
    writer.Form = SeriesReportWriter::Walk::OneTable;
    const SeriesReportData data(Source());
    std::string text;
    data.WriteTables(writer, text);
    std::string header, rows;
    data.WriteReportHeader(header, "");
    data.WriteReportOneTable(rows, writer);
    // The shared sizes are written here with empty values, after the unit names and before the
    // writer's own Fu line.
    EXPECT_EQ(text, header +
                        Utf8ToCp1251("|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:au:Н/мм\r\n|0:Eu:МПа\r\n"
                                "|0:mm2:ммUnicode(178)\r\n"
                                "|0:d:\r\n|0:Area:\r\n"
                                "|0:Fu:Н\r\n") +
                        rows);
}

TEST_F(SeriesReportDataTest, TestTypesWithoutTablesGetTheHeaderAndBothTablesWithTheSpecimenFields)
{
    const SeriesReportData data(Source());
    SeriesReportWriter frame;
    // The specimen hook adds the plastics bending sizes b, h and Lv after each row's common
    // fields.
    frame.Specimen = &SeriesReportData::WriteReportRowSeriesSpecimen;
    std::string header, tables;
    data.WriteReportHeader(header, "");
    data.WriteReportTwoTables(tables, frame);
    // The fixture's series is plastics bending: every row ends with its three empty size fields.
    EXPECT_NE(tables.find("|1:DataFile:t1.dat|1:b:|1:h:|1:Lv:\r\n"), std::string::npos);
    EXPECT_NE(tables.find("|2:DataFile:t3.dat|2:b:|2:h:|2:Lv:\r\n"), std::string::npos);
    // For each of these test type ids the result tables are the header followed by both tables
    // written with the specimen hook.
    for (int id : {1, 2, 13, 19, 65}) {
        std::string text;
        data.WriteReportResultTables(id, text);
        EXPECT_EQ(text, header + tables) << id;
    }
}
