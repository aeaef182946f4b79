/*
 * Adds the area of the trapezoid between each new point and the one before it; the first point
 * only sets the start.
 */
#include "foundation/Chart_area.h"

#include <cmath>

void ChartArea::AddPoint(float x, float y)
{
    if (count_ > 0) {
        const double trapezoid = (static_cast<double>(prevY_) + y) * (static_cast<double>(x) - prevX_) * 0.5;
        area_ += rule_ == Rule::Signed ? trapezoid : std::fabs(trapezoid);
    }
    prevX_ = x;
    prevY_ = y;
    if (count_ < 2)
        ++count_;
}
