#include "ui/seriesresult/Series_result_form.h"

#include "foundation/Const.h"
#include "kinds/metals/Wire_tension_gost3241_series_result.h"
#include "series/Fill_result_strings.h"
#include "series/Max_force_and_strength_columns.h"

// The results grid of steel rope wires: the tests grouped in bundles of one diameter and one
// specimen mark, each bundle with its heading, its tests numbered from 1, its statistics and a
// blank row, and at the end the totals of all wires.

namespace {

constexpr int kWireColumnCount = 8;
constexpr int kWireListCount = 28;  // the lists of the plastics tension set

// The last row of the list takes the text; nothing for an invalid value or an empty list.
void SetLastWireRow(StringList* list, bool valid, const std::string& text)
{
    if (valid && list != nullptr && list->Count() > 0)
        (*list)[list->Count() - 1] = text;
}

}  // namespace

void TSeriesResultForm::FillWireBundles()
{
    const int type = WorkingParams.TestTypeId;
    GroupFilters.Clear();
    for (const TestResult_2& test : WorkingList) {
        const AllSpecimenParams& specimen = test.SpecimenParams;
        if (!GroupFilters.Contains(specimen.DiameterParams, specimen.Common.SpecimenMark))
            GroupFilters.Add(specimen.DiameterParams, specimen.Common.SpecimenMark);
    }
    const int n = WorkingList.GetCount();
    const int bundles = GroupFilters.GetCount();
    const int s = StatConfig.Count();
    sgResults.SetRowCount(n > 0 ? (s + 2) * bundles + n + 2 : 2);
    sgResults.SetColCount(kWireColumnCount);
    ClearGridCells();
    RowRecordMap.Clear();
    RowRecordMap.Add(-1);

    TestResultStrings& grid = ResultStrings[0];
    grid.SetColumnCount(kWireListCount);
    grid.ResetGridBindings(kWireListCount);
    TestResultStringsPtr columns;
    columns.TestTypeId = type;
    BindMaxForceAndStrength(columns, grid);
    grid.BindGridColumn(0, sgResults, 3);
    grid.BindGridColumn(1, sgResults, 4);
    columns.ClearLists();
    columns.AddEmptyRow();
    CommonStrings.UnbindGridColumns();
    CommonStrings.BindGridColumn(2, sgResults, 0);
    CommonStrings.BindGridColumn(3, sgResults, 1);
    CommonStrings.BindGridColumn(5, sgResults, 2);
    CommonStrings.BindGridColumn(20, sgResults, kWireColumnCount - 1);
    CommonStrings.ClearColumns();
    CommonStrings.AddEmptyRow(true, false);
    SpecimenParamsStrings& sizes = SpecimenStrings[0];
    sizes.SetKind(TestTypeToSpecimenParamsKind(type), true, true);
    sizes.BindGridColumn(0, sgResults, 5);
    sizes.BindGridColumn(1, sgResults, 6);
    sizes.ClearColumns();
    sizes.AddEmptyRow(true, false);

    // A row without a test: a heading, a blank row or the final row.
    const auto addCaptionRow = [&](const std::string& caption) {
        RowRecordMap.Add(-1);
        columns.AddEmptyRow();
        CommonStrings.AddCaptionRow(caption, std::string());
        CommonStrings.PadValueColumns(1);
        sizes.AddEmptyRow(true, false);
    };
    for (int g = 0; g < bundles; ++g) {
        const DiameterAndSpecimenMarkResultFilter* filter = GroupFilters.Get(g);
        TestResultList bundle;
        TestResultNumList records;
        for (int i = 0; i < n; ++i) {
            const TestResult_2* test = WorkingList.Get(i);
            if (filter->Accept(test)) {
                bundle.AddAsStored(*test);
                records.Add(i);
            }
        }
        addCaptionRow("Пучок " + std::to_string(g + 1) + " из " + std::to_string(bundles));
        RowRecordMap.AddAll(records);
        RowRecordMap.AddRepeated(-1, s);
        FillResultStrings(bundle, columns, false, Rounding, WindowUnits, ResultsGridWithUnits);
        GroupStatistics.Calculate(&bundle, type);
        AddStatisticsRowsFrom(GroupStatistics, columns, false);
        CommonStrings.FillRows(false, bundle, Rounding, WindowUnits, ResultsGridWithUnits);
        CommonStrings.AddStatisticsCaptions(StatConfig);
        CommonStrings.PadValueColumns(s);
        // The wires' sizes get no statistics here.
        sizes.Fill(false, bundle, WindowUnits, ResultsGridWithUnits);
        sizes.AddEmptyRows(true, false, s);
        RowRecordMap.Add(-1);
        columns.AddEmptyRow();
        CommonStrings.AddEmptyRow(true, false);
        sizes.AddEmptyRow(true, false);
    }

    // The strength of all wires takes its force and area sums over the same wires, those that
    // have both; the totals beside it sum every wire that has the value.
    WireTensionGost3241SeriesResult wires;
    wires.Calculate(&WorkingList);
    wires.Format(type, Rounding.GetForceRange(), WindowUnits, ResultsGridWithUnits);
    addCaptionRow("Все проволоки");
    SetLastWireRow(grid.GetColumn(0), wires.TotalForceValid, wires.TotalForceText);
    SetLastWireRow(grid.GetColumn(1), wires.TotalStrengthValid, wires.TotalStrengthText);
    SetLastWireRow(sizes.GetColumn(1), wires.TotalAreaValid, wires.TotalAreaText);

    grid.CopyToGrid(true);
    CommonStrings.CopyToGrid(true);
    sizes.CopyToGrid(true);

    // The report's statistics are those of the whole series, not of a bundle.
    TestResultStrings& report = ResultStrings[1];
    report.SetColumnCount(kWireListCount);
    report.ResetGridBindings(0);
    BindMaxForceAndStrength(columns, report);
    AddStatisticsRows(columns, true);
}
