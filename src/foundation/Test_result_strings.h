#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/String_list.h"

class TextGrid;

// What a series table cell shows for a test that has no such value.
inline constexpr const char* kNoValueText = "-";

// The texts of a group of columns of a series table: one owned list per column, one entry per
// table row (row 0 beside the grid's title row, so record r of the series is row r + 1). Each
// column may be bound to a column of a TextGrid and copied into it by the grid's own append rule;
// the texts stay for the report, which reads single cells back. Columns and bindings only grow: a
// column, once made, lives as long as the object, so a pointer from GetColumn stays valid.
class TestResultStrings {
public:
    TestResultStrings() = default;
    TestResultStrings(const TestResultStrings&) = delete;
    TestResultStrings& operator=(const TestResultStrings&) = delete;

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    int BindingCount() const { return static_cast<int>(bindings_.size()); }

    // Empties every column, then adds empty columns up to n; a smaller n removes none. Either
    // every new column is made or, when memory runs out (the exception goes on), none is and the
    // columns keep their rows.
    void SetColumnCount(int n);
    // Unbinds every column, then adds unbound entries up to n; a smaller n removes none. As
    // SetColumnCount, all or nothing.
    void ResetGridBindings(int n);
    // Empties every column (the columns stay).
    void ClearColumns();
    // Empties every bound grid column.
    void ClearGridColumns();
    // Null when i is out of range.
    StringList* GetColumn(int i);
    const StringList* GetColumn(int i) const;
    // Binds entry i to column gridCol of the grid; nothing when i is not an entry.
    void BindGridColumn(int i, TextGrid& grid, int gridCol);
    // The text as a new row of every column and/or appended to every bound grid column.
    void AddText(const std::string& text, bool toColumns, bool toGrid);
    void AddEmptyRow(bool toColumns, bool toGrid) { AddText(std::string(), toColumns, toGrid); }
    // n empty rows; nothing when n <= 0.
    void AddEmptyRows(bool toColumns, bool toGrid, int n);
    // Appends the rows of every column that has a binding to its grid column (the bound grid
    // columns emptied first when asked); the columns keep their rows.
    void CopyToGrid(bool clearFirst);
    // "" for a column or row that does not exist.
    std::string GetCell(int col, int row) const;

private:
    struct GridBinding {
        TextGrid* Grid = nullptr;
        int Column = 0;
    };

    std::vector<std::unique_ptr<StringList>> columns_;
    std::vector<GridBinding> bindings_;
};
