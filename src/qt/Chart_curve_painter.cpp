#include "qt/Chart_curve_painter.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

QColor ModelColor(uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace

ChartCurvePainter::ChartCurvePainter(QPainter& painter, const PainterPixels& pixels, const QRect& plot)
    : painter_(painter), pixels_(pixels)
{
    pixels_.Limit(plot);
}

void ChartCurvePainter::Draw(uint32_t color, const std::vector<ChartSeriesSummary::Run>& runs)
{
    lines_.clear();
    points_.clear();
    pixels_.SetColor(ModelColor(color).rgb());
    const ChartSeriesSummary::Run* previous = nullptr;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const ChartSeriesSummary::Run& run = runs[i];
        if (run.Break) {
            previous = nullptr;
            continue;
        }
        if (previous)
            Join(previous->Column, previous->Last, run.Column, run.First);
        const ChartSeriesSummary::Run* next = i + 1 < runs.size() && !runs[i + 1].Break ? &runs[i + 1] : nullptr;
        if (run.Low != run.High) {
            Vertical(run.Column, run.Low, run.High);
        } else if (!(previous && Written(previous->Column, previous->Last, run.Column, run.First)) &&
                   !(next && Written(run.Column, run.Last, next->Column, next->First))) {
            // A run of one pixel needs no line of its own where a join written into the image ends
            // on it; one the painter draws may end on a neighbour once the painter has cut it.
            if (pixels_.Writable() && pixels_.Inside(run.Column, run.Low))
                pixels_.Column(run.Column, run.Low, run.Low);
            else
                points_.emplace_back(run.Column, run.Low);
        }
        previous = &run;
    }
    if (lines_.empty() && points_.empty())
        return;
    painter_.setPen(QPen(ModelColor(color), 1));
    if (!lines_.empty())
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    if (!points_.empty())
        painter_.drawPoints(points_.data(), static_cast<int>(points_.size()));
}

bool ChartCurvePainter::Written(int x1, int y1, int x2, int y2) const
{
    // The painter steps along a steeper line in fixed point: from about 190 rows to the column its
    // steps may never reach the right column. The ends are checked inside first: ends far beyond
    // the image may lie further apart than an int holds.
    return pixels_.Writable() && pixels_.Inside(x1, y1) && pixels_.Inside(x2, y2) &&
           (x1 == x2 || (std::abs(x2 - x1) == 1 && std::abs(y2 - y1) <= MaxWrittenRise));
}

// A one-pixel line between neighbouring columns lights, in the left column, the rows from its end
// there toward the right end's row, that row left out, and in the right column only its end.
// Only a join with both ends inside is written: the painter cuts a line at its clip by arithmetic
// of its own.
void ChartCurvePainter::Join(int x1, int y1, int x2, int y2)
{
    if (!Written(x1, y1, x2, y2)) {
        lines_.emplace_back(x1, y1, x2, y2);
        return;
    }
    if (x1 == x2) {
        pixels_.Column(x1, std::min(y1, y2), std::max(y1, y2));
        return;
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (y1 < y2)
        pixels_.Column(x1, y1, y2 - 1);
    else if (y1 > y2)
        pixels_.Column(x1, y2 + 1, y1);
    else
        pixels_.Column(x1, y1, y1);
    pixels_.Column(x2, y2, y2);
}

// A vertical line is cut at the clip exactly as the painter cuts it.
void ChartCurvePainter::Vertical(int x, int y1, int y2)
{
    if (pixels_.Writable())
        pixels_.Column(x, y1, y2);
    else
        lines_.emplace_back(x, y1, x, y2);
}
