/*
 * Tests the specimen writers of SeriesReportData, which append "|block:key:value" fields for a
 * specimen's sizes to a report text. Each test builds a SeriesReportStores window, fills the
 * column stores it needs, sets TestTypeId and the specimen kind, and then calls writers on the
 * SeriesReportData returned by Data(). Expected texts come from the fixture helpers
 * SeriesReportItemFields and SeriesReportItemStatLines, fed with "key:column" lists. The cases
 * cover the row writer of each kind, the plastics tension, compression and bending sets, the
 * direct entries, the values all included tests share, and the statistics lines.
 */
#include "series/Series_report_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "support/Series_report_fixture.h"

namespace {

// The window's side, with every column store filled by hand.
using SrsWindow = SeriesReportStores;

// Each column c holds the texts of rows in order.
void SrsFillColumns(TestResultStrings& strings, int columns, const std::vector<std::string>& rowTexts)
{
    // Row r of every column is rowTexts[r]; every caller passes "" as row 0, so test rows start at
    // 1. Each column must already exist, so SetKind or SetColumnCount has to come before the fill.
    for (int c = 0; c < columns; ++c)
        for (const std::string& text : rowTexts) {
            std::string cell = text;
            // Only the first '#' becomes the column index: "v#" is "v3" in column 3, while "" and
            // "-" stay as they are.
            if (cell.find('#') != std::string::npos)
                cell.replace(cell.find('#'), 1, std::to_string(c));
            strings.GetColumn(c)->Add(cell);
        }
}

// The tests differ only in Excluded, which decides whether a test counts toward the common values.
TestResult_2 SrsTest(bool excluded)
{
    TestResult_2 t;
    t.Excluded = excluded;
    return t;
}

// Pairs a specimen kind with a TestTypeId and the key list that SeriesReportItemFields expands;
// one column can appear under several keys.
struct SrsKindCase {
    int Kind;
    int Id;
    const char* Keys;  // "key:column" in the order written; empty for a kind without a writer
};

// The keys of each kind's row writer, copied from the key lists of the series report.
const SrsKindCase kSrsRowKinds[] = {
    {1, 9, "h:0 H:0 F:2 Area:2 d:3 a:4 b:5 axb:6 pid:7 pia:8 rido:9 ridi:10 seF:11"},
    {2, 2, "b:0 h:1 Lv:2"},
    {3, 3, "b:0 l:1 h:2 Area:3"},
    {4, 4, "d:0 h:1 Area:2"},
    {6, 6, "b:0 h:1 s:1 Area:2 CutArea:3"},
    {6, 59, "b:0 h:1 s:1 Area:2"},
    {9, 16, "b:0 h:1 Lv:2 l:2 Area:3"},
    {10, 23, "WLen:0 L0:0 A:0 Width:1 b:1 B:1 k:2 DensityType:3 DT:3 M:4 N:5 T:6"},
    {12, 25, "Width:0 b:0"},
    {13, 27, "N:0"},
    {14, 28, "WLen:0 wl:0 l:0 L:0"},
    {18, 35, "w:0 t:1 h:1 l:2 g:3 ma:4"},
    {18, 80, "b:0 h:1 l0:2 g:3 ma:4"},
    {20, 52, "b:0 h:1 Lv:2 c:3"},
    {21, 56, "b:0"},
    {22, 60, "b:0 l:1 Area:2"},
    {23, 64, "b:0 l:1 a:2 Area:3"},
    {24, 74, "T:0 L0:1"},
    {25, 79, "d:0 Area:1"},
    {26, 76, "b:0 l:1 Area:2"},
    {27, 77, "k:0 d:1 nl:2 wsl:3 l:4"},
    {28, 83, "l:0 b:1 h:2 lxbxh:3 Area:4"},
    {29, 86, "b:0 h:1 Lv:2 l1:2 l:2 N:3 nh:4 K:5 Area:6"},
    {30, 87, "b:0 l:1 N:2 Area:3"},
    {31, 88, "b:0 t:1 s:1 h:1 Area:2"},
    {32, 96, "H0:0 d:1"},
    {33, 102, "b:0 w:1"},
    {34, 104, "m:0 d:1 b:2 l:3 Area:4 S:4"},
    {35, 105, "b:0 l:1 Area:2 S:2"},
    {36, 98, "b:0 l:1"},
    {37, 103, "b:0 h:1 l:2 Area:3 S:3"},
    {38, 112, "l:0"},
    {39, 114, "d:0 h:1 Area:2 S:2"},
    // No writer: nothing at all.
    {0, 8, ""},
    {5, 5, ""},
    {7, 7, ""},
    {8, 13, ""},
    {11, 24, ""},
    {15, 30, ""},
    {16, 31, ""},
    {17, 38, ""},
    {19, 41, ""},
    {-1, 18, ""},
};

}  // namespace

// Row 1 a test of the kind, row 2 a test of another kind (an empty row), row 3 a test that lacks
// every size, row 4 a statistics row of the grid (kinds 30 and 31 only carry values there).
TEST(SeriesReportSpecimen, RowWritersOfEveryKindWithSuffixAndEmptyRows)
{
    // Each case gets a fresh window, so no column store carries over from one kind to the next.
    for (const SrsKindCase& c : kSrsRowKinds) {
        SrsWindow w;
        w.params.TestTypeId = c.Id;
        w.specimen.SetKind(c.Kind, true, true);
        // The fill follows the kind's own column count, so each key's column exists whenever the
        // kind has any columns.
        const int columns = SpecimenParamsStrings::ColumnCountOfKind(c.Kind);
        // Only kinds 30 and 31 get a fifth row, "m#", which plays the statistics row 4.
        const bool statRows = c.Kind == 30 || c.Kind == 31;
        SrsFillColumns(w.specimen, columns, statRows ? std::vector<std::string>{"", "v#", "", "-", "m#"}
                                                     : std::vector<std::string>{"", "v#", "", "-"});
        const SeriesReportData data = w.Data();
        // The leading "x" shows that the writer appends to the text instead of replacing it.
        std::string table = "x";
        data.WriteReportRowSpecimen(w.specimen, table, 1, 1);
        EXPECT_EQ(table, "x" + SeriesReportItemFields(c.Keys, 1, "", "v#")) << c.Kind << " " << c.Id;
        table.clear();
        // The suffix "kz" is expected to show up as "k" on every key, with the block number 12 in
        // each field.
        data.WriteReportRowSpecimen(w.specimen, table, 1, 12, "kz");
        EXPECT_EQ(table, SeriesReportItemFields(c.Keys, 12, "k", "v#")) << c.Kind;
        table.clear();
        // Row 2 is empty: every key is still written, each with an empty value.
        data.WriteReportRowSpecimen(w.specimen, table, 2, 2, "");
        EXPECT_EQ(table, SeriesReportItemFields(c.Keys, 2, "", "")) << c.Kind;
        table.clear();
        // The series entry takes no specimen store and is expected to read the window's own; row 3
        // holds "-" in every column.
        data.WriteReportRowSeriesSpecimen(table, 3, 1);
        EXPECT_EQ(table, SeriesReportItemFields(c.Keys, 1, "", "-")) << c.Kind;
        table.clear();
        // Non-statistics kinds have no row 4, so their values are expected empty.
        data.WriteReportRowSpecimen(w.specimen, table, 4, 1);
        EXPECT_EQ(table, SeriesReportItemFields(c.Keys, 1, "", statRows ? "m#" : "")) << c.Kind;
    }
}

TEST(SeriesReportSpecimen, PlasticTensionPassesAndTheShortRubberFields)
{
    SrsWindow w;
    // TestTypeId 8 is listed with kind 0 in kSrsRowKinds.
    w.params.TestTypeId = 8;
    // Row 1 a tension test of calculation kind 8, row 2 a test of another calculation kind.
    SrsFillColumns(w.plasticTension[0], 11, {"", "b#", "b#"});
    SrsFillColumns(w.plasticTension[1], 11, {"", "e#", ""});
    (*w.plasticTension[1].GetColumn(1))[1] = "-";
    const char* const all = "l:0 L:0 wl:1 F:2 Area:2 d:3 a:4 b:5 pid:6 pia:7 rido:8 ridi:9 seF:10";
    std::string table;
    // A tension row is written in three passes: set 0 with no suffix, set 0 again with "0", then
    // set 1 with "k".
    w.Data().WriteReportRowTensionSpecimen(table, 1, 2);
    std::string afterTest = SeriesReportItemFields(all, 2, "k", "e#");
    afterTest.replace(afterTest.find("|2:wlk:e1"), 9, "|2:wlk:-");
    EXPECT_EQ(table, SeriesReportItemFields(all, 2, "", "b#") + SeriesReportItemFields(all, 2, "0", "b#") + afterTest);
    table.clear();
    // Row 2 of set 1 is "", so only the "k" pass comes out empty.
    w.Data().WriteReportRowTensionSpecimen(table, 2, 1);
    EXPECT_EQ(table, SeriesReportItemFields(all, 1, "", "b#") + SeriesReportItemFields(all, 1, "0", "b#") + SeriesReportItemFields(all, 1, "k", ""));
    table.clear();
    w.Data().WriteReportRowInitialPlasticTensionSpecimen(table, 1, 1);
    EXPECT_EQ(table, SeriesReportItemFields(all, 1, "0", "b#"));
    // A statistics row of the grid: the plastics sets have none.
    table.clear();
    // Row 5 lies past the three filled rows, so every value is empty.
    w.Data().WriteReportRowPlasticTensionSpecimen(w.plasticTension[0], table, 5, 1, nullptr);
    EXPECT_EQ(table, SeriesReportItemFields(all, 1, "", ""));

    // Rubber tension: each pass stops after the area.
    w.params.TestTypeId = 29;
    table.clear();
    w.Data().WriteReportRowTensionSpecimen(table, 1, 1);
    EXPECT_EQ(table, "|1:l:b0|1:L:b0|1:wl:b1|1:F:b2|1:Area:b2"
                     "|1:l0:b0|1:L0:b0|1:wl0:b1|1:F0:b2|1:Area0:b2"
                     "|1:lk:e0|1:Lk:e0|1:wlk:-|1:Fk:e2|1:Areak:e2");
}

TEST(SeriesReportSpecimen, PlasticCompressionAndBendingSetsWhateverTheSeriesKind)
{
    SrsWindow w;
    // Kind 0 has no row writer of its own; the plastics sets are expected all the same.
    w.params.TestTypeId = 8;  // kind 0: the sets are written all the same
    SrsFillColumns(w.plasticCompression, 10, {"", "c#"});
    SrsFillColumns(w.plasticBending, 3, {"", "p#"});
    const char* const set = "h:0 H:0 F:1 Area:1 d:2 a:3 b:4 pid:5 pia:6 rido:7 ridi:8 seF:9";
    std::string table;
    // Compression writes two passes, bare and "0"; the params-strings entry below writes the bare
    // pass alone.
    w.Data().WriteReportRowCompressionSpecimen(table, 1, 1);
    EXPECT_EQ(table, SeriesReportItemFields(set, 1, "", "c#") + SeriesReportItemFields(set, 1, "0", "c#"));
    table.clear();
    w.Data().WriteReportRowPlasticCompressionParamsStrings(table, 1, 2);
    EXPECT_EQ(table, SeriesReportItemFields(set, 2, "", "c#"));
    table.clear();
    w.Data().WriteReportRowPlasticBendingParamsStrings(table, 1, 1);
    EXPECT_EQ(table, "|1:b:p0|1:h:p1|1:Lv:p2");
    table.clear();
    // This overload takes the store and the suffix explicitly and applies the suffix to all three
    // keys.
    w.Data().WriteReportRowPlasticBendingParamsStrings(w.plasticBending, table, 1, 1, "k");
    EXPECT_EQ(table, "|1:bk:p0|1:hk:p1|1:Lvk:p2");
    // The kind-1 writer on the specimen texts, called directly, with "axb" and without column 1.
    SpecimenParamsStrings kind1;
    // The kind-1 key list skips column 1 and adds "axb" from column 6.
    kind1.SetKind(1, true, true);
    SrsFillColumns(kind1, 12, {"", "s#"});
    table.clear();
    w.Data().WriteReportRowPlasticCompressionSpecimen(kind1, table, 1, 1, nullptr);
    EXPECT_EQ(table, SeriesReportItemFields("h:0 H:0 F:2 Area:2 d:3 a:4 b:5 axb:6 pid:7 pia:8 rido:9 ridi:10 seF:11", 1, "", "s#"));
}

// The direct entries read their own kind's columns from the source, whose columns follow the
// series' kind: here plastics bending's three.
TEST(SeriesReportSpecimen, DirectEntriesIgnoreTheSeriesKind)
{
    SrsWindow w;
    w.params.TestTypeId = 2;
    // The series kind gives the source only three columns, so any entry key that reads column 3
    // has an empty value, such as "c:" and the 24pr entry's "Area:".
    w.specimen.SetKind(2, true, true);
    SrsFillColumns(w.specimen, 3, {"", "v#"});
    const SeriesReportData data = w.Data();
    using Entry = void (SeriesReportData::*)(const TestResultStrings&, std::string&, int, int) const;
    const struct {
        Entry Write;
        const char* Expected;
    } entries[] = {
        {&SeriesReportData::WriteReportRowPlasticMethod24prSpecimen, "|1:b:v0|1:h:v1|1:Lv:v2|1:c:"},
        {&SeriesReportData::WriteReportRowAdhesiveShearSpecimen, "|1:b:v0|1:l:v1|1:h:v2|1:Area:"},
        {&SeriesReportData::WriteReportRowAdhesiveTensionSpecimen, "|1:d:v0|1:h:v1|1:Area:v2"},
        {&SeriesReportData::WriteReportRowWidthSpecimen, "|1:Width:v0|1:b:v0"},
        {&SeriesReportData::WriteReportRowWLenSpecimen, "|1:WLen:v0|1:wl:v0|1:l:v0|1:L:v0"},
        {&SeriesReportData::WriteReportRowThicknessSpecimen, "|1:b:v0"},
    };
    for (const auto& e : entries) {
        std::string table;
        (data.*e.Write)(w.specimen, table, 1, 1);
        EXPECT_EQ(table, e.Expected);
    }
}

namespace {

// The expected value is for the "b" line only. The other lines are the same in every case.
struct SrsCommonCase {
    const char* Name;
    bool Excluded[3];
    const char* Widths[3];
    const char* Expected;  // the "b" line's value
};

}  // namespace

// Kind 31: width, thickness, area. The thickness is shared by all three tests in every case.
TEST(SeriesReportSpecimen, CommonValuesOfTheIncludedTests)
{
    // The cases in order. Shared widths give their value. A differing width empties it. A width
    // that differs only in an excluded test is ignored. "a" against "A" counts as differing. "-"
    // in every included test stays "-", and the excluded "5" is ignored.
    const SrsCommonCase cases[] = {
        {"shared", {false, false, false}, {"10", "10", "10"}, "10"},
        {"differing", {false, false, false}, {"10", "12", "10"}, ""},
        {"differing in an excluded test", {false, true, false}, {"10", "12", "10"}, "10"},
        {"case differs", {false, false, false}, {"a", "A", "a"}, ""},
        {"lacking everywhere", {false, false, true}, {"-", "-", "5"}, "-"},
    };
    for (const SrsCommonCase& c : cases) {
        SrsWindow w;
        w.params.TestTypeId = 88;
        // The tests are added in specimen row order, so test i lines up with row i of the columns.
        for (bool excluded : c.Excluded)
            w.list.AddAsStored(SrsTest(excluded));
        w.specimen.SetKind(31, true, true);
        // Row 0 gets "" in all three columns, so the widths loop fills rows 1 to 3.
        for (int col = 0; col < 3; ++col)
            w.specimen.GetColumn(col)->Add("");
        for (const char* width : c.Widths) {
            w.specimen.GetColumn(0)->Add(width);
            w.specimen.GetColumn(1)->Add("2 мм");
            w.specimen.GetColumn(2)->Add("20 мм²");
        }
        std::string text = "x";
        w.Data().WriteReportCommonSpecimen(w.specimen, text);
        // The common lines each end in "\r\n"; the thickness column is written under t, s and h.
        // The tail is converted with Utf8ToCp1251 because it holds Cyrillic text.
        EXPECT_EQ(text, "x|0:b:" + std::string(c.Expected) +
                            Utf8ToCp1251("\r\n|0:t:2 мм\r\n|0:s:2 мм\r\n|0:h:2 мм\r\n|0:Area:20 ммUnicode(178)\r\n"))
            << c.Name;
    }

    // No included test: every key, every value empty.
    SrsWindow none;
    none.params.TestTypeId = 88;
    // The only test is excluded, so the "7" in its columns must not appear.
    none.list.AddAsStored(SrsTest(true));
    none.specimen.SetKind(31, true, true);
    SrsFillColumns(none.specimen, 3, {"", "7"});
    std::string text;
    none.Data().WriteReportCommonSpecimen(none.specimen, text);
    EXPECT_EQ(text, "|0:b:\r\n|0:t:\r\n|0:s:\r\n|0:h:\r\n|0:Area:\r\n");
}

TEST(SeriesReportSpecimen, CommonValuesOfEachKindAndNoneForTheOthers)
{
    // Kind 1 adds "h0" and "H0" from column 0; kinds 12, 2, 0 and -1 are expected to write
    // nothing.
    const SrsKindCase cases[] = {
        {1, 9, "h:0 H:0 h0:0 H0:0 F:2 Area:2 d:3 a:4 b:5 axb:6 pid:7 pia:8 rido:9 ridi:10 seF:11"},
        {9, 16, "b:0 h:1 Lv:2 l:2 Area:3"},
        {25, 79, "d:0 Area:1"},
        {26, 76, "b:0 l:1 Area:2"},
        {27, 77, "k:0 d:1 nl:2 wsl:3 l:4"},
        {29, 86, "b:0 h:1 Lv:2 l1:2 l:2 N:3 nh:4 K:5 Area:6"},
        {30, 87, "b:0 l:1 N:2 Area:3"},
        {32, 96, "H0:0 d:1"},
        {33, 102, "b:0 w:1"},
        {34, 104, "m:0 d:1 b:2 l:3 Area:4 S:4"},
        {35, 105, "b:0 l:1 Area:2 S:2"},
        {36, 98, "b:0 l:1"},
        {37, 103, "b:0 h:1 l:2 Area:3 S:3"},
        {38, 112, "l:0"},
        {39, 114, "d:0 h:1 Area:2 S:2"},
        {12, 25, ""},
        {2, 2, ""},
        {0, 8, ""},
        {-1, 18, ""},
    };
    for (const SrsKindCase& c : cases) {
        SrsWindow w;
        w.params.TestTypeId = c.Id;
        w.list.AddAsStored(SrsTest(false));
        w.specimen.SetKind(c.Kind, true, true);
        SrsFillColumns(w.specimen, SpecimenParamsStrings::ColumnCountOfKind(c.Kind), {"", "v#"});
        std::string text;
        w.Data().WriteReportCommonSpecimen(w.specimen, text);
        std::string expected = SeriesReportItemFields(c.Keys, 0, "", "v#");
        // Inserts "\r\n" before each "|0:" after the first; at += 2 skips the insert and at + 3
        // moves past the current "|0:". For example, "|0:d:v0|0:Area:v1" becomes
        // "|0:d:v0\r\n|0:Area:v1".
        for (std::size_t at = expected.find("|0:", 1); at != std::string::npos; at = expected.find("|0:", at + 3))
            expected.insert(at, "\r\n"), at += 2;
        // A kind with no keys stays empty, with no lone line break.
        if (!expected.empty())
            expected += "\r\n";
        EXPECT_EQ(text, expected) << c.Kind;
    }
}

TEST(SeriesReportSpecimen, SpecimenStatisticsOfEachKind)
{
    // The statistics keys are a subset of each kind's row keys; kinds 1, 29, 12 and 0 have none.
    const SrsKindCase cases[] = {
        {9, 16, "b:0 h:1 Lv:2 l:2"},   {25, 79, "d:0"},          {26, 76, "b:0 l:1"},
        {27, 77, "d:1 nl:2 wsl:3 l:4"}, {30, 87, "b:0 l:1"},      {31, 88, "b:0 t:1 s:1 h:1"},
        {32, 96, "H0:0 d:1"},          {33, 102, "b:0 w:1"},     {34, 104, "d:1 b:2 l:3"},
        {35, 105, "b:0 l:1"},          {36, 98, "b:0 l:1"},      {37, 103, "b:0 h:1 l:2"},
        {38, 112, "l:0"},              {39, 114, "d:0 h:1"},     {1, 9, ""},
        {29, 86, ""},                  {12, 25, ""},             {0, 8, ""},
    };
    for (const SrsKindCase& c : cases) {
        SrsWindow w;
        w.params.TestTypeId = c.Id;
        // The window computes the statistics of kinds 30 and 31 only; the others' columns are empty.
        const bool computed = c.Kind == 30 || c.Kind == 31;
        w.specimenStatistics.SetKind(c.Kind, true, true);
        const int columns = SpecimenParamsStrings::ColumnCountOfKind(c.Kind);
        // Eight rows per column hold "r<row>c<col>"; the other kinds' columns stay empty, so their
        // lines carry no value.
        if (computed)
            for (int col = 0; col < columns; ++col)
                for (int row = 0; row < 8; ++row)
                    w.specimenStatistics.GetColumn(col)->Add("r" + std::to_string(row) + "c" + std::to_string(col));
        std::string text;
        w.Data().WriteReportSpecimenStatistics(w.specimenStatistics, text, "");
        EXPECT_EQ(text, SeriesReportItemStatLines(c.Keys, "", computed ? "r" : "")) << c.Kind;
        text.clear();
        // The same lines are expected with every key suffixed "s".
        w.Data().WriteReportSpecimenStatistics(w.specimenStatistics, text, "s");
        EXPECT_EQ(text, SeriesReportItemStatLines(c.Keys, "s", computed ? "r" : "")) << c.Kind;
    }
}
