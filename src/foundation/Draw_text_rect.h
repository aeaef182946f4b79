#pragma once
#include <string>

#include "foundation/String_list.h"
#include "foundation/Text_canvas.h"

// A text of several lines centred in a grid cell inside fixed margins (the series grid's
// multi-line column titles).
class DrawTextRect {
public:
    // Replaces Lines by the text split at its line breaks.
    void SetText(const std::string& text);
    // Nothing without a canvas or when the margins leave no room.
    void Draw(ITextCanvas* canvas, const PixelRect& cell);

    StringList Lines;
    // The least height of a line; 0: measured from "A" at the first drawing and kept.
    int LineHeight = 0;
    int MarginLeft = 2;
    int MarginRight = 2;
    int MarginTop = 2;
    int MarginBottom = 2;
    int LineSpacing = 0;
};
