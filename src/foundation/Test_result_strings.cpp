/*
 * Owns the text columns of a series table and mirrors them into grid columns through a parallel
 * list of bindings, where binding i belongs to column i. Both resizing methods only grow, and they
 * do their allocations before changing anything.
 */
#include "foundation/Test_result_strings.h"

#include <algorithm>

#include "foundation/Text_grid.h"

void TestResultStrings::SetColumnCount(int n)
{
    // count never falls below the present size. With three columns, n = 5 makes two new ones and n
    // = 2 makes none, and all three are emptied either way.
    const std::size_t count = static_cast<std::size_t>(std::max(n, ColumnCount()));
    // Everything that can fail happens before the first change.
    std::vector<std::unique_ptr<StringList>> added;
    added.reserve(count - columns_.size());
    for (std::size_t i = columns_.size(); i < count; ++i)
        added.push_back(std::make_unique<StringList>());
    // With the capacity reserved, moving the new pointers in cannot throw, so once ClearColumns
    // runs the rest completes.
    columns_.reserve(count);
    ClearColumns();
    for (auto& column : added)
        columns_.push_back(std::move(column));
}

void TestResultStrings::ResetGridBindings(int n)
{
    const std::size_t count = static_cast<std::size_t>(std::max(n, BindingCount()));
    bindings_.reserve(count);  // the one step that can fail
    // Existing entries are unbound in place before resize appends fresh unbound ones.
    for (GridBinding& binding : bindings_)
        binding = GridBinding();
    bindings_.resize(count);
}

void TestResultStrings::ClearColumns()
{
    for (auto& column : columns_)
        column->Clear();
}

void TestResultStrings::ClearGridColumns()
{
    for (const GridBinding& binding : bindings_)
        if (binding.Grid != nullptr)
            binding.Grid->ClearColumn(binding.Column);
}

StringList* TestResultStrings::GetColumn(int i)
{
    return i >= 0 && i < ColumnCount() ? columns_[static_cast<std::size_t>(i)].get() : nullptr;
}

const StringList* TestResultStrings::GetColumn(int i) const
{
    return i >= 0 && i < ColumnCount() ? columns_[static_cast<std::size_t>(i)].get() : nullptr;
}

void TestResultStrings::BindGridColumn(int i, TextGrid& grid, int gridCol)
{
    if (i >= 0 && i < BindingCount())
        bindings_[static_cast<std::size_t>(i)] = GridBinding{&grid, gridCol};
}

void TestResultStrings::AddText(const std::string& text, bool toColumns, bool toGrid)
{
    if (toColumns)
        for (auto& column : columns_)
            column->Add(text);
    // Grid appends do not depend on the columns existing, so toGrid alone writes to the bound
    // grids without storing a row.
    if (toGrid)
        for (const GridBinding& binding : bindings_)
            if (binding.Grid != nullptr)
                binding.Grid->Append(binding.Column, text);
}

void TestResultStrings::AddEmptyRows(bool toColumns, bool toGrid, int n)
{
    for (int i = 0; i < n; ++i)
        AddEmptyRow(toColumns, toGrid);
}

void TestResultStrings::CopyToGrid(bool clearFirst)
{
    if (clearFirst)
        ClearGridColumns();
    // Only pairs present on both sides are copied: columns beyond BindingCount, and bindings
    // beyond ColumnCount, are left out.
    const std::size_t paired = std::min(columns_.size(), bindings_.size());
    for (std::size_t i = 0; i < paired; ++i) {
        const GridBinding& binding = bindings_[i];
        if (binding.Grid == nullptr)
            continue;
        for (const std::string& text : *columns_[i])
            binding.Grid->Append(binding.Column, text);
    }
}

std::string TestResultStrings::GetCell(int col, int row) const
{
    const StringList* column = GetColumn(col);
    if (column == nullptr || row < 0 || row >= column->Count())
        return std::string();
    return (*column)[row];
}
