/*
 * Keeps the texts and pixel sizes of a column-first grid. cells_ holds one vector per column, each
 * sized to rowCount_, while widths_ runs parallel to the columns and heights_ to the rows. Every
 * accessor checks its indices: outside the grid, getters answer "" or 0 and setters do nothing.
 * Append fills a column from the top down.
 */
#include "foundation/Text_grid.h"

#include <algorithm>

namespace {
const std::string kEmpty;
}

// Rows are set first so that SetColCount builds each new column with rowCount_ cells at once.
TextGrid::TextGrid(int colCount, int rowCount)
{
    SetRowCount(rowCount);
    SetColCount(colCount);
}

void TextGrid::SetColCount(int count)
{
    const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
    // New columns get rowCount_ empty cells; shrinking drops the last columns along with their
    // texts and widths.
    cells_.resize(n, std::vector<std::string>(static_cast<std::size_t>(rowCount_)));
    widths_.resize(n, DefaultColWidth);
}

void TextGrid::SetRowCount(int count)
{
    rowCount_ = std::max(count, 0);
    heights_.resize(static_cast<std::size_t>(rowCount_), DefaultRowHeight);
    for (auto& column : cells_)
        column.resize(static_cast<std::size_t>(rowCount_));
}

const std::string& TextGrid::Cell(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_)
        return kEmpty;
    return cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

void TextGrid::SetCell(int col, int row, const std::string& text)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_)
        return;
    cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = text;
}

void TextGrid::ClearColumn(int col)
{
    if (col < 0 || col >= ColCount())
        return;
    for (auto& cell : cells_[static_cast<std::size_t>(col)])
        cell.clear();
}

bool TextGrid::Append(int col, const std::string& text)
{
    if (col < 0 || col >= ColCount())
        return false;
    for (auto& cell : cells_[static_cast<std::size_t>(col)]) {
        if (cell.empty()) {
            // For example, Append("") then Append("x") on an empty column leaves " " in row 0 and
            // "x" in row 1.
            cell = text.empty() ? std::string(" ") : text;
            return true;
        }
    }
    return false;
}

int TextGrid::ColWidth(int col) const
{
    if (col < 0 || col >= ColCount())
        return 0;
    return widths_[static_cast<std::size_t>(col)];
}

void TextGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    widths_[static_cast<std::size_t>(col)] = width;
}

int TextGrid::RowHeight(int row) const
{
    if (row < 0 || row >= rowCount_)
        return 0;
    return heights_[static_cast<std::size_t>(row)];
}

void TextGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= rowCount_)
        return;
    heights_[static_cast<std::size_t>(row)] = height;
}
