/*
 * Centres the block of lines vertically, and each line horizontally, inside the cell minus its
 * margins, clipping lines to that inner rectangle.
 */
#include "foundation/Draw_text_rect.h"

#include <algorithm>

void DrawTextRect::SetText(const std::string& text)
{
    Lines.SetText(text);
}

void DrawTextRect::Draw(ITextCanvas* canvas, const PixelRect& cell)
{
    if (canvas == nullptr || MarginLeft + MarginRight >= cell.Width() || MarginTop + MarginBottom >= cell.Height())
        return;
    if (Lines.Count() == 0) {
        // With no lines, TextRect is still called once for the cell with an empty text.
        canvas->TextRect(cell, cell.Left + MarginLeft, cell.Top + MarginTop, "");
        return;
    }
    if (LineHeight == 0)
        LineHeight = canvas->TextHeight("A");
    // Block height is each line's height, raised to at least LineHeight, plus LineSpacing between
    // lines; e.g. 3 lines of 14 with spacing 2 give 46.
    int total = (Lines.Count() - 1) * LineSpacing;
    for (const std::string& line : Lines)
        total += std::max(canvas->TextHeight(line), LineHeight);
    const PixelRect inner{cell.Left + MarginLeft, cell.Top + MarginTop, cell.Right - MarginRight,
                          cell.Bottom - MarginBottom};
    const int free = inner.Height() - total;
    // A block taller than the room starts at the top rather than above it.
    int y = free > 0 ? inner.Top + free / 2 : inner.Top;
    for (const std::string& line : Lines) {
        const int width = canvas->TextWidth(line);
        const int x = width < inner.Width() ? inner.Left + (inner.Width() - width) / 2 : inner.Left;
        if (y < inner.Bottom)
            canvas->TextRect({inner.Left, y, inner.Right, inner.Bottom}, x, y, line);
        y += std::max(canvas->TextHeight(line), LineHeight) + LineSpacing;
    }
}
