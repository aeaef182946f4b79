#include "measure/Chart_series.h"

#include "measure/Chart_axis.h"

bool ChartSeries::CalcXPos(double x, int& pixel) const
{
    return horiz_->CalcPosValue(x, pixel);
}

bool ChartSeries::CalcYPos(double y, int& pixel) const
{
    return vert_->CalcPosValue(y, pixel);
}
