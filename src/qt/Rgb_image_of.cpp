/*
 * Copies a picture's pixels into an RgbImage row after row, keeping each pixel's red, green and
 * blue and dropping its top byte.
 */
#include "qt/Rgb_image_of.h"

#include <QImage>
#include <cstddef>

#include "platform/Emf_file.h"

bool RgbImageOf(const QImage& picture, RgbImage& image)
{
    image.Width = picture.width();
    image.Height = picture.height();
    const auto width = static_cast<std::size_t>(image.Width);
    image.Pixels.resize(width * static_cast<std::size_t>(image.Height));
    for (int y = 0; y < image.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // For example, 0xFF102030 is stored as 0x102030.
        for (int x = 0; x < image.Width; ++x)
            image.Pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] = line[x] & 0xFFFFFFu;
    }
    return !image.Pixels.empty();
}
