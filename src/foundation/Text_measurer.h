#pragma once
#include <string>

// Pixel measures of a text in the font at hand: a window's font metrics, fixed sizes in tests.
class ITextMeasurer {
public:
    virtual int TextWidth(const std::string& text) const = 0;
    virtual int TextHeight(const std::string& text) const = 0;

protected:
    ~ITextMeasurer() = default;
};
