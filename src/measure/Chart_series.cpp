#include "measure/Chart_series.h"

#include "measure/Chart_axis.h"

void ChartSeries::Clear()
{
    Points.clear();
    summary_.Clear();
}

bool ChartSeries::CalcXPos(double x, int& pixel) const
{
    return horiz_->CalcPosValue(x, pixel);
}

bool ChartSeries::CalcYPos(double y, int& pixel) const
{
    return vert_->CalcPosValue(y, pixel);
}

bool ChartSeries::CalcXValue(int pixel, double& x) const
{
    return horiz_->CalcPosPoint(pixel, x);
}

bool ChartSeries::CalcYValue(int pixel, double& y) const
{
    return vert_->CalcPosPoint(pixel, y);
}
