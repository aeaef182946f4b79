#include "measure/Chart_pixel_map.h"

#include <cfloat>

ChartPixelMap::ChartPixelMap(const ChartAxis& axis) : axis_(axis)
{
    const double range = axis.Maximum - axis.Minimum;
    minimum_ = axis.Minimum;
    size_ = static_cast<double>(axis.EndPos()) - axis.StartPos();
    reciprocal_ = 1 / range;
    // An empty or unbounded range, or one whose reciprocal loses precision, keeps the division.
    fast_ = range > 0 && std::isfinite(range) && std::isfinite(axis.Minimum) && std::isfinite(reciprocal_) &&
            reciprocal_ >= DBL_MIN;
    origin_ = axis.Horizontal() ? axis.StartPos() : axis.EndPos();
    sign_ = axis.Horizontal() ? 1 : -1;
}
