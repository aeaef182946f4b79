/*
 * Owns the series through unique pointers, so a series keeps its address while others are added,
 * removed or moved between charts. A new plot rectangle is passed on to both axes.
 */
#include "measure/Chart.h"

#include <algorithm>

ChartSeries& Chart::AddSeries()
{
    return *series_.emplace_back(std::make_unique<ChartSeries>(BottomAxis, LeftAxis));
}

void Chart::RemoveSeries(const ChartSeries& series)
{
    // A series this chart does not hold leaves the list unchanged.
    std::erase_if(series_, [&](const std::unique_ptr<ChartSeries>& s) { return s.get() == &series; });
}

ChartSeries* Chart::MoveSeriesFrom(Chart& other, const ChartSeries& series)
{
    const auto it = std::find_if(other.series_.begin(), other.series_.end(),
                                 [&](const std::unique_ptr<ChartSeries>& s) { return s.get() == &series; });
    if (it == other.series_.end())
        return nullptr;
    // Moving a series within its own chart leaves it in place on the same axes.
    if (&other == this)
        return it->get();
    std::unique_ptr<ChartSeries> moved = std::move(*it);
    other.series_.erase(it);
    moved->SetAxes(BottomAxis, LeftAxis);
    return series_.emplace_back(std::move(moved)).get();
}

void Chart::SetPlotRect(const Rect& rect)
{
    plotRect_ = rect;
    BottomAxis.SetPixelExtent(rect.Left, rect.Right);
    // The vertical extent runs from top to bottom; the axis counts values up from the bottom end.
    LeftAxis.SetPixelExtent(rect.Top, rect.Bottom);
}
