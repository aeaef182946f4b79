#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "Line_by_line.h"
#include "Offscreen_app.h"
#include "qt/Chart_curve_painter.h"
#include "qt/Painter_pixels.h"

namespace {

using CurveRun = ChartSeriesSummary::Run;

const QRect kPlot(QPoint(20, 30), QPoint(79, 229));

QImage Drawn(const std::vector<CurveRun>& runs, bool lineByLine)
{
    QImage image(100, 260, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const PainterPixels pixels(painter);
    painter.setClipRect(kPlot);
    if (lineByLine) {
        painter.setPen(QPen(QColor(0x11, 0x22, 0x33), 1));
        DrawLineByLine(painter, runs);
    } else {
        ChartCurvePainter(painter, pixels, kPlot).Draw(0x332211, runs);
    }
    return image;
}

}  // namespace

// Joins to the neighbouring column on either side, to the same column, up and down by up to 250
// rows, inside the plot and across its edges, and vertical runs cut by the plot: written into the
// image they light exactly the pixels the painter lights for the same lines.
TEST(ChartCurvePainterTest, LinesWrittenIntoTheImageAreThePaintersLines)
{
    OffscreenApp();
    int cases = 0;
    for (int column : {21, 50, 79, 20, 80})
        for (int dx : {-1, 0, 1})
            for (int y0 : {30, 100, 229, 10, 240})
                for (int dy = -250; dy <= 250; ++dy) {
                    const int y1 = y0 + dy;
                    const std::vector<CurveRun> runs = {
                        {false, column, y0, y0, y0, y0},
                        {false, column + dx, y1, y1 + 3, std::min(y1, y1 + 3) - 2 * (dy & 3), y1 + 3 + (dy & 7)},
                        {true},
                        {false, column - dx, y1, y1, y1, y1},
                    };
                    ASSERT_EQ(Drawn(runs, false), Drawn(runs, true))
                        << "column " << column << ", dx " << dx << ", from row " << y0 << ", dy " << dy;
                    ++cases;
                }
    EXPECT_EQ(cases, 5 * 3 * 5 * 501);
}

// A painter already clipped, scaled or on a printer leaves every line to the painter; on a plain
// image the pixels are written.
TEST(ChartCurvePainterTest, OnlyAPlainRasterImageIsWrittenInto)
{
    OffscreenApp();
    QImage image(50, 50, QImage::Format_RGB32);
    QImage mono(50, 50, QImage::Format_Mono);
    QPainter plain(&image);
    EXPECT_TRUE(PainterPixels(plain).Writable());
    plain.setClipRect(0, 0, 10, 10);
    EXPECT_FALSE(PainterPixels(plain).Writable());
    plain.setClipping(false);
    plain.scale(2, 2);
    EXPECT_FALSE(PainterPixels(plain).Writable());
    plain.resetTransform();
    plain.translate(3, 4);
    EXPECT_TRUE(PainterPixels(plain).Writable());
    plain.translate(0.5, 0);
    EXPECT_FALSE(PainterPixels(plain).Writable());
    plain.resetTransform();
    plain.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(PainterPixels(plain).Writable());
    QPainter bits(&mono);
    EXPECT_FALSE(PainterPixels(bits).Writable());
}
