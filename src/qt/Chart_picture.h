#pragma once

class Chart;
class QFont;
class QSize;
struct RgbImage;

// The chart laid out and drawn on white for a picture of that many pixels, in the font given, as
// the picture files take it: 0xRRGGBB per pixel, row by row from the top. False for an empty size.
bool RenderChartPicture(Chart& chart, const QFont& font, const QSize& size, RgbImage& image);
