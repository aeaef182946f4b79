#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <limits>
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
                }
}

// Runs whose pixels lie as far beyond the plot as an int reaches, as a point far outside the axes'
// range gives: joins from inside to far rows and columns and between far ends on either side,
// vertical runs across the whole plot and a lone far pixel. The same pixels as the painter's.
TEST(ChartCurvePainterTest, RunsAsFarAsAnIntReachesAreThePaintersLines)
{
    OffscreenApp();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const auto at = [](int column, int row) { return CurveRun{false, column, row, row, row, row}; };
    const std::vector<CurveRun> cases[] = {
        {at(50, 100), at(51, kMin), at(52, 120)},
        {at(50, 100), at(51, kMax), at(52, 120)},
        {at(50, kMin), at(51, kMax), at(52, kMin)},
        {at(50, kMax), at(50, kMin), at(51, 100)},
        {at(kMin, 100), at(kMax, 110), at(kMin, 120)},
        {at(kMax, kMin), at(50, 100), at(kMin, kMax)},
        {at(kMin + 1, 100), at(kMin, 101), {true}, at(kMax - 1, 102), at(kMax, 103)},
        {{false, 50, kMin, kMax, kMin, kMax}, at(51, 100), {false, 52, kMax, kMin, kMin, kMax}},
        {{false, 50, 100, kMin, kMin, 100}, {false, 51, kMax, 150, 150, kMax}},
        {at(60, kMin), {true}, at(61, kMax), {true}, at(kMin, kMin)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Drawn(cases[i], false), Drawn(cases[i], true)) << "case " << i;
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
