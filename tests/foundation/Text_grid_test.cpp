/*
 * Exercises TextGrid, a table of strings addressed as (column, row), and StringGridExt, which
 * writes its column widths to and reads them from semicolon-separated text. Append scans a column
 * from row zero and fills the first empty cell, returning false and changing nothing when the
 * column is full. An empty text is stored as one blank, so it still takes a cell. Reads outside
 * the grid give an empty string and writes there are ignored.
 */
#include "foundation/Text_grid.h"

#include <gtest/gtest.h>

#include "foundation/String_grid_ext.h"

TEST(TextGrid, AppendFillsTheFirstEmptyCellFromRowZero)
{
    TextGrid grid(2, 3);
    grid.SetCell(0, 1, "middle");
    EXPECT_TRUE(grid.Append(0, "a"));
    EXPECT_TRUE(grid.Append(0, "b"));  // row 1 is taken: lands in row 2
    EXPECT_EQ(grid.Cell(0, 0), "a");
    EXPECT_EQ(grid.Cell(0, 1), "middle");
    EXPECT_EQ(grid.Cell(0, 2), "b");
    EXPECT_FALSE(grid.Append(0, "dropped"));
    EXPECT_EQ(grid.Cell(0, 2), "b");
    EXPECT_EQ(grid.Cell(1, 0), "");
}

TEST(TextGrid, AnEmptyTextIsStoredAsABlankSoTheNextTextGoesBelowIt)
{
    TextGrid grid(2, 3);
    TextGrid::Column caption = grid.ColumnAt(0);
    TextGrid::Column value = grid.ColumnAt(1);
    caption.Append("");
    value.Append("");
    caption.Append("F");
    value.Append("1");
    EXPECT_EQ(grid.Cell(0, 0), " ");
    EXPECT_EQ(grid.Cell(1, 0), " ");
    EXPECT_EQ(grid.Cell(0, 1), "F");
    EXPECT_EQ(grid.Cell(1, 1), "1");
}

TEST(TextGrid, CountsKeepTextsAndOutOfRangeIsHarmless)
{
    TextGrid grid(1, 2);
    grid.Append(0, "x");
    grid.SetRowCount(4);
    grid.SetColCount(2);
    EXPECT_EQ(grid.Cell(0, 0), "x");
    // Row 3 exists only because SetRowCount(4) added it, and a new cell reads empty.
    EXPECT_EQ(grid.Cell(1, 3), "");
    grid.SetCell(5, 5, "no");
    EXPECT_EQ(grid.Cell(5, 5), "");
    EXPECT_FALSE(grid.Append(7, "no"));
    // ClearColumn empties every cell of column 0, including text put there by Append.
    grid.ClearColumn(0);
    EXPECT_EQ(grid.Cell(0, 0), "");
}

TEST(StringGridExt, ColumnWidthTexts)
{
    struct Case {
        const char* text;
        int cols;
        const char* widths;
    };
    const Case cases[] = {
        {"64;120;80", 3, "64;120;80"},
        {"", 2, "120;120"},
        {"10;2000", 2, "30;1000"},      // kept within 30..1000
        {"50;x;70", 3, "50;120;120"},   // stops at the first bad piece
        {"50;;70", 3, "50;120;120"},    // an empty piece stops too
        {"40;50;60;70", 2, "40;50"},    // values beyond the columns are ignored
    };
    for (const Case& c : cases) {
        // Each case builds a grid with as many columns as the case lists, so extra values in the
        // text have no column to land in.
        TextGrid grid(c.cols, 2);
        StringGridExt ext(&grid);
        ext.SetColWidthsText(c.text);
        EXPECT_EQ(ext.GetColWidthsText(), c.widths) << c.text;
    }
    // With no grid, setting widths does nothing and the width text is empty.
    StringGridExt none(nullptr);
    none.SetColWidthsText("10");
    EXPECT_EQ(none.GetColWidthsText(), "");
}
