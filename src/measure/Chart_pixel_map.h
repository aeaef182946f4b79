#pragma once
#include <cmath>

#include "measure/Chart_axis.h"

// An axis's pixels for one redraw: the pixels ChartAxis::CalcPosValue gives, with its division
// replaced by a multiplication by the reciprocal wherever the rounding to a pixel cannot tell the
// two apart. A redraw maps tens of thousands of values; the exact division is left for the few
// that land within a hair of a half pixel. The axis must not change while the map is in use.
class ChartPixelMap {
public:
    explicit ChartPixelMap(const ChartAxis& axis);

    bool Pixel(double value, int& pixel) const
    {
        if (fast_) {
            // The product and its rounding as the axis computes them, then the reciprocal: within
            // a few units in the last place of the axis's quotient, far inside the margin.
            const double offset = (value - minimum_) * size_ * reciprocal_;
            const double pos = origin_ + sign_ * offset;
            if (std::fabs(pos) < 0x1p30) {  // false for NaN: infinite and missing values go below
                // Halves away from zero: the margin keeps the sum clear of a whole number by far
                // more than its rounding, so cutting the fraction off rounds as the axis does.
                const double shifted = pos + std::copysign(0.5, pos);
                const long long whole = static_cast<long long>(shifted);
                const double fraction = std::fabs(shifted - static_cast<double>(whole));
                const double margin = 0x1p-44 * (std::fabs(offset) + std::fabs(pos) + 1);
                if (fraction > margin && fraction < 1 - margin) {
                    pixel = static_cast<int>(whole);
                    return true;
                }
            }
        }
        return axis_.CalcPosValue(value, pixel);
    }
    // Roughly the value at a position in pixels (a half pixel, say); NaN where the map has no
    // reciprocal. Only a guess: what it is used for must check it with Pixel.
    double RoughValue(double pos) const
    {
        return fast_ ? minimum_ + sign_ * (pos - origin_) / (size_ * reciprocal_) : NAN;
    }

private:
    const ChartAxis& axis_;
    bool fast_ = false;
    double minimum_ = 0;
    double size_ = 0;
    double reciprocal_ = 0;
    double origin_ = 0;
    double sign_ = 1;
};
