#pragma once
#include <string>

class TextGrid;

// Grid chores the windows repeat: column widths to and from the ";"-separated text kept in
// the INI file. Without a grid every operation does nothing and gives "".
class StringGridExt {
public:
    explicit StringGridExt(TextGrid* grid) : grid_(grid) {}

    // Default 120, kept within 30..1000.
    void SetColWidthsText(const std::string& text);
    // Reading stops at the first piece that is empty or not an integer; the columns after the
    // values read get the default.
    void SetColWidthsTextEx(const std::string& text, int def, int minimum, int maximum);
    // The widths of all columns in column order joined by ";".
    std::string GetColWidthsText() const;

private:
    TextGrid* grid_;
};
