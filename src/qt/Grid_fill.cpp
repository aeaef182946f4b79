/*
 * Two helpers for tables. FillHeaderedGrid copies a TextGrid into a QTableWidget, sizes each
 * column by its widest text and selects a row. FitColumnsToTitles sets a view's header to size
 * columns by their contents.
 */
#include "qt/Grid_fill.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

#include "foundation/Text_grid.h"

void FillHeaderedGrid(QTableWidget& table, const TextGrid& grid, int selectedRow)
{
    const QFontMetrics metrics(table.font());
    // Counts follow the grid, so rows and columns left from an earlier fill are dropped.
    table.setColumnCount(grid.ColCount());
    table.setRowCount(grid.RowCount());
    for (int col = 0; col < grid.ColCount(); ++col) {
        int width = 0;
        for (int row = 0; row < grid.RowCount(); ++row) {
            const QString text = QString::fromStdString(grid.Cell(col, row));
            auto* item = new QTableWidgetItem(text);
            if (row == 0) {
                // The header is enabled but not selectable, on a button-coloured background.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(table.palette().button());
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            table.setItem(row, col, item);
            // Measured in the table's own font. A widest text of 84 pixels gives a column of 104.
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        table.setColumnWidth(col, width + 20);
    }
    // Both calls emit selection and current-cell signals. Callers that react to those guard
    // against it, as ShowGrid does with refreshing_.
    table.selectRow(selectedRow);
    table.setCurrentCell(selectedRow, 0);
}

void FitColumnsToTitles(QTableView& table)
{
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes any width left over.
    table.horizontalHeader()->setStretchLastSection(true);
}
