#pragma once
#include <QLine>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

#include "measure/Chart_series_summary.h"
#include "qt/Painter_pixels.h"

class QPainter;

// Draws curves given as runs of pixel columns on a painter clipped to the plot: each run is one
// vertical line from its lowest to its highest pixel, joined by a line to the runs before and after,
// in one-pixel lines of the curve's colour. Where the painter's pixels are writable, the vertical
// lines and the joins to a neighbouring column are written straight into them, the pixels the
// painter would light for those lines at a fraction of its cost; every other line goes through the
// painter, all of a curve's in one call.
class ChartCurvePainter {
public:
    // pixels: the painter's, before it was clipped to plot (logical pixels).
    ChartCurvePainter(QPainter& painter, const PainterPixels& pixels, const QRect& plot);

    // color: 0x00BBGGRR.
    void Draw(uint32_t color, const std::vector<ChartSeriesSummary::Run>& runs);

private:
    static constexpr int MaxWrittenRise = 128;

    // Whether a join is written into the image: one within a column, or to the neighbouring column
    // rising or falling by at most MaxWrittenRise rows, with both ends inside.
    bool Written(int x1, int y1, int x2, int y2) const;
    void Join(int x1, int y1, int x2, int y2);
    void Vertical(int x, int y1, int y2);

    QPainter& painter_;
    PainterPixels pixels_;
    std::vector<QLine> lines_;
    std::vector<QPoint> points_;
};
