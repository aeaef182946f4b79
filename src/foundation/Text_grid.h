#pragma once
#include <string>
#include <vector>

// The texts of a table window (result grids, series grids) as reports read them back. Cells are
// addressed column first, as the class library's grids did. A column is filled by appending: a
// text goes to the first empty cell counted from row 0, an empty text is stored as a single blank
// so that its cell counts as filled, and a text beyond the last row is dropped.
class TextGrid {
public:
    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 24;

    TextGrid(int colCount = 5, int rowCount = 5);

    int ColCount() const { return static_cast<int>(cells_.size()); }
    int RowCount() const { return rowCount_; }
    // Cells that a count change keeps hold their texts; new cells are empty.
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedRows = 0;
    int DefaultColWidth = kDefaultColWidth;
    int DefaultRowHeight = kDefaultRowHeight;

    // "" outside the grid.
    const std::string& Cell(int col, int row) const;
    // Does nothing outside the grid.
    void SetCell(int col, int row, const std::string& text);
    // Empties every cell of the column.
    void ClearColumn(int col);
    // The append rule; false when the text was dropped (no empty cell left, or no such column).
    bool Append(int col, const std::string& text);

    // Pixel widths; a new column takes DefaultColWidth.
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    // Pixel heights; a new row takes DefaultRowHeight.
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);

    // One column as the fillers see it: they only append.
    class Column {
    public:
        Column(TextGrid& grid, int col) : grid_(grid), col_(col) {}
        bool Append(const std::string& text) { return grid_.Append(col_, text); }
        int Index() const { return col_; }

    private:
        TextGrid& grid_;
        int col_;
    };
    Column ColumnAt(int col) { return Column(*this, col); }

private:
    std::vector<std::vector<std::string>> cells_;
    std::vector<int> widths_;
    std::vector<int> heights_;
    int rowCount_ = 0;
};
