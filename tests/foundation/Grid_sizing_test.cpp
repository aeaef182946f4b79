#include <gtest/gtest.h>

#include <vector>

#include "foundation/Draw_text_rect.h"
#include "foundation/String_grid_ext.h"
#include "foundation/Text_grid.h"

namespace {

// Every character 7 pixels wide, every line `height` pixels high; records what is drawn.
class FixedCanvas final : public ITextCanvas {
public:
    explicit FixedCanvas(int height) : height_(height) {}
    int TextWidth(const std::string& text) const override { return 7 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) const override { return height_; }
    void TextRect(const PixelRect& clip, int x, int y, const std::string& text) override
    {
        drawn.push_back({clip.Left, clip.Top, clip.Right, clip.Bottom, x, y, static_cast<int>(text.size())});
    }

    std::vector<std::vector<int>> drawn;

private:
    int height_;
};

}  // namespace

TEST(StringGridExt, ColumnWidthsFromText)
{
    // text -> widths of a five-column grid
    const struct {
        const char* text;
        std::vector<int> widths;
    } cases[] = {{"80;2000;10", {80, 1000, 30, 120, 120}},
                 {"80;;90", {80, 120, 120, 120, 120}},
                 {"", {120, 120, 120, 120, 120}},
                 {"50;x;60", {50, 120, 120, 120, 120}}};
    for (const auto& c : cases) {
        TextGrid grid(5, 2);
        StringGridExt(&grid).SetColWidthsText(c.text);
        std::vector<int> widths;
        for (int col = 0; col < 5; ++col)
            widths.push_back(grid.ColWidth(col));
        EXPECT_EQ(widths, c.widths) << c.text;
    }
    TextGrid none(0, 1);
    EXPECT_EQ(StringGridExt(&none).GetColWidthsText(), "");
    EXPECT_EQ(StringGridExt(nullptr).GetColWidthsText(), "");
}

TEST(StringGridExt, TitleRowHeightAndFittedWidths)
{
    FixedCanvas font(16);
    TextGrid grid(2, 3);
    StringGridExt ext(&grid, &font);
    const StringList titles{"Сила", "Предел\r\nпрочности"};
    EXPECT_EQ(ext.GetTitleRowHeight(0, &titles), 48);
    EXPECT_EQ(ext.GetTitleRowHeight(3, &titles), 0);
    const StringList none;
    EXPECT_EQ(ext.GetTitleRowHeight(0, &none), 0);
    ext.FitRowHeightToTitles(0, &titles);
    EXPECT_EQ(grid.RowHeight(0), 48);
    grid.DefaultRowHeight = 60;
    ext.FitRowHeightToTitles(0, &titles);
    EXPECT_EQ(grid.RowHeight(0), 60);

    grid.SetCell(0, 1, "12345");
    grid.SetCell(1, 2, "1");
    EXPECT_EQ(ext.GetColTextWidth(0), 35);
    EXPECT_EQ(ext.GetColTextWidth(1, &titles), 7 * 18);  // "прочности": 18 bytes, the fake counts bytes
    ext.AutoSizeColumns(&titles);
    EXPECT_EQ(grid.ColWidth(0), 20 + 7 * 8);  // "Сила" is 8 bytes
    EXPECT_EQ(ext.GetColTextWidth(2), 0);
}

TEST(DrawTextRect, CentredLinesInsideTheMargins)
{
    FixedCanvas font(13);
    DrawTextRect text;
    text.SetText("ab\nabcdefghijklmnop");
    // cell 4 pixels wide: the margins leave no room
    text.Draw(&font, {0, 0, 4, 100});
    EXPECT_TRUE(font.drawn.empty());
    // inner 96 x 35: free height 35 - 26 = 9, the first line 4 pixels down
    text.Draw(&font, {0, 0, 100, 39});
    ASSERT_EQ(font.drawn.size(), 2u);
    EXPECT_EQ(font.drawn[0], (std::vector<int>{2, 6, 98, 37, 2 + (96 - 14) / 2, 6, 2}));
    // the wide line (112 pixels) starts at the left edge, one line lower
    EXPECT_EQ(font.drawn[1], (std::vector<int>{2, 19, 98, 37, 2, 19, 16}));
    EXPECT_EQ(text.LineHeight, 13);
}

TEST(DrawTextRect, HalvesRoundDownAndLinesBelowTheBottomAreLeftOut)
{
    // cell -> x and y of each drawn line of "a" over "bc" (7 and 14 pixels wide, 13 high)
    const struct {
        PixelRect cell;
        int spacing;
        std::vector<std::vector<int>> xy;
    } cases[] = {
        {{0, 0, 20, 33}, 0, {{2 + 4, 2 + 1}, {2 + 1, 2 + 1 + 13}}},  // inner 16 x 29: free 3, 9 left of "a"
        {{0, 0, 20, 30}, 3, {{6, 2}, {3, 18}}},                     // inner 26 high, 29 needed: from the top
        {{0, 0, 20, 17}, 0, {{6, 2}}},                              // the second line starts at the bottom
    };
    for (const auto& c : cases) {
        FixedCanvas font(13);
        DrawTextRect text;
        text.LineSpacing = c.spacing;
        text.SetText("a\nbc");
        text.Draw(&font, c.cell);
        std::vector<std::vector<int>> xy;
        for (const std::vector<int>& line : font.drawn)
            xy.push_back({line[4], line[5]});
        EXPECT_EQ(xy, c.xy) << c.cell.Bottom;
    }
}
