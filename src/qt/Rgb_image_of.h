#pragma once

class QImage;
struct RgbImage;

// The pixels of a rendered picture as the picture files take them: 0xRRGGBB per pixel, row by
// row from the top. False for an empty picture.
bool RgbImageOf(const QImage& picture, RgbImage& image);
