/*
 * Adapts a QPainter to the grid's cell canvas interface. Text sizes come from the painter's font
 * as it was when the canvas was made. Fills and text take colours mapped through the grid's
 * palette, and each text call is clipped to its cell.
 */
#pragma once
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "ui/seriesresult/Series_result_view.h"

inline QColor PaletteColor(const QPalette& palette, uint32_t color)
{
    // The system colours the grid names, by their index; any other value is 0x00BBGGRR.
    if ((color & 0xFF000000u) == 0xFF000000u) {
        // A value whose top byte is 0xFF picks a palette role by its low byte; an index not listed
        // falls back to the text colour.
        switch (color & 0xFFu) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::Text);
        case 0x0D: return palette.color(QPalette::Highlight);
        case 0x0E: return palette.color(QPalette::HighlightedText);
        case 0x1A: return palette.color(QPalette::Link);
        default: return palette.color(QPalette::Text);
        }
    }
    // Otherwise red is the low byte and blue the third: 0x00336699 gives red 0x99, green 0x66,
    // blue 0x33, and the top byte is ignored.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// QRect's right and bottom are its last pixel, so one is added: QRect(10, 20, 5, 3) becomes 10,
// 20, 15, 23.
inline PixelRect ToPixelRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

// A grid cell's canvas on a painter, in the grid's palette.
class PainterCellCanvas final : public ICellCanvas {
public:
    PainterCellCanvas(QPainter& painter, const QPalette& palette, const QColor& text)
        : painter_(painter), palette_(palette), metrics_(painter.font()), text_(text)
    {
    }

    int TextWidth(const std::string& text) const override
    {
        return metrics_.horizontalAdvance(QString::fromStdString(text));
    }
    int TextHeight(const std::string&) const override { return metrics_.height(); }
    void TextRect(const PixelRect& clip, int x, int y, const std::string& text) override
    {
        // Save and restore keep this cell's clip and pen off the painter for whatever is drawn
        // next.
        painter_.save();
        painter_.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
        painter_.setPen(text_);
        // drawText takes the baseline, so the ascent moves y from the cell's top edge down to it.
        painter_.drawText(x, y + metrics_.ascent(), QString::fromStdString(text));
        painter_.restore();
    }
    void FillRect(const PixelRect& rect, uint32_t color) override
    {
        painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), PaletteColor(palette_, color));
    }
    void SetFontColor(uint32_t color) override { text_ = PaletteColor(palette_, color); }

private:
    QPainter& painter_;
    const QPalette& palette_;
    QFontMetrics metrics_;
    QColor text_;
};
