#pragma once
#include <string>

#include "foundation/Text_measurer.h"

// A rectangle in pixels, right and bottom excluded.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// Where a grid cell's text is drawn: measures, and text clipped to a rectangle (which a solid
// brush fills first).
class ITextCanvas : public ITextMeasurer {
public:
    virtual void TextRect(const PixelRect& clip, int x, int y, const std::string& text) = 0;

protected:
    ~ITextCanvas() = default;
};
