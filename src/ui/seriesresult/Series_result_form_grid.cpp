#include "ui/seriesresult/Series_result_form.h"
#include "foundation/Series_column_titles.h"

#include <algorithm>

// The results grid: its frame, the layout, the column titles and the drawing of its cells.

void TSeriesResultForm::FillResultsGrid()
{
    // The grouped layout sets its own row count.
    if (!HasGroupedRows()) {
        const int n = WorkingList.GetCount();
        sgResults.SetRowCount(n < 1 ? 2 : n + StatConfig.Count() + 1);
    }
    SpecimenStrings[1].SetKind(-1, true, true);
    // The report and subset strings belong to this refill only: a layout that does not write
    // them must not leave those of an earlier series for the report.
    for (std::size_t i = 1; i < ResultStrings.size(); ++i)
        ResultStrings[i].ClearColumns();
    FillTypeLayout(WorkingParams.TestTypeId);
    sgResultsFixedCols = FixFirstCol && sgResults.ColCount() > 1 ? 1 : 0;
    // The selection stays among the grid's columns and out of the fixed one.
    GridRect& s = sgResultsSelection;
    s.Right = std::clamp(s.Right, sgResultsFixedCols, sgResults.ColCount() - 1);
    s.Left = std::clamp(s.Left, sgResultsFixedCols, s.Right);
}

void TSeriesResultForm::FillTypeLayout(int testTypeId)
{
    if (testTypeId == 92)
        return FillWireBundles();
    FillDefaultLayout();
}

void TSeriesResultForm::ClearGridCells()
{
    for (int row = 0; row < sgResults.RowCount(); ++row)
        for (int col = 0; col < sgResults.ColCount(); ++col)
            sgResults.SetCell(col, row, std::string());
}

void TSeriesResultForm::FillDefaultLayout()
{
    // The running and specimen numbers, with the statistics captions under the tests, so that
    // every test has its row whatever its type.
    sgResults.SetColCount(2);
    ClearGridCells();
    CommonStrings.UnbindGridColumns();
    CommonStrings.BindGridColumn(2, sgResults, 0);
    CommonStrings.BindGridColumn(3, sgResults, 1);
    FillCommonColumns();
}

void TSeriesResultForm::FillCommonColumns()
{
    CommonStrings.ClearColumns();
    CommonStrings.AddEmptyRow(true, false);
    CommonStrings.FillRows(false, WorkingList, Rounding, WindowUnits, ResultsGridWithUnits);
    if (WorkingList.GetCount() > 0)
        CommonStrings.AddStatisticsCaptions(StatConfig);
    CommonStrings.CopyToGrid(true);
}

void TSeriesResultForm::FillSpecimenColumns(SpecimenParamsStrings& strings)
{
    strings.ClearColumns();
    strings.AddEmptyRow(true, false);
    strings.Fill(false, WorkingList, WindowUnits, ResultsGridWithUnits);
    WriteSpecimenStatisticsRows(SpecimenStatistics, strings, false, ResultsGridWithUnits);
    strings.CopyToGrid(true);
}

namespace {

// One pass of a plastics size step: the row under the title, the tests, the bound grid columns.
template <class Strings, class Fill>
void FillSizeStrings(Strings& strings, Fill fill)
{
    strings.ClearColumns();
    strings.AddEmptyRow(true, false);
    fill(strings);
    strings.CopyToGrid(true);
}

}  // namespace

void TSeriesResultForm::FillPlasticTensionSpecimenStrings()
{
    for (std::size_t i = 0; i < PlasticTensionStrings.size(); ++i)
        FillSizeStrings(PlasticTensionStrings[i], [&](PlasticTensionSpecimenParamsStrings& s) {
            s.Fill(false, &WorkingList, &WindowUnits, ResultsGridWithUnits, i == 0);
        });
}

void TSeriesResultForm::FillPlasticCompressionSpecimenStrings()
{
    FillSizeStrings(PlasticCompressionStrings, [&](PlasticCompressionSpecimenParamsStrings& s) {
        s.Fill(false, &WorkingList, &WindowUnits, ResultsGridWithUnits, true);
    });
}

void TSeriesResultForm::FillPlasticBendingSpecimenStrings(PlasticBendingSpecimenParamsStrings& strings)
{
    FillSizeStrings(strings, [&](PlasticBendingSpecimenParamsStrings& s) {
        s.Fill(false, &WorkingList, ResultsGridWithUnits);
    });
}

bool TSeriesResultForm::BuildColumnTitles(bool rebuild)
{
    if (!rebuild && ColumnTitles != nullptr)
        return true;
    try {
        if (ColumnTitles == nullptr)
            ColumnTitles = std::make_unique<StringList>();
        ColumnTitles->Clear();
        AppendTypeColumnTitles(*ColumnTitles, WorkingParams.TestTypeId, SeparateSpDir, WindowUnits);
        return true;
    } catch (...) {
        ColumnTitles.reset();
        return false;
    }
}

TSeriesResultForm::CellColors TSeriesResultForm::CellColorsAt(int col, int row) const
{
    const int record = RowToRecordIndex(row);
    const TestResult_2* test = WorkingList.IsValidIndex(record) ? WorkingList.Get(record) : nullptr;
    const bool excluded = test != nullptr && test->Excluded;
    const GridRect& s = sgResultsSelection;
    const bool rowSelected = row >= s.Top && row <= s.Bottom;
    const bool cellSelected = rowSelected && col >= s.Left && col <= s.Right;
    if (cellSelected)
        return {clHotLight, excluded ? clGrey : clHighlightText};
    if (rowSelected)
        return {clHighlight, excluded ? clGrey : clHighlightText};
    if (excluded)
        return {clGrey, clWindow};
    return {clWindow, clWindowText};
}

void TSeriesResultForm::sgResultsDrawCell(ICellCanvas& canvas, int col, int row, const PixelRect& rect)
{
    if (row < sgResults.FixedRows) {
        if (BuildColumnTitles(false) && col < ColumnTitles->Count()) {
            CellText.SetText((*ColumnTitles)[col]);
            CellText.Draw(&canvas, rect);
        }
        return;
    }
    // A fixed column keeps the grid's own fixed look.
    if (col < sgResultsFixedCols)
        return;
    const CellColors colors = CellColorsAt(col, row);
    canvas.FillRect(rect, colors.Background);
    canvas.SetFontColor(colors.Text);
    canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, sgResults.Cell(col, row));
}
