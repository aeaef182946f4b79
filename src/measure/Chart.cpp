#include "measure/Chart.h"

ChartSeries& Chart::AddSeries()
{
    return series_.emplace_back(BottomAxis, LeftAxis);
}

void Chart::SetPlotRect(const Rect& rect)
{
    plotRect_ = rect;
    BottomAxis.SetPixelExtent(rect.Left, rect.Right);
    LeftAxis.SetPixelExtent(rect.Top, rect.Bottom);
}
