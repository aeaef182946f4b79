#include "foundation/Chart_area.h"

#include <cmath>

void ChartArea::AddPoint(float x, float y)
{
    if (count_ > 0)
        area_ += std::fabs((static_cast<double>(prevY_) + y) * (static_cast<double>(x) - prevX_) * 0.5);
    prevX_ = x;
    prevY_ = y;
    if (count_ < 2)
        ++count_;
}
