/*
 * Lays out and draws a chart's legend. LayOutChartLegend cuts the box from one side of the free
 * area and shrinks that area by it, and DrawChartLegend then paints the entries into the box it
 * returned. Both place the entries through Places with the box's width, so with the same font
 * metrics the drawn entries land where the layout measured them. An empty box means no legend and
 * draws nothing.
 */
#include "qt/Chart_legend_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "measure/Chart.h"

namespace {

constexpr int kPad = 6;      // inside the box and between the box and the plot
constexpr int kSymbol = 10;  // side of the colour square
constexpr int kGap = 5;      // between a square and its title, and between entries in a row

QColor LegendColor(uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

int EntryWidth(const QFontMetrics& metrics, const ChartLegend::Entry& entry)
{
    return kSymbol + kGap + metrics.horizontalAdvance(QString::fromStdString(entry.Title));
}

bool Vertical(const ChartLegend& legend)
{
    return legend.Position == ChartLegend::Side::Left || legend.Position == ChartLegend::Side::Right;
}

// The entries' places inside a box of that width: one per line beside the plot, wrapped in lines
// above or below it.
std::vector<QPoint> Places(const ChartLegend& legend, const std::vector<ChartLegend::Entry>& entries,
                           const QFontMetrics& metrics, int width)
{
    std::vector<QPoint> places;
    int x = kPad;
    int y = kPad;
    for (const ChartLegend::Entry& entry : entries) {
        const int w = EntryWidth(metrics, entry);
        // x > kPad keeps a line's first entry on that line even when it is wider than the box, and
        // the clip cuts it when it is drawn. For example, with width 400 and entries 150 wide, the
        // first entry sits at 6 and the second at 166, ending at 316, within 394. The third would
        // start at 326 and end past 394, so it wraps to 6 on the next line.
        if (!Vertical(legend) && x > kPad && x + w > width - kPad) {
            x = kPad;
            y += metrics.height();
        }
        places.emplace_back(x, y);
        if (Vertical(legend))
            y += metrics.height();
        else
            x += w + 2 * kGap;
    }
    return places;
}

}  // namespace

QRect LayOutChartLegend(Chart& chart, const QFontMetrics& metrics, QRect& free)
{
    const ChartLegend& legend = chart.Legend;
    const std::vector<ChartLegend::Entry> entries = ChartLegend::Entries(chart);
    // When there is no legend, free is left untouched; this also happens when free is under 24
    // pixels in either direction.
    if (!legend.Visible || entries.empty() || free.width() < 4 * kPad || free.height() < 4 * kPad)
        return QRect();
    QRect box;
    if (Vertical(legend)) {
        int widest = 0;
        for (const ChartLegend::Entry& entry : entries)
            widest = std::max(widest, EntryWidth(metrics, entry));
        // A long title is cut rather than squeezing the plot away.
        const int width = std::min(widest + 2 * kPad, free.width() * 2 / 5);
        // The height leaves a pad below the box inside free; entries beyond that height are
        // clipped when drawn.
        const int height = std::min(static_cast<int>(entries.size()) * metrics.height() + 2 * kPad, free.height() - 2 * kPad);
        // For example, on the right side with free running from 0 to 599 and width 112: left = 599
        // - 6 - 112 + 1 = 482, so the box spans 482 to 593 and free ends at 481.
        const int left = legend.Position == ChartLegend::Side::Left ? free.left() + kPad : free.right() - kPad - width + 1;
        box = QRect(left, free.top() + kPad, width, height);
        if (legend.Position == ChartLegend::Side::Left)
            free.setLeft(box.right() + 1);
        else
            free.setRight(box.left() - 1);
    } else {
        const int width = free.width() - 2 * kPad;
        const std::vector<QPoint> places = Places(legend, entries, metrics, width);
        // The height reaches the bottom of the last line plus the lower pad, and is at most half
        // of free.
        const int height = std::min(places.back().y() + metrics.height() + kPad, free.height() / 2);
        const int top = legend.Position == ChartLegend::Side::Top ? free.top() + kPad : free.bottom() - kPad - height + 1;
        box = QRect(free.left() + kPad, top, width, height);
        if (legend.Position == ChartLegend::Side::Top)
            free.setTop(box.bottom() + 1);
        else
            free.setBottom(box.top() - 1);
    }
    return box;
}

void DrawChartLegend(Chart& chart, QPainter& painter, const QRect& box)
{
    if (box.isEmpty())
        return;
    const std::vector<ChartLegend::Entry> entries = ChartLegend::Entries(chart);
    const QFontMetrics metrics = painter.fontMetrics();
    const std::vector<QPoint> places = Places(chart.Legend, entries, metrics, box.width());
    painter.save();
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    // The frame's right and bottom edges lie one pixel inside the box, and the clip then keeps the
    // entries off the whole frame.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setClipRect(box.adjusted(1, 1, -1, -1));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QPoint at = box.topLeft() + places[i];
        const QRect square(at.x(), at.y() + (metrics.height() - kSymbol) / 2, kSymbol, kSymbol);
        painter.fillRect(square, LegendColor(entries[i].Color));
        painter.setPen(Qt::black);
        painter.drawRect(square);
        painter.drawText(at.x() + kSymbol + kGap, at.y() + metrics.ascent(), QString::fromStdString(entries[i].Title));
    }
    painter.restore();
}
