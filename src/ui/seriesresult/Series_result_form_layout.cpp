#include "ui/seriesresult/Series_result_form.h"

#include <algorithm>

#include "foundation/Const.h"
#include "series/Fill_result_strings.h"

// The layouts of the results grid: one engine driven by the test type's layout record.

namespace {

// The slots of a set pointed at lists of the strings, slot s at list s - first.
void PointSlots(ResultColumnSet& set, const std::vector<int>& slots, TestResultStrings& strings, int first)
{
    for (int slot : slots)
        set.Bind(slot, strings.GetColumn(slot - first));
}

// Binds every grid column whose source is of that kind to column (index - first) of the strings.
template <class Strings>
void BindShownColumns(Strings& strings, const std::vector<GridColumn>& columns, GridColumnSource source,
                      TextGrid& grid, int first = 0)
{
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].Source == source)
            strings.BindGridColumn(columns[c].Index - first, grid, static_cast<int>(c));
}

bool ShowsSource(const std::vector<GridColumn>& columns, GridColumnSource source)
{
    return std::any_of(columns.begin(), columns.end(), [&](const GridColumn& c) { return c.Source == source; });
}

}  // namespace

void TSeriesResultForm::FillTypeLayout(int testTypeId)
{
    const SeriesGridLayout* layout = FindSeriesGridLayout(testTypeId, SeparateSpDir);
    TestResultStringsPtr probe;
    probe.TestTypeId = testTypeId;
    // A record whose calc kind has no column set (none today) could fill nothing: the default
    // layout keeps the tests' rows.
    if (layout == nullptr || probe.Current() == nullptr) {
        FillDefaultLayout();
        return;
    }
    switch (layout->Filling) {
    case GridFilling::Standard:
        FillStandardLayout(*layout);
        break;
    case GridFilling::Direct:
        FillDirectLayout(*layout);
        break;
    case GridFilling::WireBundles:
        FillWireBundles();
        break;
    }
}

void TSeriesResultForm::FillStandardLayout(const SeriesGridLayout& layout)
{
    const int type = WorkingParams.TestTypeId;
    const std::vector<GridColumn> columns = GridColumnsOf(layout);
    TestResultStringsPtr set;
    set.TestTypeId = type;
    TestResultStrings& grid = ResultStrings[0];
    grid.SetColumnCount(layout.ListCount);
    grid.ResetGridBindings(layout.ListCount);
    PointSlots(*set.Current(), layout.PointedSlots, grid, 3);
    sgResults.SetColCount(layout.ColumnCount);
    ClearGridCells();
    BindShownColumns(grid, columns, GridColumnSource::Slot, sgResults, 3);
    set.ClearLists();
    set.AddEmptyRow();
    FillResultStrings(WorkingList, set, false, Rounding, WindowUnits, ResultsGridWithUnits);

    CommonStrings.UnbindGridColumns();
    BindShownColumns(CommonStrings, columns, GridColumnSource::Common, sgResults);
    FillCommonColumns();

    FillGridSpecimenStrings(columns);
    for (PlasticTensionSpecimenParamsStrings& strings : PlasticTensionStrings)
        strings.ResetGridBindings(PlasticTensionSpecimenParamsStrings::kColumnCount);
    PlasticCompressionStrings.ResetGridBindings(PlasticCompressionSpecimenParamsStrings::kColumnCount);
    PlasticBendingStrings.ResetGridBindings(PlasticBendingSpecimenParamsStrings::kColumnCount);
    switch (layout.Plastics) {
    case GridPlasticsStep::None:
        break;
    case GridPlasticsStep::Tension:
        BindShownColumns(PlasticTensionStrings[0], columns, GridColumnSource::TensionSpecimen, sgResults);
        FillPlasticTensionSpecimenStrings();
        break;
    case GridPlasticsStep::Compression:
        BindShownColumns(PlasticCompressionStrings, columns, GridColumnSource::CompressionSpecimen, sgResults);
        FillPlasticCompressionSpecimenStrings();
        break;
    case GridPlasticsStep::Bending:
        BindShownColumns(PlasticBendingStrings, columns, GridColumnSource::BendingSpecimen, sgResults);
        FillPlasticBendingSpecimenStrings(PlasticBendingStrings);
        break;
    }
    if (layout.ReportSpecimenStatistics)
        WriteReportSpecimenStatistics(TestTypeToSpecimenParamsKind(type));

    AddStatisticsRows(set, false);
    grid.CopyToGrid(true);

    // The report pass: all eight rows into lists that no grid column shows.
    TestResultStrings& report = ResultStrings[1];
    report.SetColumnCount(layout.ListCount);
    report.ResetGridBindings(0);
    TestResultStringsPtr reportSet;
    reportSet.TestTypeId = type;
    PointSlots(*reportSet.Current(), ReportSlotsOf(layout), report, 3);
    AddStatisticsRows(reportSet, true);
    if (layout.SubsetCount > 0)
        AddSubsetStatistics(layout.SubsetCount, layout.ListCount, ReportSlotsOf(layout));
}

void TSeriesResultForm::FillDirectLayout(const SeriesGridLayout& layout)
{
    sgResults.SetColCount(layout.ColumnCount);
    ClearGridCells();
    const std::vector<GridColumn> columns = GridColumnsOf(layout);
    // The slots go straight into the grid columns, by the grid's append rule: through lists of
    // this refill alone, so that neither the grid strings nor the report strings change.
    const int slotCount = *std::max_element(layout.PointedSlots.begin(), layout.PointedSlots.end()) + 1;
    TestResultStrings direct;
    direct.SetColumnCount(slotCount);
    direct.ResetGridBindings(slotCount);
    TestResultStringsPtr set;
    set.TestTypeId = WorkingParams.TestTypeId;
    PointSlots(*set.Current(), layout.PointedSlots, direct, 0);
    BindShownColumns(direct, columns, GridColumnSource::Slot, sgResults);
    set.ClearLists();
    set.AddEmptyRow();
    FillResultStrings(WorkingList, set, false, Rounding, WindowUnits, ResultsGridWithUnits);
    if (ShowsSource(columns, GridColumnSource::Common)) {
        CommonStrings.UnbindGridColumns();
        BindShownColumns(CommonStrings, columns, GridColumnSource::Common, sgResults);
        FillCommonColumns();
    }
    AddStatisticsRows(set, false);
    direct.CopyToGrid(true);
    FillGridSpecimenStrings({});
}

void TSeriesResultForm::FillGridSpecimenStrings(const std::vector<GridColumn>& columns)
{
    SpecimenParamsStrings& strings = SpecimenStrings[0];
    strings.SetKind(TestTypeToSpecimenParamsKind(WorkingParams.TestTypeId), true, true);
    BindShownColumns(strings, columns, GridColumnSource::Specimen, sgResults);
    FillSpecimenColumns(strings);
}
