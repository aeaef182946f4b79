/*
 * Builds the report frame over the stores a test filled and renders its header, common row fields
 * and result tables as strings, while the free helpers write the text the tests expect back.
 * Source hands the frame pointers to the stores' own row map, filters and rounding, so each Data
 * call sees the stores as they stand at that moment. Report sets the series' test type before
 * writing its tables.
 */
#include "support/Series_report_fixture.h"

#include <sstream>

void SeriesReportStores::SetTexts(int columns)
{
    // Both stores are sized first, so GetColumn(c) finds column c when the loop fills it.
    results.SetColumnCount(columns);
    statistics.SetColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        // Row 0 stays empty: with a grid of 3 rows, column 1 gets "", "R1.1", "R1.2".
        for (int r = 0; r < grid.RowCount(); ++r)
            results.GetColumn(c)->Add(r == 0 ? "" : "R" + std::to_string(c) + "." + std::to_string(r));
        // Eight statistics rows per column, one per name in kSeriesReportStatNames, whatever the
        // grid's row count.
        for (int k = 0; k < 8; ++k)
            statistics.GetColumn(c)->Add("S" + std::to_string(c) + "." + std::to_string(k));
    }
}

SeriesReportSource SeriesReportStores::Source() const
{
    SeriesReportSource source{grid,     list,      common,     results,  statistics, params, units,
                              withUnits, controls, seriesFile, machName, company,    picture,
                              specimen, specimenStatistics, plasticTension[0], plasticTension[1],
                              plasticCompression, plasticBending};
    // These point at this object's members, so the source and any frame built from it are valid
    // only while these stores live.
    source.RowRecordMap = &rowMap;
    source.GroupFilters = &filters;
    source.Rounding = &rounding;
    // Without withSubsets the frame gets no subset statistics at all.
    source.SubsetStatistics = withSubsets ? subsets.data() : nullptr;
    return source;
}

std::string SeriesReportStores::Header(const std::string& suffix) const
{
    std::string text;
    Data().WriteReportHeader(text, suffix);
    return text;
}

std::string SeriesReportStores::Common(int row, int block) const
{
    std::string text;
    Data().WriteReportRowCommon(text, row, block);
    return text;
}

std::string SeriesReportStores::Report(int id)
{
    // Set before Data() builds the frame, so the frame reads the new type.
    params.TestTypeId = id;
    std::string text;
    Data().WriteReportResultTables(id, text);
    return text;
}

const char* const kSeriesReportStatNames[8] = {"Mean", "Min", "Max", "Sko", "StDev", "Cv", "MeanStDev", "MeanVar"};

const char* const kSeriesReportCommonKeys[30] = {
    "TestType",     "TestScheme", "Speed",   "GrDist",   "StartDateTime", "StopDateTime", "Duration", "SerNum",
    "ProductName",  "Material",   "Operator", "Temperature", "Comment",   "Env",          "MachNum",  "SpMark",
    "MaterialMark", "EnvDescr",   "Client",  "OrderNum", "SpTypeDescr",   "TestName",     "NormDoc",  "Conclusion",
    "SpDir",        "SpPos",      "ProdDate", "env",     "StatName",      "DataFile"};

std::string SeriesReportEmptyCommon(int block)
{
    std::string fields;
    // Each key adds "|<block>:<key>:" with nothing after the colon, in the order of
    // kSeriesReportCommonKeys.
    for (const char* key : kSeriesReportCommonKeys)
        fields += "|" + std::to_string(block) + ":" + key + ":";
    return fields;
}

std::string SeriesReportStatLines(const std::string& stem, int column, const std::string& suffix)
{
    std::string lines;
    // Stem "Fm", column 2, no suffix gives "|0:FmMean:S2.0\r\n" through "|0:FmMeanVar:S2.7\r\n";
    // with suffix "A" the key becomes "FmAMean" and the value "A2.0".
    for (int k = 0; k < 8; ++k)
        lines += "|0:" + stem + suffix + kSeriesReportStatNames[k] + ":" + (suffix.empty() ? "S" : suffix) +
                 std::to_string(column) + "." + std::to_string(k) + "\r\n";
    return lines;
}

std::string SeriesReportItemStatLines(const std::string& items, const std::string& suffix,
                                      const std::string& letter)
{
    std::istringstream in(items);
    std::string item, text;
    // Items are whitespace-separated "key:column" words: item "Fm:3", suffix "X", letter "L" gives
    // "|0:FmXMean:L0c3\r\n" for k = 0.
    while (in >> item) {
        const std::size_t colon = item.find(':');
        for (int k = 0; k < 8; ++k) {
            const std::string value = letter.empty() ? "" : letter + std::to_string(k) + "c" + item.substr(colon + 1);
            text += "|0:" + item.substr(0, colon) + suffix + kSeriesReportStatNames[k] + ":" + value + "\r\n";
        }
    }
    return text;
}

std::string SeriesReportItemFields(const std::string& items, int block, const std::string& suffix,
                                   const std::string& value)
{
    std::istringstream in(items);
    std::string item, text;
    while (in >> item) {
        const std::size_t colon = item.find(':');
        std::string cell = value;
        // Only the first "#" is replaced: value "v#", item "Fm:4", block 1, empty suffix gives
        // "|1:Fm:v4".
        if (cell.find('#') != std::string::npos)
            cell.replace(cell.find('#'), 1, item.substr(colon + 1));
        text += "|" + std::to_string(block) + ":" + item.substr(0, colon) + suffix + ":" + cell;
    }
    return text;
}

void SeriesReportSetColumns(TestResultStrings& strings, const std::vector<std::vector<std::string>>& columns)
{
    // Column c of the store receives the texts of columns[c] in order.
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (const std::string& text : columns[c])
            strings.GetColumn(static_cast<int>(c))->Add(text);
}

bool SeriesReportStartsWith(const std::string& text, const std::string& start)
{
    // The size check comes first so compare never reads past the end; an empty start always
    // matches.
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

bool SeriesReportEndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::size_t SeriesReportCount(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The search resumes one past each hit, so overlapping occurrences count: "aa" in "aaa" gives
    // 2.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
