#pragma once
#include <string>

class ITextMeasurer;
class StringList;
class TextGrid;

// Grid chores the windows repeat: column widths to and from the ";"-separated text kept in
// the INI file, a title row tall enough for multi-line titles, widths fitted to the texts.
// Without a grid every operation does nothing and gives "" or 0; the sizes need a measurer.
class StringGridExt {
public:
    explicit StringGridExt(TextGrid* grid, const ITextMeasurer* measurer = nullptr)
        : grid_(grid), measurer_(measurer)
    {
    }

    // Default 120, kept within 30..1000.
    void SetColWidthsText(const std::string& text);
    // Reading stops at the first piece that is empty or not an integer; the columns after the
    // values read get the default.
    void SetColWidthsTextEx(const std::string& text, int def, int minimum, int maximum);
    // The widths of all columns in column order joined by ";".
    std::string GetColWidthsText() const;

    // The height of the tallest title: "A"'s height plus, per line, the larger of the line's and
    // "A"'s height. 0 without titles or for a row outside the grid.
    int GetTitleRowHeight(int row, const StringList* titles) const;
    // The row becomes at least that tall, never below the grid's default row height.
    void FitRowHeightToTitles(int row, const StringList* titles);
    // The widest text of the column's cells and, with titles, of every line of its title.
    int GetColTextWidth(int col, const StringList* titles = nullptr) const;
    // That width plus 20.
    void AutoSizeColumn(int col, const StringList* titles = nullptr);
    void AutoSizeColumns(const StringList* titles = nullptr);

private:
    TextGrid* grid_;
    const ITextMeasurer* measurer_;
};
