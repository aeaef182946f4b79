#include "foundation/Test_result_strings.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "foundation/Text_grid.h"
#include "support/Failing_allocations.h"

namespace {

std::vector<std::string> GridColumn(const TextGrid& grid, int col)
{
    std::vector<std::string> cells;
    for (int row = 0; row < grid.RowCount(); ++row)
        cells.push_back(grid.Cell(col, row));
    return cells;
}

std::vector<std::string> Rows(const TestResultStrings& s, int col)
{
    const StringList* column = s.GetColumn(col);
    return column == nullptr ? std::vector<std::string>() : column->Items();
}

TEST(TestResultStrings, AFreshStoreHasNothing)
{
    const TestResultStrings s;
    EXPECT_EQ(s.ColumnCount(), 0);
    EXPECT_EQ(s.BindingCount(), 0);
    EXPECT_EQ(s.GetColumn(0), nullptr);
    EXPECT_EQ(s.GetCell(0, 0), "");
}

TEST(TestResultStrings, ColumnsOnlyGrowAndKeepTheirAddresses)
{
    TestResultStrings s;
    s.SetColumnCount(3);
    ASSERT_EQ(s.ColumnCount(), 3);
    StringList* first = s.GetColumn(0);
    s.AddText("a", true, false);
    s.SetColumnCount(1);  // keeps all three, emptied
    EXPECT_EQ(s.ColumnCount(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(s.GetColumn(c)->IsEmpty()) << c;
    s.SetColumnCount(5);  // adds two
    EXPECT_EQ(s.ColumnCount(), 5);
    EXPECT_EQ(s.GetColumn(0), first);  // a column lives as long as the store
    EXPECT_EQ(s.GetColumn(-1), nullptr);
    EXPECT_EQ(s.GetColumn(5), nullptr);
    s.SetColumnCount(-2);
    EXPECT_EQ(s.ColumnCount(), 5);
}

TEST(TestResultStrings, BindingsOnlyGrowAndAResetUnbindsThemAll)
{
    TextGrid grid(2, 3);
    TestResultStrings s;
    s.SetColumnCount(2);
    s.ResetGridBindings(2);
    s.BindGridColumn(0, grid, 0);
    s.BindGridColumn(1, grid, 1);
    s.BindGridColumn(2, grid, 1);  // no such binding: nothing
    s.BindGridColumn(-1, grid, 1);
    s.ResetGridBindings(1);        // keeps two, both unbound
    EXPECT_EQ(s.BindingCount(), 2);
    s.AddText("x", true, true);
    s.CopyToGrid(true);
    EXPECT_EQ(GridColumn(grid, 0), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(GridColumn(grid, 1), (std::vector<std::string>{"", "", ""}));
    s.ResetGridBindings(4);
    EXPECT_EQ(s.BindingCount(), 4);
}

// Three columns, two bindings: the pairs stop at the shorter sequence; an unbound column never
// reaches the grid, by copying or by appending.
TEST(TestResultStrings, OnlyBoundColumnsReachTheGridByItsAppendRule)
{
    TextGrid grid(4, 4);
    grid.SetCell(0, 1, "kept");
    TestResultStrings s;
    s.SetColumnCount(3);
    s.ResetGridBindings(2);
    s.BindGridColumn(0, grid, 0);
    s.BindGridColumn(1, grid, 3);
    s.AddEmptyRow(true, false);  // beside the title row: the columns only
    EXPECT_EQ(GridColumn(grid, 3), (std::vector<std::string>{"", "", "", ""}));
    s.GetColumn(0)->Add("a1");
    s.GetColumn(1)->Add("b1");
    s.GetColumn(2)->Add("c1");
    s.CopyToGrid(false);
    // The first empty cell from row 0; the empty title text stored as a blank.
    EXPECT_EQ(GridColumn(grid, 0), (std::vector<std::string>{" ", "kept", "a1", ""}));
    EXPECT_EQ(GridColumn(grid, 3), (std::vector<std::string>{" ", "b1", "", ""}));
    EXPECT_EQ(GridColumn(grid, 1), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(GridColumn(grid, 2), (std::vector<std::string>{"", "", "", ""}));

    s.AddText("t", false, true);  // the grid only: bound columns, each at its first empty cell
    EXPECT_EQ(GridColumn(grid, 0), (std::vector<std::string>{" ", "kept", "a1", "t"}));
    EXPECT_EQ(GridColumn(grid, 3), (std::vector<std::string>{" ", "b1", "t", ""}));
    EXPECT_EQ(Rows(s, 0), (std::vector<std::string>{"", "a1"}));
    s.AddText("full", false, true);  // column 0 has no empty cell left: dropped there
    EXPECT_EQ(grid.Cell(0, 3), "t");
    EXPECT_EQ(grid.Cell(3, 3), "full");

    s.CopyToGrid(true);
    EXPECT_EQ(GridColumn(grid, 0), (std::vector<std::string>{" ", "a1", "", ""}));
    EXPECT_EQ(GridColumn(grid, 3), (std::vector<std::string>{" ", "b1", "", ""}));
    // The columns keep their rows for the report.
    EXPECT_EQ(s.GetCell(2, 1), "c1");
    EXPECT_EQ(s.GetCell(0, 0), "");
}

TEST(TestResultStrings, ClearingEmptiesTheColumnsOrTheBoundGridColumns)
{
    TextGrid grid(2, 2);
    grid.SetCell(1, 0, "unbound");
    TestResultStrings s;
    s.SetColumnCount(2);
    s.ResetGridBindings(2);
    s.BindGridColumn(0, grid, 0);
    s.AddText("a", true, true);
    s.ClearGridColumns();
    EXPECT_EQ(grid.Cell(0, 0), "");
    EXPECT_EQ(grid.Cell(1, 0), "unbound");
    EXPECT_EQ(s.GetCell(0, 0), "a");
    s.ClearColumns();
    EXPECT_EQ(s.ColumnCount(), 2);
    EXPECT_TRUE(s.GetColumn(0)->IsEmpty());
}

TEST(TestResultStrings, EmptyRowsAndCells)
{
    TestResultStrings s;
    s.SetColumnCount(2);
    s.AddEmptyRows(true, false, 0);
    s.AddEmptyRows(true, false, -3);
    EXPECT_TRUE(s.GetColumn(0)->IsEmpty());
    s.AddEmptyRows(true, false, 2);
    EXPECT_EQ(Rows(s, 1), (std::vector<std::string>{"", ""}));
    s.GetColumn(1)->Add("v");
    struct Case {
        int col, row;
        const char* text;
    };
    const Case cases[] = {
        {1, 2, "v"}, {1, 3, ""}, {0, 2, ""}, {2, 0, ""}, {-1, 0, ""},
        {1, -1, ""},  // before the start: no text, rather than reading outside the column
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.GetCell(c.col, c.row), c.text) << c.col << "," << c.row;
}

// Out of memory while sizing: the failure reaches the caller and the store keeps its old size and
// rows, whichever allocation failed.
TEST(TestResultStrings, SizingIsAllOrNothingWhenMemoryRunsOut)
{
    int failures = 0;
    for (long allowed = 0;; ++allowed) {
        TextGrid grid(1, 2);
        TestResultStrings s;
        s.SetColumnCount(2);
        s.ResetGridBindings(2);
        s.BindGridColumn(0, grid, 0);
        s.AddText("row", true, false);
        bool failed = false;
        {
            FailingAllocations limit(allowed);
            try {
                s.SetColumnCount(6);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
        }
        if (!failed) {
            EXPECT_EQ(s.ColumnCount(), 6);
            EXPECT_EQ(s.GetCell(0, 0), "");
            break;
        }
        ++failures;
        EXPECT_EQ(s.ColumnCount(), 2) << allowed;
        EXPECT_EQ(s.GetCell(1, 0), "row") << allowed;

        failed = false;
        {
            FailingAllocations limit(0);
            try {
                s.ResetGridBindings(6);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
        }
        EXPECT_TRUE(failed);
        EXPECT_EQ(s.BindingCount(), 2);
        s.CopyToGrid(true);
        EXPECT_EQ(grid.Cell(0, 0), "row");  // still bound
    }
    EXPECT_GT(failures, 1);
}

}  // namespace
