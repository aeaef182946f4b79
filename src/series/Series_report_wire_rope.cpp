#include <algorithm>
#include <vector>

#include "foundation/Const.h"
#include "foundation/Statistic_type_name.h"
#include "foundation/Statistics_config.h"
#include "foundation/Test_result_strings.h"
#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "foundation/Text_grid.h"
#include "foundation/Units_of_measurement.h"
#include "kinds/metals/Wire_tension_gost3241_series_result.h"
#include "link/Test_point_round.h"
#include "report/Report_files.h"
#include "results/statistics/Diameter_and_specimen_mark_result_filter_list.h"
#include "results/statistics/Size_column_strings.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_list_cursor.h"
#include "results/statistics/Test_result_num_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "series/Fill_result_strings.h"
#include "series/Max_force_and_strength_columns.h"
#include "series/Series_report_data.h"
#include "series/Series_report_writer_table.h"

// The steel-rope wire table. The grid shows the wires group by group (a group is one specimen
// mark with one diameter); the report repeats those rows, then gives each group a line of its
// own with its counts, its wires' values as compact lists and its statistics, and ends with the
// statistics and totals of all wires.

namespace {

constexpr int kWireReportListCount = 28;  // the lists of the plastics tension set
constexpr int kWireReportForceBlocks = 7;
constexpr int kWireReportStrengthBlocks = 4;

// Texts of 28 columns, the maximum force in column 0 and the strength in column 1, as the
// column set of the series' test type fills them.
struct WireReportColumns {
    explicit WireReportColumns(int testTypeId)
    {
        strings.SetColumnCount(kWireReportListCount);
        columns.TestTypeId = testTypeId;
        BindMaxForceAndStrength(columns, strings);
    }

    TestResultStrings strings;
    TestResultStringsPtr columns;
};

// Characters, not bytes: a padded column lines up in the report whatever its letters.
int WireReportTextLength(const std::string& utf8)
{
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string WireReportLine(const std::string& value) { return value + "\r\n"; }

}  // namespace

const SeriesReportWriter* WireRopeReportWriter(int testTypeId)
{
    static const SeriesReportWriterTable writers = [] {
        SeriesReportWriter writer;
        writer.Whole = &SeriesReportData::WriteReportResultsWireRopeGost3241;
        return SeriesReportWriterTable{{{92}, writer}};
    }();
    return FindSeriesReportWriter(writers, testTypeId);
}

void SeriesReportData::WriteReportResultsWireRopeGost3241(std::string& text) const
{
    WriteReportHeader(text, "");
    const int type = Source.Params.TestTypeId;
    const TestTypeUnits& units = Source.Units.ForTestType(type);
    std::string w;
    // The grid shows the wires group by group between headings, so its size rows are not the
    // list's order that the shared values are read in: those are taken over the wires' own
    // rows, filled as the grid fills them.
    SpecimenParamsStrings wireSizes;
    wireSizes.SetKind(TestTypeToSpecimenParamsKind(type), true, true);
    wireSizes.AddEmptyRow(true, false);
    wireSizes.Fill(false, Source.List, Source.Units, Source.WithUnits);
    WriteReportCommonSpecimen(wireSizes, w);
    const auto unitLine = [&](const char* key, const std::string& name) {
        AddField(w, 0, key, name);
        w += "\r\n";
    };
    unitLine("Fu:", ForceUnitName(units.Force.Unit));
    unitLine("su:", StrengthUnitName(units.Strength.Unit));
    unitLine("dlu:", LengthUnitName(units.Length.Unit));
    unitLine("mm2:", "мм²");

    // The grid's rows: a row without a test is written as the grid shows it; the row of an
    // excluded test, or of a record the list no longer holds, is left out.
    const int rows = Source.Grid.RowCount();
    for (int row = 1; row < rows; ++row) {
        const int record = Source.RowRecordMap->Get(row);
        if (record >= 0) {
            const TestResult_2* test = Source.List.Get(record);
            if (test == nullptr || test->Excluded)
                continue;
        }
        AddField(w, 1, "n:", Source.Grid.Cell(0, row));
        AddField(w, 1, "SpNum:", Source.Grid.Cell(1, row));
        AddField(w, 1, "Fmax:", Source.Results.GetCell(0, row));
        AddField(w, 1, "smax:", Source.Results.GetCell(1, row));
        WriteReportRowCommon(w, row, 1);
        WriteReportRowSpecimen(Source.Specimen, w, row, 1);
        w += "\r\n";
    }
    w += "|0:void:\r\n";

    const int groups = Source.GroupFilters->GetCount();
    w += WireReportLine("|0:NumOfGr:" + std::to_string(groups));
    TestResultList group;
    for (int k = 0; k < groups; ++k) {
        const DiameterAndSpecimenMarkResultFilter* filter = Source.GroupFilters->Get(k);
        if (filter == nullptr)
            break;
        group.Clear();
        TestResultListCursor cursor(&Source.List);
        for (const TestResult_2* test = cursor.First(); test != nullptr; test = cursor.Next())
            if (filter->Accept(test))
                group.Add(*test);
        if (group.GetCount() > 0)
            WriteReportWireRopeGroupLine(w, k, group);
    }
    w += "|0:void:\r\n";
    WriteReportWireRopeGost3241Statistics(w, "", Source.Statistics);

    TestResultList all(Source.List);
    WireTensionGost3241SeriesResult wires;
    wires.Calculate(&all);
    wires.Format(type, Source.Rounding->GetForceRange(), Source.Units, true);
    unitLine("AllWireFmax:", wires.TotalForceText);
    unitLine("AllWiresmax:", wires.TotalStrengthText);
    unitLine("AllWireArea:", wires.TotalAreaText);
    text += w;
}

void SeriesReportData::WriteReportWireRopeGroupLine(std::string& text, int group, TestResultList& records) const
{
    const DiameterAndSpecimenMarkResultFilter& filter = *Source.GroupFilters->Get(group);
    AddField(text, 3, "GrNum:", std::to_string(group + 1));
    AddField(text, 3, "Grd:", filter.Diameter.Diameter.Valid ? filter.Diameter.Diameter.Text + " мм" : "");
    AddField(text, 3, "GrSpMark:", filter.SpecimenMark);
    AddField(text, 3, "GrNumOfTests:", std::to_string(records.GetIncludedCount()));
    AddField(text, 3, "GrNumOfTestsAll:", std::to_string(records.GetCount()));
    AddField(text, 3, "GrNumOfTestsExcl:", std::to_string(records.GetExcludedCount()));
    text += "|3:FmaxList:";
    WriteReportWireRopeGost3241FmaxList(text, records, kWireReportForceBlocks);
    text += "|3:FmaxSmaxList:";
    WriteReportWireRopeGost3241FmaxSmaxList(text, records, kWireReportStrengthBlocks);

    // The group's own statistics, all eight whatever the window shows, made apart so that the
    // window's own statistics stay as they are.
    const int type = Source.Params.TestTypeId;
    WireReportColumns statistics(type);
    TestResultStatistics block;
    block.Calculate(&records, type);
    for (int row = 0; row < StatisticsConfig::RowCount; ++row) {
        const StatisticType statistic = StatisticsRowType(row);
        if (row == 5)
            block.WriteCvRow(&statistics.columns, type, statistic, true);
        else if (row == 7)
            block.WriteCvSzRow(&statistics.columns, type, statistic, true);
        else
            block.WriteStatisticRow(&statistics.columns, type, statistic, &Source.Units, Source.Rounding, true);
    }
    WriteReportStatLinesPrefixed(text, "Fmax", statistics.strings, 0, "|3:", false);
    WriteReportStatLinesPrefixed(text, "smax", statistics.strings, 1, "|3:", false);
    text += "\r\n";
}

void SeriesReportData::WriteReportWireRopeGost3241FmaxList(std::string& text, TestResultList& group, int blocks) const
{
    WriteReportWireRopeGost3241List(text, group, blocks, false);
}

void SeriesReportData::WriteReportWireRopeGost3241FmaxSmaxList(std::string& text, TestResultList& group,
                                                                int blocks) const
{
    WriteReportWireRopeGost3241List(text, group, blocks, true);
}

// The wires run down the first block, then down the next: the first (n mod blocks) blocks, or
// all when that is 0, hold one wire more than the others. Each block is a number column and
// its value columns; the last block has no blanks after its values.
void SeriesReportData::WriteReportWireRopeGost3241List(std::string& text, TestResultList& group, int blocks,
                                                        bool withStrength) const
{
    if (blocks < 1)
        return;
    WireReportColumns values(Source.Params.TestTypeId);
    FillResultStrings(group, values.columns, false, *Source.Rounding, Source.Units, true);

    const int n = group.GetCount();
    const int width = withStrength ? 3 : 2;
    int rows = (blocks + n - 1) / blocks;
    const int full = n % blocks == 0 ? blocks : n % blocks;
    std::vector<std::vector<std::string>> table(static_cast<std::size_t>(blocks * width));
    int column = 0;
    int row = 0;
    for (int j = 0; j < n; ++j) {
        const TestResult_2* test = group.Get(j);
        if (test == nullptr)
            break;
        const bool last = column + width == blocks * width;
        const std::string gap = last ? "" : "  ";
        table[static_cast<std::size_t>(column)].push_back(std::to_string(j + 1) + ". ");
        if (!withStrength) {
            table[static_cast<std::size_t>(column + 1)].push_back(
                (test->Excluded ? std::string("искл") : values.strings.GetCell(0, j)) + gap);
        } else if (test->Excluded) {
            table[static_cast<std::size_t>(column + 1)].push_back("искл ");
            table[static_cast<std::size_t>(column + 2)].push_back(last ? "" : " ");
        } else {
            table[static_cast<std::size_t>(column + 1)].push_back(values.strings.GetCell(0, j) + " ");
            table[static_cast<std::size_t>(column + 2)].push_back(values.strings.GetCell(1, j) + gap);
        }
        if (++row == rows) {
            row = 0;
            column += width;
            if (column == full * width)
                --rows;
        }
    }
    for (std::vector<std::string>& texts : table) {
        int longest = 0;
        for (const std::string& cell : texts)
            longest = std::max(longest, WireReportTextLength(cell));
        for (std::string& cell : texts)
            cell.append(static_cast<std::size_t>(longest - WireReportTextLength(cell)), ' ');
    }
    for (std::size_t line = 0; line < table[0].size(); ++line) {
        std::string lineText;
        for (const std::vector<std::string>& texts : table)
            if (line < texts.size())
                lineText += texts[line];
        text += ReportValueText(lineText) + "|EOL:";
    }
}

void SeriesReportData::WriteReportWireRopeGost3241Statistics(std::string& text, const std::string& suffix,
                                                             const TestResultStrings& statistics) const
{
    WriteReportStatLines(text, "Fmax" + suffix, statistics, 0);
    WriteReportStatLines(text, "smax" + suffix, statistics, 1);
}
