/*
 * Writes the specimen-size fields of the series report from fixed tables, each mapping a report
 * key to a column of a strings source. The row writers pick a key list either by the
 * specimen-params kind of the series' test type (the dispatch) or as a fixed per-kind list. They
 * keep each key whose OnlyId/NotId filter passes for the series' test type id, and they append one
 * field per key, with an optional one-character suffix behind the key. The (table, row, block)
 * operations bind a source from Source and a suffix, some of them writing the same row several
 * times. WriteReportCommonSpecimen writes block-0 lines of the values every included test shares.
 * WriteReportSpecimenStatistics writes eight statistics lines per measured dimension. Several keys
 * often read the same column, so one cell is written under synonym keys.
 */
#include <algorithm>
#include <iterator>
#include <vector>

#include "foundation/Const.h"
#include "foundation/Test_result_strings.h"
#include "report/Report_files.h"
#include "results/statistics/Plastic_bending_specimen_params_strings.h"
#include "results/statistics/Plastic_compression_specimen_params_strings.h"
#include "results/statistics/Plastic_tension_specimen_params_strings.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Size_column_strings.h"
#include "series/Series_report_data.h"

// The specimen fields of the series report: the sizes of each row's test, the sizes every included
// test shares and the statistics of the measured sizes, each a fixed list of keys and columns per
// specimen-params kind.

namespace {

// A key and the column it reads; a few keys are written only for, or never for, one test-type id.
struct SpecimenReportKey {
    // A value of -1 in OnlyId or NotId switches that filter off. OnlyId keeps the key for that id
    // alone, and NotId drops it for that id alone.
    const char* Key;
    int Column;
    int OnlyId = -1;
    int NotId = -1;
};

using SpecimenReportKeys = std::vector<SpecimenReportKey>;

// A specimen-params kind and its ordered key list. The lookups below find an entry by Kind.
struct SpecimenReportKind {
    int Kind;
    SpecimenReportKeys Keys;
};

// "l" and "L" both read column 0, and "F" and "Area" both read column 2, so each of those cells is
// written under two keys. Every key from "d" on is left out when the series' test type id is 29.
const SpecimenReportKeys kReportPlasticTensionKeys = {
    {"l", 0},         {"L", 0},         {"wl", 1},        {"F", 2},         {"Area", 2},
    {"d", 3, -1, 29}, {"a", 4, -1, 29}, {"b", 5, -1, 29}, {"pid", 6, -1, 29}, {"pia", 7, -1, 29},
    {"rido", 8, -1, 29}, {"ridi", 9, -1, 29}, {"seF", 10, -1, 29},
};
// On the specimen texts: column 1, the shape in words, is not written; column 6 is "axb".
const SpecimenReportKeys kReportPlasticCompressionKeys = {
    {"h", 0}, {"H", 0},   {"F", 2},   {"Area", 2}, {"d", 3},    {"a", 4},    {"b", 5},
    {"axb", 6}, {"pid", 7}, {"pia", 8}, {"rido", 9}, {"ridi", 10}, {"seF", 11},
};
// On the compression set, which has neither the shape in words nor "axb".
const SpecimenReportKeys kReportPlasticCompressionSetKeys = {
    {"h", 0}, {"H", 0},   {"F", 1},   {"Area", 1}, {"d", 2},    {"a", 3},
    {"b", 4}, {"pid", 5}, {"pia", 6}, {"rido", 7}, {"ridi", 8}, {"seF", 9},
};
// The bending set: width, height and the column that "Lv" reads, in columns 0 to 2.
const SpecimenReportKeys kReportPlasticBendingKeys = {{"b", 0}, {"h", 1}, {"Lv", 2}};
const SpecimenReportKeys kReportAdhesiveShearKeys = {{"b", 0}, {"l", 1}, {"h", 2}, {"Area", 3}};
const SpecimenReportKeys kReportAdhesiveTensionKeys = {{"d", 0}, {"h", 1}, {"Area", 2}};
// Both keys read column 0, so one width cell gives a "Width" field and a "b" field.
const SpecimenReportKeys kReportWidthKeys = {{"Width", 0}, {"b", 0}};
// One column 0 cell written under four keys.
const SpecimenReportKeys kReportWLenKeys = {{"WLen", 0}, {"wl", 0}, {"l", 0}, {"L", 0}};
const SpecimenReportKeys kReportPlasticMethod24prKeys = {{"b", 0}, {"h", 1}, {"Lv", 2}, {"c", 3}};
const SpecimenReportKeys kReportThicknessKeys = {{"b", 0}};

// The per-test writers of the dispatch, by the series' specimen-params kind.
const SpecimenReportKind kSpecimenRowKinds[] = {
    {1, kReportPlasticCompressionKeys},
    {2, kReportPlasticBendingKeys},
    {3, kReportAdhesiveShearKeys},
    {4, kReportAdhesiveTensionKeys},
    {6, {{"b", 0}, {"h", 1}, {"s", 1}, {"Area", 2}, {"CutArea", 3, -1, 59}}},
    {9, {{"b", 0}, {"h", 1}, {"Lv", 2}, {"l", 2}, {"Area", 3}}},
    {10,
     {{"WLen", 0}, {"L0", 0}, {"A", 0}, {"Width", 1}, {"b", 1}, {"B", 1}, {"k", 2}, {"DensityType", 3}, {"DT", 3},
      {"M", 4}, {"N", 5}, {"T", 6}}},
    {12, kReportWidthKeys},
    {13, {{"N", 0}}},
    {14, kReportWLenKeys},
    {18,
     {{"b", 0, 80}, {"h", 1, 80}, {"l0", 2, 80}, {"w", 0, -1, 80}, {"t", 1, -1, 80}, {"h", 1, -1, 80},
      {"l", 2, -1, 80}, {"g", 3}, {"ma", 4}}},
    {20, kReportPlasticMethod24prKeys},
    {21, kReportThicknessKeys},
    {22, {{"b", 0}, {"l", 1}, {"Area", 2}}},
    {23, {{"b", 0}, {"l", 1}, {"a", 2}, {"Area", 3}}},
    {24, {{"T", 0}, {"L0", 1}}},
    {25, {{"d", 0}, {"Area", 1}}},
    {26, {{"b", 0}, {"l", 1}, {"Area", 2}}},
    {27, {{"k", 0}, {"d", 1}, {"nl", 2}, {"wsl", 3}, {"l", 4}}},
    {28, {{"l", 0}, {"b", 1}, {"h", 2}, {"lxbxh", 3}, {"Area", 4}}},
    {29, {{"b", 0}, {"h", 1}, {"Lv", 2}, {"l1", 2}, {"l", 2}, {"N", 3}, {"nh", 4}, {"K", 5}, {"Area", 6}}},
    {30, {{"b", 0}, {"l", 1}, {"N", 2}, {"Area", 3}}},
    {31, {{"b", 0}, {"t", 1}, {"s", 1}, {"h", 1}, {"Area", 2}}},
    {32, {{"H0", 0}, {"d", 1}}},
    {33, {{"b", 0}, {"w", 1}}},
    {34, {{"m", 0}, {"d", 1}, {"b", 2}, {"l", 3}, {"Area", 4}, {"S", 4}}},
    {35, {{"b", 0}, {"l", 1}, {"Area", 2}, {"S", 2}}},
    {36, {{"b", 0}, {"l", 1}}},
    {37, {{"b", 0}, {"h", 1}, {"l", 2}, {"Area", 3}, {"S", 3}}},
    {38, {{"l", 0}}},
    {39, {{"d", 0}, {"h", 1}, {"Area", 2}, {"S", 2}}},
};

// The values every included test shares: kind 1 writes the initial height four times; the kinds
// listed after it share the keys of their rows.
const SpecimenReportKeys kReportCommonPlasticCompressionKeys = {
    {"h", 0},   {"H", 0},   {"h0", 0},  {"H0", 0},  {"F", 2},    {"Area", 2}, {"d", 3},   {"a", 4},
    {"b", 5},   {"axb", 6}, {"pid", 7}, {"pia", 8}, {"rido", 9}, {"ridi", 10}, {"seF", 11},
};
// These kinds take their common values with the same key list as their rows, looked up in
// kSpecimenRowKinds. Each listed kind has an entry there, and a kind that is neither listed here
// nor kind 1 writes no common lines.
const int kSpecimenCommonRowKinds[] = {9, 25, 26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// The measured sizes whose statistics are written: no areas, counts, fasteners or methods.
const SpecimenReportKind kSpecimenStatisticsKinds[] = {
    {9, {{"b", 0}, {"h", 1}, {"Lv", 2}, {"l", 2}}},
    {25, {{"d", 0}}},
    {26, {{"b", 0}, {"l", 1}}},
    {27, {{"d", 1}, {"nl", 2}, {"wsl", 3}, {"l", 4}}},
    {30, {{"b", 0}, {"l", 1}}},
    {31, {{"b", 0}, {"t", 1}, {"s", 1}, {"h", 1}}},
    {32, {{"H0", 0}, {"d", 1}}},
    {33, {{"b", 0}, {"w", 1}}},
    {34, {{"d", 1}, {"b", 2}, {"l", 3}}},
    {35, {{"b", 0}, {"l", 1}}},
    {36, {{"b", 0}, {"l", 1}}},
    {37, {{"b", 0}, {"h", 1}, {"l", 2}}},
    {38, {{"l", 0}}},
    {39, {{"d", 0}, {"h", 1}}},
};

// A linear search in which the first entry with a matching kind wins. An unlisted kind gives null,
// and every caller treats null as writing nothing.
template <std::size_t N>
const SpecimenReportKeys* SpecimenReportKeysOf(const SpecimenReportKind (&kinds)[N], int kind)
{
    for (const SpecimenReportKind& entry : kinds)
        if (entry.Kind == kind)
            return &entry.Keys;
    return nullptr;
}

// Both filters must pass. For example, under kind 18 the key {"b", 0, 80} is written only for id
// 80, and {"w", 0, -1, 80} for every id except 80. So id 80 writes b, h, l0, g and ma, while every
// other id writes w, t, h, l, g and ma.
bool SpecimenReportKeyApplies(const SpecimenReportKey& key, int testTypeId)
{
    return (key.OnlyId < 0 || key.OnlyId == testTypeId) && (key.NotId < 0 || key.NotId != testTypeId);
}

// Every key of the list that applies to the series' id, in order, with the suffix behind the key.
void WriteSpecimenReportKeys(const SpecimenReportKeys& keys, int testTypeId, const TestResultStrings& source,
                             std::string& table, int row, int block, const char* suffix)
{
    // Only the first character of the suffix is used. With "0", the key "d" becomes "d0:", and
    // with "k" it becomes "dk:"; a null or empty suffix gives "d:".
    std::string after;
    if (suffix != nullptr && suffix[0] != '\0')
        after = suffix[0];
    after += ":";
    for (const SpecimenReportKey& key : keys)
        if (SpecimenReportKeyApplies(key, testTypeId))
            SeriesReportData::AddField(table, block, key.Key + after, source.GetCell(key.Column, row));
}

}  // namespace

void SeriesReportData::WriteReportRowSpecimen(const TestResultStrings& source, std::string& table, int row,
                                              int block) const
{
    // A null suffix, so every key is written bare.
    WriteReportRowSpecimen(source, table, row, block, nullptr);
}

void SeriesReportData::WriteReportRowSpecimen(const TestResultStrings& source, std::string& table, int row,
                                              int block, const char* suffix) const
{
    // The key list and the id filters both come from the series' test type, whatever source is
    // passed, so the source must hold that kind's columns.
    const int id = Source.Params.TestTypeId;
    if (const SpecimenReportKeys* keys = SpecimenReportKeysOf(kSpecimenRowKinds, TestTypeToSpecimenParamsKind(id)))
        WriteSpecimenReportKeys(*keys, id, source, table, row, block, suffix);
}

// The fixed per-kind writers ignore the series' kind when choosing keys, but they still use the
// series' test type id for the OnlyId/NotId filters.
void SeriesReportData::WriteReportRowPlasticTensionSpecimen(const TestResultStrings& source, std::string& table,
                                                            int row, int block, const char* suffix) const
{
    WriteSpecimenReportKeys(kReportPlasticTensionKeys, Source.Params.TestTypeId, source, table, row, block, suffix);
}

void SeriesReportData::WriteReportRowPlasticCompressionSpecimen(const TestResultStrings& source, std::string& table,
                                                                int row, int block, const char* suffix) const
{
    WriteSpecimenReportKeys(kReportPlasticCompressionKeys, Source.Params.TestTypeId, source, table, row, block, suffix);
}

void SeriesReportData::WriteReportRowPlasticCompressionParamsStrings(const TestResultStrings& source,
                                                                     std::string& table, int row, int block,
                                                                     const char* suffix) const
{
    WriteSpecimenReportKeys(kReportPlasticCompressionSetKeys, Source.Params.TestTypeId, source, table, row, block, suffix);
}

void SeriesReportData::WriteReportRowPlasticBendingParamsStrings(const TestResultStrings& source, std::string& table,
                                                                 int row, int block, const char* suffix) const
{
    WriteSpecimenReportKeys(kReportPlasticBendingKeys, Source.Params.TestTypeId, source, table, row, block, suffix);
}

// These writers pass no suffix, so their keys are always written bare.
void SeriesReportData::WriteReportRowPlasticMethod24prSpecimen(const TestResultStrings& source, std::string& table,
                                                               int row, int block) const
{
    WriteSpecimenReportKeys(kReportPlasticMethod24prKeys, Source.Params.TestTypeId, source, table, row, block, nullptr);
}

void SeriesReportData::WriteReportRowAdhesiveShearSpecimen(const TestResultStrings& source, std::string& table,
                                                           int row, int block) const
{
    WriteSpecimenReportKeys(kReportAdhesiveShearKeys, Source.Params.TestTypeId, source, table, row, block, nullptr);
}

void SeriesReportData::WriteReportRowAdhesiveTensionSpecimen(const TestResultStrings& source, std::string& table,
                                                             int row, int block) const
{
    WriteSpecimenReportKeys(kReportAdhesiveTensionKeys, Source.Params.TestTypeId, source, table, row, block, nullptr);
}

void SeriesReportData::WriteReportRowWidthSpecimen(const TestResultStrings& source, std::string& table, int row,
                                                   int block) const
{
    WriteSpecimenReportKeys(kReportWidthKeys, Source.Params.TestTypeId, source, table, row, block, nullptr);
}

void SeriesReportData::WriteReportRowWLenSpecimen(const TestResultStrings& source, std::string& table, int row,
                                                  int block) const
{
    WriteSpecimenReportKeys(kReportWLenKeys, Source.Params.TestTypeId, source, table, row, block, nullptr);
}

void SeriesReportData::WriteReportRowThicknessSpecimen(const TestResultStrings& source, std::string& table, int row,
                                                       int block) const
{
    WriteSpecimenReportKeys(kReportThicknessKeys, Source.Params.TestTypeId, source, table, row, block, nullptr);
}

void SeriesReportData::WriteReportRowSeriesSpecimen(std::string& table, int row, int block) const
{
    WriteReportRowSpecimen(Source.Specimen, table, row, block);
}

// Three passes over one row. The bare pass and the "0" pass both read the sizes before the test,
// so each of those sizes appears twice; the "k" pass reads the sizes after it. For example, the
// key "d", where it applies, gives "d:", "d0:" and "dk:".
void SeriesReportData::WriteReportRowTensionSpecimen(std::string& table, int row, int block) const
{
    WriteReportRowPlasticTensionSpecimen(Source.PlasticTension, table, row, block, nullptr);
    WriteReportRowPlasticTensionSpecimen(Source.PlasticTension, table, row, block, "0");
    WriteReportRowPlasticTensionSpecimen(Source.EndPlasticTension, table, row, block, "k");
}

void SeriesReportData::WriteReportRowInitialPlasticTensionSpecimen(std::string& table, int row, int block) const
{
    WriteReportRowPlasticTensionSpecimen(Source.PlasticTension, table, row, block, "0");
}

void SeriesReportData::WriteReportRowPlasticTensionSpecimen(std::string& table, int row, int block) const
{
    WriteReportRowPlasticTensionSpecimen(Source.PlasticTension, table, row, block, nullptr);
}

// The same cell twice, bare and with "0": for example, "h:" and then "h0:".
void SeriesReportData::WriteReportRowCompressionSpecimen(std::string& table, int row, int block) const
{
    WriteReportRowPlasticCompressionParamsStrings(Source.PlasticCompression, table, row, block, nullptr);
    WriteReportRowPlasticCompressionParamsStrings(Source.PlasticCompression, table, row, block, "0");
}

void SeriesReportData::WriteReportRowPlasticCompressionParamsStrings(std::string& table, int row, int block) const
{
    WriteReportRowPlasticCompressionParamsStrings(Source.PlasticCompression, table, row, block, nullptr);
}

void SeriesReportData::WriteReportRowPlasticBendingParamsStrings(std::string& table, int row, int block) const
{
    WriteReportRowPlasticBendingParamsStrings(Source.PlasticBending, table, row, block, nullptr);
}

// The values come from GetCommonValue over the whole list, one per key column, and are written as
// block-0 lines with CR LF of their own. The OnlyId/NotId filters are not applied here.
void SeriesReportData::WriteReportCommonSpecimen(const SpecimenParamsStrings& source, std::string& text) const
{
    const int kind = TestTypeToSpecimenParamsKind(Source.Params.TestTypeId);
    const SpecimenReportKeys* keys = nullptr;
    // Kind 1 has its own list, in which column 0 is also written as "h0" and "H0". That list reads
    // the specimen-text columns, including "axb" in column 6.
    if (kind == 1)
        keys = &kReportCommonPlasticCompressionKeys;
    else if (std::find(std::begin(kSpecimenCommonRowKinds), std::end(kSpecimenCommonRowKinds), kind) !=
             std::end(kSpecimenCommonRowKinds))
        keys = SpecimenReportKeysOf(kSpecimenRowKinds, kind);
    if (keys == nullptr)
        return;
    for (const SpecimenReportKey& key : *keys)
        text += "|0:" + std::string(key.Key) + ":" + ReportValueText(source.GetCommonValue(Source.List, key.Column)) +
                "\r\n";
}

// Each stem is the key followed by the suffix. Kinds 9, 27, 31 and 34 skip some row keys, such as
// areas and counts. Kind 9 writes column 2 under both "Lv" and "l", and kind 31 writes column 1
// under "t", "s" and "h", so the same statistics appear under several stems.
void SeriesReportData::WriteReportSpecimenStatistics(const TestResultStrings& statistics, std::string& text,
                                                     const std::string& suffix) const
{
    const SpecimenReportKeys* keys =
        SpecimenReportKeysOf(kSpecimenStatisticsKinds, TestTypeToSpecimenParamsKind(Source.Params.TestTypeId));
    if (keys == nullptr)
        return;
    for (const SpecimenReportKey& key : *keys)
        WriteReportStatLines(text, key.Key + suffix, statistics, key.Column);
}
