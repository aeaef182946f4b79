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
    // Every test type shows the default layout until the layouts of the test types are there.
    FillDefaultLayout();
    sgResultsFixedCols = FixFirstCol && sgResults.ColCount() > 1 ? 1 : 0;
    // The selection stays among the grid's columns and out of the fixed one.
    GridRect& s = sgResultsSelection;
    s.Right = std::clamp(s.Right, sgResultsFixedCols, sgResults.ColCount() - 1);
    s.Left = std::clamp(s.Left, sgResultsFixedCols, s.Right);
}

void TSeriesResultForm::ClearGridCells()
{
    for (int row = 0; row < sgResults.RowCount(); ++row)
        for (int col = 0; col < sgResults.ColCount(); ++col)
            sgResults.SetCell(col, row, std::string());
}

void TSeriesResultForm::FillDefaultLayout()
{
    sgResults.SetColCount(2);
    ClearGridCells();
    // The running number and the specimen number columns, each a blank under the title and in
    // the first row.
    for (int col = 0; col < 2; ++col) {
        sgResults.ClearColumn(col);
        sgResults.Append(col, std::string());
        sgResults.Append(col, std::string());
    }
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
