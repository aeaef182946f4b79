#pragma once
#include <QRect>
#include <QRgb>

class QPainter;

// The pixels of the image a painter paints on, for lines drawn straight into it where the
// painter's one-pixel lines of an opaque colour would only set them: a raster image of 32-bit
// pixels (a window's, a picture's) painted at whole pixels, unscaled, opaque and without
// antialiasing. Elsewhere (a printer, a scaled preview) it is not writable and every line goes
// through the painter. Coordinates are the painter's; writes are cut to the image and to the area
// being painted. The lines written are the pixels QPainter lights for the same one-pixel lines:
// a solid horizontal or vertical line every pixel from end to end, a dotted one every third from
// its first end.
class PainterPixels {
public:
    explicit PainterPixels(QPainter& painter);

    bool Writable() const { return bits_ != nullptr; }
    // Writes go only inside clip as well (the plot, say).
    void Limit(const QRect& clip) { clip_ &= clip; }
    bool Inside(int x, int y) const { return clip_.contains(x, y); }
    void SetColor(QRgb color) { pixel_ = color | 0xFF000000u; }
    // Rows y1 .. y2 of column x, y1 <= y2; every third from y1 when dotted.
    void Column(int x, int y1, int y2, bool dotted = false);
    // Columns x1 .. x2 of row y, x1 <= x2; every third from x1 when dotted.
    void Row(int y, int x1, int x2, bool dotted = false);

private:
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    // From the painter's pixels to the image's.
    int dx_ = 0;
    int dy_ = 0;
    QRect clip_;
    QRgb pixel_ = 0xFF000000u;
};
