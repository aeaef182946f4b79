/*
 * Checks the report text that the tension, compression and creep tension writers produce from a
 * fixture of three stored tests, a filled grid, and filled results and statistics columns. Every
 * cell holds a text that names its own position, so each expected value in a report line points
 * back to the cell or column it was read from. Helpers rebuild the expected lines: a row's name
 * and specimen number, its "key:column" values, and the tension specimen fields in their bare, "0"
 * and "k" passes. Each test compares the whole report, or a slice of it, with that reconstruction.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Units_config.h"
#include "platform/Cp1251.h"
#include "series/Series_report_data.h"
#include "support/Series_report_fixture.h"

namespace {

// Parse reads Text, so the text must be set before the call; every typed size below goes through
// here, including "4,5" with its decimal comma.
void SrwTyped(ExtendedParam& slot, const char* text)
{
    slot.Text = text;
    slot.Parse();
}

// Three tests with the second excluded; the grid shows the statistics rows Mean and Max (rows 4
// and 5). Grid cell (c, r) reads "g<c>r<r>", results cell "r<r>c<c>", statistics cell "s<row>c<c>".
struct SrwSeries : SeriesReportFixture {
    SrwSeries()
    {
        // 1: a tension test of calculation kind 8, a rectangle 2 x 10 with L0 40 and WLen 60, a
        // round 4,5 with L0 55 after the test.
        TestResult_2 t1;
        t1.StartConfig.TestTypeId = 8;
        auto& s1 = t1.SpecimenParams.PlasticTensionParams;
        s1.SpecimenShape = 0;
        // A rectangle 2 x 10 gives the 20 mm² that the reports show as F and Area before the test.
        SrwTyped(s1.RectShape.Thickness, "2");
        SrwTyped(s1.RectShape.Width, "10");
        SrwTyped(s1.L0, "40");
        SrwTyped(s1.WLen, "60");
        auto& e1 = t1.Result.Tension.EndSpecimenParams;
        e1.SpecimenShape = 1;
        // A round 4,5 after the test gives pi x 4,5² / 4 = 15,904 mm², the Fk and Areak values
        // expected below.
        SrwTyped(e1.RoundShape.Diameter, "4,5");
        SrwTyped(e1.L0, "55");
        list.AddAsStored(t1);
        // The copy keeps t1's sizes and differs only in Excluded, so the grid row 2 missing from
        // every table comes from the exclusion alone.
        TestResult_2 t2 = t1;
        t2.Excluded = true;
        list.AddAsStored(t2);
        // 3: a creep tension test (another calculation kind): a round 5 with L0 50, no WLen.
        TestResult_2 t3;
        t3.StartConfig.TestTypeId = 10;
        auto& s3 = t3.SpecimenParams.PlasticTensionParams;
        s3.SpecimenShape = 1;
        // A round 5 gives pi x 25 / 4 = 19,635 mm².
        SrwTyped(s3.RoundShape.Diameter, "5");
        SrwTyped(s3.L0, "50");
        list.AddAsStored(t3);

        // Row 0 is the heading, rows 1 to 3 match the three stored tests, and rows 4 and 5 are the
        // statistics rows.
        const char* const names[] = {"", "1", "2", "3", "Среднее значение", "Максимум"};
        grid.SetColCount(20);
        grid.SetRowCount(6);
        results.SetColumnCount(48);
        for (int r = 0; r < 6; ++r) {
            grid.SetCell(0, r, names[r]);
            // Column 1 is the specimen number: "7" on the test rows and empty on the heading and
            // statistics rows, as SrwHead expects.
            grid.SetCell(1, r, r >= 1 && r <= 3 ? "7" : "");
            for (int c = 2; c < 20; ++c)
                grid.SetCell(c, r, "g" + std::to_string(c) + "r" + std::to_string(r));
            for (int c = 0; c < 48; ++c)
                results.GetColumn(c)->Add(r == 0 ? "" : "r" + std::to_string(r) + "c" + std::to_string(c));
        }
        // Each column gets eight texts, rows 0 to 7, named "s<row>c<column>" for the statistics
        // lines to point back to.
        statistics.SetColumnCount(48);
        for (int c = 0; c < 48; ++c)
            for (int row = 0; row < 8; ++row)
                statistics.GetColumn(c)->Add("s" + std::to_string(row) + "c" + std::to_string(c));
    }

    // Each store starts with an empty row to match the grid's heading row 0. Only store 0 is
    // filled with the last argument true. The expected tension rows take their bare and "0" sizes
    // from store 0 and their "k" sizes from store 1.
    void FillTensionSets(bool withUnits)
    {
        for (int i = 0; i < 2; ++i) {
            plasticTension[i].AddEmptyRow(true, false);
            plasticTension[i].Fill(false, &list, &units, withUnits, i == 0);
        }
    }
};

// "|" + block + ":" + key + ":" + "r<row>c<column>" for "key:column" items.
std::string SrwValues(const std::string& keys, int block, int row, const char* from = "r")
{
    const std::string r = std::to_string(row);
    // With from "r", "#" becomes the item's column in the results texts. Any other from reads the
    // grid instead. For example, "smax:3" at block 1, row 1 yields "|1:smax:r1c3", and with "g" it
    // yields "|1:smax:g3r1".
    return SeriesReportItemFields(keys, block, "", std::string(from) == "r" ? "r" + r + "c#" : "g#r" + r);
}

std::string SrwHead(int block, int row, const char* n)
{
    // The name is converted because the expected report is in Cp1251. Rows above 3 are statistics
    // rows, so their SpNum is empty.
    return "|" + std::to_string(block) + ":n:" + Utf8ToCp1251(n) + "|" + std::to_string(block) +
           ":SpNum:" + (row <= 3 ? "7" : "");
}

// mod and E both read column 37.
const char* const kSrwTensionKeys =
    "Fmax:0 smax:3 dlmax:4 emax:5 Fr:9 sr:12 dlr:14 er:15 dr:18 qr:17 Fy:21 sy:24 Fyu:22 syu:25 Fyl:23 syl:26 "
    "Fyo:28 syo:29 dly:30 ey:31 dlyu:32 eyu:33 dlyl:34 eyl:35 mod:37 E:37 R:38 kn:39 A:40 amax:6 ar:16 Dim0:46 "
    "Dimk:47";
// The statistics stems are the value keys without R, kn, A, Dim0 and Dimk, which get no statistics
// lines.
const char* const kSrwTensionStems =
    "Fmax:0 smax:3 dlmax:4 emax:5 Fr:9 sr:12 dlr:14 er:15 dr:18 qr:17 Fy:21 sy:24 Fyu:22 syu:25 Fyl:23 syl:26 "
    "Fyo:28 syo:29 dly:30 ey:31 dlyu:32 eyu:33 dlyl:34 eyl:35 mod:37 E:37 amax:6 ar:16";

// The tension specimen fields of a row in three passes: before the test bare and with "0", after it
// with "k"; "%" stands for the block.
std::string SrwTensionSpecimen(int block, const std::string& before, const std::string& after)
{
    std::string text;
    // For example, "|%l~:" at block 1 becomes "|1:l:" in the first pass and "|1:l0:" in the
    // second. No replacement contains '%' or '~', so each find loop ends.
    for (const char* suffix : {"", "0"}) {
        std::string pass = before;
        for (std::size_t at = pass.find('%'); at != std::string::npos; at = pass.find('%'))
            pass.replace(at, 1, std::to_string(block) + ":");
        for (std::size_t at = pass.find('~'); at != std::string::npos; at = pass.find('~'))
            pass.replace(at, 1, suffix);
        text += pass;
    }
    // The after text already carries its own suffix, so only '%' is replaced here.
    std::string pass = after;
    for (std::size_t at = pass.find('%'); at != std::string::npos; at = pass.find('%'))
        pass.replace(at, 1, std::to_string(block) + ":");
    return text + pass;
}

std::string SrwEmptyTensionSpecimen(int block)
{
    const char* const keys = "|%l~:|%L~:|%wl~:|%F~:|%Area~:|%d~:|%a~:|%b~:|%pid~:|%pia~:|%rido~:|%ridi~:|%seF~:";
    std::string after = keys;
    // The after pass gets "k" in place of '~', the suffix the before passes replace with "" and
    // "0".
    for (std::size_t at = after.find('~'); at != std::string::npos; at = after.find('~'))
        after.replace(at, 1, "k");
    return SrwTensionSpecimen(block, keys, after);
}

}  // namespace

TEST_F(SrwSeries, TensionWithUnitsAndAStressUnitWithTheSquare)
{
    UnitsConfig config;
    config.StrengthUnit = 6;  // Н/мм²
    units.ApplyUnits(config);
    FillTensionSets(true);
    const std::string t1Before =
        "|%l~:40 мм|%L~:40 мм|%wl~:60 мм|%F~:20 ммUnicode(178)|%Area~:20 ммUnicode(178)|%d~:-|%a~:2 мм"
        "|%b~:10 мм|%pid~:-|%pia~:-|%rido~:-|%ridi~:-|%seF~:-";
    const std::string t1After =
        "|%lk:55 мм|%Lk:55 мм|%wlk:-|%Fk:15,904 ммUnicode(178)|%Areak:15,904 ммUnicode(178)|%dk:4,5 мм|%ak:-"
        "|%bk:-|%pidk:-|%piak:-|%ridok:-|%ridik:-|%seFk:-";
    const std::string t3Before =
        "|%l~:50 мм|%L~:50 мм|%wl~:-|%F~:19,635 ммUnicode(178)|%Area~:19,635 ммUnicode(178)|%d~:5 мм|%a~:-"
        "|%b~:-|%pid~:-|%pia~:-|%rido~:-|%ridi~:-|%seF~:-";
    // t3 sets no sizes after the test, and its "k" fields come out empty, not "-" like t1's unset
    // ones.
    const std::string t3After = "|%lk:|%Lk:|%wlk:|%Fk:|%Areak:|%dk:|%ak:|%bk:|%pidk:|%piak:|%ridok:|%ridik:|%seFk:";
    // Only rows 1 and 3 are built, because row 2 holds the excluded test.
    const auto row = [&](int block, int r, const char* n, const std::string& specimen) {
        return SrwHead(block, r, n) + SrwValues(kSrwTensionKeys, block, r) + Common(r, block) +
               Utf8ToCp1251(specimen) + "\r\n";
    };
    // Block 1 also carries the statistics rows 4 and 5, with empty sizes. Block 2 repeats only the
    // test rows. A "void" line closes each block before the statistics lines.
    const std::string expected =
        Header("") +
        Utf8ToCp1251("|0:Fu:Н\r\n|0:su:Н/ммUnicode(178)\r\n|0:dlu:мм\r\n|0:au:Н/мм\r\n|0:modu:МПа\r\n"
                     "|0:Eu:МПа\r\n|0:mm2:ммUnicode(178)\r\n") +
        row(1, 1, "1", SrwTensionSpecimen(1, t1Before, t1After)) +
        row(1, 3, "3", SrwTensionSpecimen(1, t3Before, t3After)) +
        row(1, 4, "Среднее значение", SrwEmptyTensionSpecimen(1)) +
        row(1, 5, "Максимум", SrwEmptyTensionSpecimen(1)) + "|0:void:\r\n" +
        row(2, 1, "1", SrwTensionSpecimen(2, t1Before, t1After)) +
        row(2, 3, "3", SrwTensionSpecimen(2, t3Before, t3After)) + "|0:void:\r\n" + SeriesReportItemStatLines(kSrwTensionStems, "", "s");
    EXPECT_EQ(Report(8), expected);
    // Every tension id writes the same table; only its unit names may differ.
    const std::string body = expected.substr(expected.find("|1:n:"));
    for (int id : {42, 43, 44, 45, 49, 71, 81, 82, 94}) {
        const std::string text = Report(id);
        EXPECT_EQ(text.substr(text.find("|1:n:")), body) << id;
        EXPECT_NE(text.find("|0:modu:"), std::string::npos) << id;
    }
}

TEST_F(SrwSeries, TensionWithoutUnits)
{
    FillTensionSets(false);
    const std::string text = Report(8);
    // Without units the stress unit line still names МПа.
    EXPECT_NE(text.find("|0:su:" + Utf8ToCp1251("МПа") + "\r\n"), std::string::npos);
    // Without units, the sizes are written as bare numbers after DataFile.
    EXPECT_NE(text.find("|1:DataFile:|1:l:40|1:L:40|1:wl:60|1:F:20|1:Area:20|1:d:-|1:a:2|1:b:10|1:pid:-|1:pia:-"
                        "|1:rido:-|1:ridi:-|1:seF:-|1:l0:40|1:L0:40|1:wl0:60|1:F0:20|1:Area0:20|1:d0:-|1:a0:2|1:b0:10"
                        "|1:pid0:-|1:pia0:-|1:rido0:-|1:ridi0:-|1:seF0:-|1:lk:55|1:Lk:55|1:wlk:-|1:Fk:15,904"
                        "|1:Areak:15,904|1:dk:4,5|1:ak:-|1:bk:-|1:pidk:-|1:piak:-|1:ridok:-|1:ridik:-|1:seFk:-\r\n"),
              std::string::npos);
}

TEST_F(SrwSeries, PlasticTensionOneTableWithStatisticsRowsAndTheClosingHeader)
{
    // The sizes before the test with "0" only; the grid's statistics rows get empty sizes.
    for (int c = 0; c < 11; ++c)
        for (const char* text : {"", "a", "", "b"})
            plasticTension[0].GetColumn(c)->Add(*text ? std::string(text) + std::to_string(c) : "");
    const char* const keys = "Fmax:0 smax:1 emax:3 Fr:4 sr:5 er:7 E:8 FmaxAl:9 smaxAl:10 emaxAl:12 FrAl:13 "
                             "srAl:14 erAl:16 EAl:17 FmaxAc:18 smaxAc:19 emaxAc:21 FrAc:22 srAc:23 erAc:25 EAc:26";
    const auto specimen = [](const char* v) {
        std::string text;
        const char* const names[] = {"l", "L", "wl", "F", "Area", "d", "a", "b", "pid", "pia", "rido", "ridi", "seF"};
        // l and L both read column 0, and F and Area both read column 2.
        const int columns[] = {0, 0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int i = 0; i < 13; ++i)
            text += std::string("|1:") + names[i] + "0:" + (*v ? v + std::to_string(columns[i]) : "");
        return text;
    };
    const auto row = [&](int r, const char* n, const char* v) {
        return SrwHead(1, r, n) + SrwValues(keys, 1, r) + Common(r, 1) + specimen(v) + "\r\n";
    };
    // There is one table here: no block 2, no "void" line, and the text ends with Header("2").
    const std::string expected = Header("") + row(1, "1", "a") + row(3, "3", "b") + row(4, "Среднее значение", "") +
                                 row(5, "Максимум", "") + SeriesReportItemStatLines(keys, "", "s") + Header("2");
    EXPECT_EQ(Report(0), expected);
    EXPECT_EQ(expected.find("|0:void:"), std::string::npos);
}

TEST_F(SrwSeries, CompressionWithTheCompressionSetWithoutSuffix)
{
    // The store rows are: empty for the heading, "h<c>" for test 1, empty for the excluded test 2,
    // and "k<c>" for test 3.
    for (int c = 0; c < 10; ++c)
        for (const char* text : {"", "h", "", "k"})
            plasticCompression.GetColumn(c)->Add(*text ? std::string(text) + std::to_string(c) : "");
    const char* const keys = "Fmax:0 smax:1 dlmax:2 emax:3";
    const auto specimen = [](const char* v, int block) {
        std::string text;
        const char* const names[] = {"h", "H", "F", "Area", "d", "a", "b", "pid", "pia", "rido", "ridi", "seF"};
        const int columns[] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Compression sizes are written once, with bare keys and no "0" or "k" copies.
        for (int i = 0; i < 12; ++i)
            text += "|" + std::to_string(block) + ":" + names[i] + ":" + (*v ? v + std::to_string(columns[i]) : "");
        return text;
    };
    const auto row = [&](int block, int r, const char* n, const char* v) {
        return SrwHead(block, r, n) + SrwValues(keys, block, r) + Common(r, block) + specimen(v, block) + "\r\n";
    };
    const std::string expected =
        Header("") + Utf8ToCp1251("|0:Fu:Н\r\n|0:su:МПа\r\n|0:dlu:мм\r\n|0:mm2:ммUnicode(178)\r\n") +
        row(1, 1, "1", "h") + row(1, 3, "3", "k") + row(1, 4, "Среднее значение", "") + row(1, 5, "Максимум", "") +
        "|0:void:\r\n" + row(2, 1, "1", "h") + row(2, 3, "3", "k") + "|0:void:\r\n" + SeriesReportItemStatLines(keys, "", "s");
    EXPECT_EQ(Report(9), expected);
    // Id 73 must write exactly the same text as id 9.
    EXPECT_EQ(Report(73), expected);
}

TEST_F(SrwSeries, CreepTensionFromTheGridWithoutSpecimenOrStatistics)
{
    FillTensionSets(true);  // not read: creep tension rows carry no specimen fields
    const char* const keys = "Fmax:3 lmax:4 Lmax:5 smax:6 emax:7 Fr:8 lr:9 Lr:10 sr:11 er:12 Dim0:19";
    const auto row = [&](int block, int r, const char* n) {
        // The "g" source reads values from the grid cells instead of the results texts.
        return SrwHead(block, r, n) + SrwValues(keys, block, r, "g") + Common(r, block) + "\r\n";
    };
    const std::string expected =
        Header("") +
        Utf8ToCp1251("|0:Fmaxu:Н\r\n|0:Fru:Н\r\n|0:smaxu:МПа\r\n|0:sru:МПа\r\n|0:lmaxu:мм\r\n|0:Lmaxu:мм\r\n"
                     "|0:lru:мм\r\n|0:Lru:мм\r\n|0:mm2:ммUnicode(178)\r\n") +
        row(1, 1, "1") + row(1, 3, "3") + row(1, 4, "Среднее значение") + row(1, 5, "Максимум") + "|0:void:\r\n" +
        row(2, 1, "1") + row(2, 3, "3") + "|0:void:\r\n" + Header("2");
    // No statistics lines follow the second "void", and the closing header ends the text.
    EXPECT_EQ(Report(10), expected);
}
