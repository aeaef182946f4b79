/*
 * Carries out the grid chores against a TextGrid and an optional measurer. Widths travel through
 * IntValList as ';'-separated text. Heights and widths are measured line by line on the titles,
 * which are split into lines by StringList::SetText. Each sizing call first checks for the grid,
 * and for the measurer where it measures, so a missing one gives 0 or does nothing.
 */
#include "foundation/String_grid_ext.h"

#include <algorithm>

#include "foundation/Int_val_list.h"
#include "foundation/String_list.h"
#include "foundation/Text_measurer.h"
#include "foundation/Text_grid.h"

void StringGridExt::SetColWidthsText(const std::string& text)
{
    SetColWidthsTextEx(text, 120, 30, 1000);
}

void StringGridExt::SetColWidthsTextEx(const std::string& text, int def, int minimum, int maximum)
{
    if (grid_ == nullptr)
        return;
    IntValList widths;
    widths.Parse(text, ';');
    // Each column gets its parsed width, or def when none was read for it, and is then clamped:
    // with the defaults a stored 10 becomes 30 and 2000 becomes 1000.
    for (int col = 0; col < grid_->ColCount(); ++col)
        grid_->SetColWidth(col, std::min(std::max(widths.Get(col, def), minimum), maximum));
}

std::string StringGridExt::GetColWidthsText() const
{
    if (grid_ == nullptr)
        return "";
    IntValList widths;
    for (int col = 0; col < grid_->ColCount(); ++col)
        widths.Add(grid_->ColWidth(col));
    return widths.ToText(';');
}

namespace {

StringList TextLines(const std::string& text)
{
    StringList lines;
    lines.SetText(text);
    return lines;
}

}  // namespace

int StringGridExt::GetTitleRowHeight(int row, const StringList* titles) const
{
    if (grid_ == nullptr || measurer_ == nullptr || titles == nullptr || titles->Count() == 0 || row < 0 ||
        row >= grid_->RowCount())
        return 0;
    const int lineA = measurer_->TextHeight("A");
    int tallest = 0;
    for (const std::string& title : *titles) {
        // Each title starts at one line height, so a one-line title of ordinary text measures
        // twice that height; an empty line still counts as a full line.
        int height = lineA;
        for (const std::string& line : TextLines(title))
            height += std::max(measurer_->TextHeight(line), lineA);
        tallest = std::max(tallest, height);
    }
    return tallest;
}

void StringGridExt::FitRowHeightToTitles(int row, const StringList* titles)
{
    if (grid_ == nullptr || titles == nullptr)
        return;
    // No measurer or an empty title list makes the measure 0, so the row falls back to the grid's
    // default row height.
    grid_->SetRowHeight(row, std::max(GetTitleRowHeight(row, titles), grid_->DefaultRowHeight));
}

int StringGridExt::GetColTextWidth(int col, const StringList* titles) const
{
    if (grid_ == nullptr || measurer_ == nullptr || col < 0 || col >= grid_->ColCount() || grid_->RowCount() == 0)
        return 0;
    int widest = 0;
    for (int row = 0; row < grid_->RowCount(); ++row)
        widest = std::max(widest, measurer_->TextWidth(grid_->Cell(col, row)));
    if (titles != nullptr && col < titles->Count())
        for (const std::string& line : TextLines((*titles)[col]))
            widest = std::max(widest, measurer_->TextWidth(line));
    return widest;
}

void StringGridExt::AutoSizeColumn(int col, const StringList* titles)
{
    if (grid_ != nullptr)
        grid_->SetColWidth(col, GetColTextWidth(col, titles) + 20);
}

void StringGridExt::AutoSizeColumns(const StringList* titles)
{
    if (grid_ == nullptr)
        return;
    for (int col = 0; col < grid_->ColCount(); ++col)
        AutoSizeColumn(col, titles);
}
