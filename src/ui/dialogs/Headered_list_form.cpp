/*
 * Grid handling shared by the header-plus-items list dialogs: StartGrid sizes the grid and clamps
 * Row, and ShowItemRow refreshes through the dialog's own FillGrid and ShowRow.
 */
#include "ui/dialogs/Headered_list_form.h"

void HeaderedListForm::StartGrid(TextGrid& grid, int count, const std::array<const char*, 4>& titles)
{
    // An empty list still gets one blank row under the header: 0 items give 2 rows.
    grid.SetRowCount(count + 1 < 2 ? 2 : count + 1);
    for (int col = 0; col < 4; ++col) {
        grid.ClearColumn(col);
        grid.SetCell(col, 0, titles[col]);
    }
    if (Row >= grid.RowCount())
        Row = grid.RowCount() - 1;
    if (Row < 1)
        Row = 1;
    btChangeEnabled = count > 0;
    btDeleteEnabled = count > 0;
}

void HeaderedListForm::ShowItemRow(int row)
{
    Row = row;
    FillGrid();
    ShowRow();
}
