#include "measure/Chart_axis.h"

#include <climits>
#include <cmath>

void ChartAxis::SetMinMax(double minimum, double maximum)
{
    Automatic = false;
    Minimum = minimum;
    Maximum = maximum;
}

void ChartAxis::SetPixelExtent(int startPos, int endPos)
{
    startPos_ = startPos;
    endPos_ = endPos;
}

bool ChartAxis::CalcPosValue(double value, int& pixel) const
{
    const double size = static_cast<double>(endPos_) - startPos_;
    const double range = Maximum - Minimum;
    double pos;
    if (!(range > 0))
        pos = (static_cast<double>(startPos_) + endPos_) / 2;
    else if (horizontal_)
        pos = startPos_ + (value - Minimum) * size / range;
    else
        pos = endPos_ - (value - Minimum) * size / range;
    if (!std::isfinite(value) || !std::isfinite(pos) || pos < INT_MIN || pos > INT_MAX)
        return false;
    pixel = static_cast<int>(std::lround(pos));
    return true;
}

bool ChartAxis::CalcPosPoint(int pixel, double& value) const
{
    const double size = static_cast<double>(endPos_) - startPos_;
    if (!(size != 0) || !(Maximum - Minimum > 0))
        return false;
    const double offset = horizontal_ ? pixel - startPos_ : endPos_ - static_cast<double>(pixel);
    value = Minimum + offset * (Maximum - Minimum) / size;
    return std::isfinite(value);
}
