#include <algorithm>
#include <iterator>

#include "foundation/Test_result_strings.h"
#include "foundation/Test_result_units.h"
#include "foundation/Text_grid.h"
#include "report/Report_files.h"
#include "report/Test_report_data.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_list_cursor.h"
#include "series/Common_test_result_strings.h"
#include "series/Series_report_data.h"

// The frame of the result tables: the rows of the grid as table lines, the statistics and unit
// lines, and the writer of each test type.

namespace {

// The common fields of a table row and the common column each reads.
struct SeriesRowCommonField {
    const char* Key;
    int Column;
};

const SeriesRowCommonField kSeriesRowCommonFields[] = {
    {"TestType:", 0},      {"TestScheme:", 1},   {"Speed:", 15},        {"GrDist:", 16},     {"StartDateTime:", 12},
    {"StopDateTime:", 13}, {"Duration:", 14},    {"SerNum:", 4},        {"ProductName:", 9}, {"Material:", 7},
    {"Operator:", 11},     {"Temperature:", 17}, {"Comment:", 25},      {"Env:", 18},        {"MachNum:", 10},
    {"SpMark:", 5},        {"MaterialMark:", 8}, {"EnvDescr:", 19},     {"Client:", 21},     {"OrderNum:", 22},
    {"SpTypeDescr:", 6},   {"TestName:", 23},    {"NormDoc:", 24},      {"Conclusion:", 26}, {"SpDir:", 27},
    {"SpPos:", 28},        {"ProdDate:", 29},    {"env:", 30},          {"StatName:", 31},   {"DataFile:", 20},
};

// The statistics in the rows of the statistics texts.
const char* const kSeriesStatNames[] = {"Mean:", "Min:", "Max:", "Sko:", "StDev:", "Cv:", "MeanStDev:", "MeanVar:"};

// The key suffixes of the specimen subsets, in the order of SeriesReportSource::SubsetStatistics.
const char* const kSeriesSubsetSuffixes[] = {"Al", "Ac", "Up", "Down", "AlUp", "AlDown", "AcUp", "AcDown"};

}  // namespace

void SeriesReportData::AddField(std::string& text, int block, const std::string& key, const std::string& value)
{
    text += "|" + std::to_string(block) + ":" + key + ReportValueText(value);
}

void SeriesReportData::WriteReportRowCommon(std::string& table, int row, int block) const
{
    for (const SeriesRowCommonField& field : kSeriesRowCommonFields)
        AddField(table, block, field.Key, Source.Common.GetText(field.Column, row));
}

void SeriesReportData::WriteReportRow(std::string& table, int row, int block, const SeriesReportWriter& writer,
                                      const TestResult_2* record) const
{
    AddField(table, block, "n:", Source.Grid.Cell(0, row));
    AddField(table, block, "SpNum:", Source.Grid.Cell(1, row));
    for (const SeriesReportWriter::Value& value : writer.Values) {
        const std::string text = value.Source == SeriesReportWriter::From::Grid
                                     ? Source.Grid.Cell(value.Column, row)
                                     : Source.Results.GetCell(value.Column, row);
        AddField(table, block, std::string(value.Key) + ":", text);
    }
    if (writer.AfterValues != nullptr)
        (this->*writer.AfterValues)(table, block, record);
    if (writer.RowCommon)
        WriteReportRowCommon(table, row, block);
    if (writer.Specimen != nullptr)
        (this->*writer.Specimen)(table, row, block);
    table += "\r\n";
}

// One pass over the grid rows below the titles beside its own walk of the list (the list's shared
// position stays where it is). An excluded test writes nothing; a row past the last test is a
// statistics row, which table 2 does not take.
void SeriesReportData::WalkTable(std::string& table, int block, bool endAtLastRecord,
                                 const SeriesReportWriter& writer) const
{
    const int rows = Source.Grid.RowCount();
    TestResultListCursor cursor(&Source.List);
    const TestResult_2* record = cursor.First();
    for (int row = 1; row < rows; ++row) {
        if (record == nullptr && endAtLastRecord)
            break;
        if (record == nullptr || !record->Excluded)
            WriteReportRow(table, row, block, writer, record);
        if (record != nullptr)
            record = cursor.Next();
    }
}

void SeriesReportData::WriteReportOneTable(std::string& table, const SeriesReportWriter& writer) const
{
    WalkTable(table, 1, false, writer);
}

void SeriesReportData::WriteReportTwoTables(std::string& table, const SeriesReportWriter& writer) const
{
    for (int block = 1; block <= 2; ++block) {
        WalkTable(table, block, block == 2, writer);
        table += "|0:void:\r\n";
    }
}

void SeriesReportData::WriteReportStatLines(std::string& table, const std::string& stem,
                                            const TestResultStrings& statistics, int column) const
{
    WriteReportStatLinesPrefixed(table, stem, statistics, column, "|0:", true);
}

void SeriesReportData::WriteReportStatLinesPrefixed(std::string& table, const std::string& stem,
                                                    const TestResultStrings& statistics, int column,
                                                    const std::string& prefix, bool lineEnds) const
{
    for (int row = 0; row < static_cast<int>(std::size(kSeriesStatNames)); ++row) {
        table += prefix + stem + kSeriesStatNames[row] + ReportValueText(statistics.GetCell(column, row));
        if (lineEnds)
            table += "\r\n";
    }
}

void SeriesReportData::WriteReportUnitNames(std::string& text) const
{
    TestReportData::WriteReportUnitKeys(text, Source.Units.ForTestType(Source.Params.TestTypeId));
}

void SeriesReportData::WriteTables(const SeriesReportWriter& writer, std::string& text) const
{
    WriteReportHeader(text, "");
    if (writer.UnitNames)
        WriteReportUnitNames(text);
    if (writer.CommonSpecimen)
        WriteReportCommonSpecimen(Source.Specimen, text);
    WriteReportUnitLines(text, writer.Units);
    for (const SeriesReportWriter::RecordUnitLine& unit : writer.RecordUnits) {
        AddField(text, 0, std::string(unit.Key) + ":", unit.Name(Source.Units, Source.Params.TestTypeId));
        text += "\r\n";
    }
    // The tables are built apart and appended whole, after the unit lines.
    std::string table;
    if (writer.Form == SeriesReportWriter::Walk::OneTable)
        WriteReportOneTable(table, writer);
    else
        WriteReportTwoTables(table, writer);
    if (writer.SpecimenStatistics)
        WriteReportSpecimenStatistics(Source.SpecimenStatistics, table, "");
    for (const SeriesReportWriter::StatStem& stem : writer.Stats)
        WriteReportStatLines(table, stem.Stem, Source.Statistics, stem.Column);
    WriteReportSubsetStatistics(table, writer);
    text += table;
    if (writer.ClosingHeader)
        WriteReportHeader(text, "2");
}

void SeriesReportData::WriteReportSubsetStatistics(std::string& table, const SeriesReportWriter& writer) const
{
    // A window that keeps no subset statistics still gets every line, each value empty.
    const TestResultStrings none;
    const int subsets = std::min(writer.SubsetStats, static_cast<int>(std::size(kSeriesSubsetSuffixes)));
    for (int subset = 0; subset < subsets; ++subset) {
        const TestResultStrings& statistics =
            Source.SubsetStatistics != nullptr ? Source.SubsetStatistics[subset] : none;
        for (const SeriesReportWriter::StatStem& stem : writer.Stats)
            WriteReportStatLines(table, stem.Stem + std::string(kSeriesSubsetSuffixes[subset]), statistics,
                                 stem.Column);
    }
}

const SeriesReportWriter& SeriesReportData::WriterOf(int testTypeId)
{
    if (const SeriesReportWriter* own = TensionFamilyWriterOf(testTypeId))
        return *own;
    for (const auto group : {GridTextReportWriter, NonwovenReportWriter, StrengthReportWriter, WireRopeReportWriter,
                             MethodReportWriter, RoofingReportWriter, WoodReportWriter, PeelReportWriter})
        if (const SeriesReportWriter* writer = group(testTypeId))
            return *writer;
    // A test type without tables of its own still reports its tests: a template naming the
    // header, the common or the specimen fields must not merge into an empty report.
    static const SeriesReportWriter frameOnly = [] {
        SeriesReportWriter writer;
        writer.Specimen = &SeriesReportData::WriteReportRowSeriesSpecimen;
        return writer;
    }();
    return frameOnly;
}

void SeriesReportData::WriteReportResultTables(int testTypeId, std::string& text) const
{
    const SeriesReportWriter& writer = WriterOf(testTypeId);
    if (writer.Whole != nullptr)
        (this->*writer.Whole)(text);
    else
        WriteTables(writer, text);
}
