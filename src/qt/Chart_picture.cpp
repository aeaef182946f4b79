/*
 * Renders a chart for a picture file by letting QPainter draw on a QImage that wraps the
 * RgbImage's own pixel buffer, then clearing each pixel's top byte.
 */
#include "qt/Chart_picture.h"

#include <QImage>
#include <QPainter>

#include <cstddef>

#include "platform/Emf_file.h"
#include "qt/Chart_widget.h"

bool RenderChartPicture(Chart& chart, const QFont& font, const QSize& size, RgbImage& image)
{
    if (size.isEmpty())
        return false;
    image.Width = size.width();
    image.Height = size.height();
    image.Pixels.assign(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height), 0xFFFFFFFFu);
    {
        // Drawn straight into the picture's pixels: 0xFFRRGGBB, the top byte cleared below.
        QImage picture(reinterpret_cast<uchar*>(image.Pixels.data()), image.Width, image.Height,
                       static_cast<qsizetype>(image.Width) * 4, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.setFont(font);
        ChartWidget::Paint(chart, painter, size);
    }
    // Format_RGB32 leaves 0xFF in the top byte. The block above has already ended the painter and
    // the image before this loop runs.
    for (uint32_t& pixel : image.Pixels)
        pixel &= 0xFFFFFFu;
    return true;
}
