#include "qt/Painter_pixels.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The image a raster painter paints on when a one-pixel line of an opaque colour only sets its
// 32-bit pixels; null otherwise.
QImage* WritableImage(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    if (painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.testRenderHint(QPainter::Antialiasing))
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    if (image->devicePixelRatio() != 1 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    return image;
}

// The step and the first of the pixels from..to that a line starting at start sets. The start may
// lie as far beyond the image as a pixel can: the distance is taken in 64 bits.
int FirstSet(int start, int from, int step)
{
    if (from <= start)
        return start;
    const long long behind = (static_cast<long long>(from) - start) % step;
    return from + static_cast<int>((step - behind) % step);
}

}  // namespace

PainterPixels::PainterPixels(QPainter& painter)
{
    QImage* image = WritableImage(painter);
    const QTransform transform = painter.deviceTransform();
    if (image == nullptr || transform.type() > QTransform::TxTranslate || std::abs(transform.dx()) > 1e6 ||
        std::abs(transform.dy()) > 1e6 || transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()))
        return;
    dx_ = static_cast<int>(transform.dx());
    dy_ = static_cast<int>(transform.dy());
    // The painter dots a line that the image's top or left edge cuts from that edge on, not from
    // the line's start: a picture moved up or left past the image is left to the painter.
    if (dx_ < 0 || dy_ < 0)
        return;
    // A painter clipped already, or an area being painted in several pieces, leaves every line to
    // the painter.
    QRect device = image->rect();
    const QRegion system = painter.paintEngine()->systemClip();
    if (painter.hasClipping() || system.rectCount() > 1)
        return;
    if (!system.isEmpty())
        device &= system.boundingRect();
    clip_ = device.translated(-dx_, -dy_);
    bits_ = image->bits();
    bytesPerLine_ = image->bytesPerLine();
}

void PainterPixels::Column(int x, int y1, int y2, bool dotted)
{
    const int step = dotted ? 3 : 1;
    const int from = FirstSet(y1, std::max(y1, clip_.top()), step);
    const int to = std::min(y2, clip_.bottom());
    if (from > to || x < clip_.left() || x > clip_.right())
        return;
    const qsizetype stride = bytesPerLine_ * step;
    uchar* at = bits_ + static_cast<qsizetype>(from + dy_) * bytesPerLine_ + static_cast<qsizetype>(x + dx_) * 4;
    for (int y = from; y <= to; y += step, at += stride)
        *reinterpret_cast<QRgb*>(at) = pixel_;
}

void PainterPixels::Row(int y, int x1, int x2, bool dotted)
{
    const int step = dotted ? 3 : 1;
    const int from = FirstSet(x1, std::max(x1, clip_.left()), step);
    const int to = std::min(x2, clip_.right());
    if (from > to || y < clip_.top() || y > clip_.bottom())
        return;
    auto* line = reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(y + dy_) * bytesPerLine_) + dx_;
    for (int x = from; x <= to; x += step)
        line[x] = pixel_;
}
