/*
 * Checks how TextGridModel exposes a TextGrid to Qt: the first FixedRows rows become horizontal
 * header titles and the remaining rows become data rows. Titles are shown with CRLF folded to a
 * line feed and are read through AccessibleTextRole as one line. A callback passed to
 * SetColumnTitles later replaces the title row's text.
 */
#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "foundation/Text_grid.h"
#include "qt/Text_grid_model.h"

namespace {

QString Header(const TextGridModel& model, int col, int role)
{
    return model.headerData(col, Qt::Horizontal, role).toString();
}

TEST(TextGridModelTest, TitlesComeFromTheTitleRowOrFromTheirOwnSourceAndReadAsOneLine)
{
    // SetCell takes the column first, so (0, 1) lands in data row 0, column 0. Three rows with one
    // fixed row leave two data rows.
    TextGrid grid(3, 3);
    grid.FixedRows = 1;
    grid.SetCell(0, 0, "Параметр");
    grid.SetCell(1, 0, "Значение,\r\n Н");
    grid.SetCell(2, 0, " ");  // a title left empty holds the grid's blank
    grid.SetCell(0, 1, "a");
    TextGridModel model(grid);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), "a");
    const struct {
        int col;
        const char* shown;
        const char* read;
    } fromCells[] = {{0, "Параметр", "Параметр"}, {1, "Значение,\n Н", "Значение, Н"}, {2, " ", ""}};
    for (const auto& c : fromCells) {
        EXPECT_EQ(Header(model, c.col, Qt::DisplayRole), QString::fromUtf8(c.shown)) << c.col;
        EXPECT_EQ(Header(model, c.col, Qt::AccessibleTextRole), QString::fromUtf8(c.read)) << c.col;
    }

    // Titles painted apart from the cells replace the title row's blanks.
    model.SetColumnTitles([](int col) {
        // The callback is asked for each column, and its empty string for column 2 gives an empty
        // title. Here a line break with no blank after it reads as one space.
        const char* const titles[] = {"№ испытания", "Максимальное\r\nусилие Pmax, Н"};
        return col < 2 ? std::string(titles[col]) : std::string();
    });
    EXPECT_EQ(Header(model, 0, Qt::AccessibleTextRole), "№ испытания");
    EXPECT_EQ(Header(model, 1, Qt::DisplayRole), "Максимальное\nусилие Pmax, Н");
    EXPECT_EQ(Header(model, 1, Qt::AccessibleTextRole), "Максимальное усилие Pmax, Н");
    EXPECT_EQ(Header(model, 2, Qt::AccessibleTextRole), "");
    // Nothing beside the columns, no row titles, no other roles.
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(-1, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
}

}  // namespace
