#include "measure/Line_series_list.h"

#include <new>

void LineSeriesList::SetChart(Chart* chart)
{
    Chart& from = Parent();
    chart_ = chart;
    Chart& to = Parent();
    for (ChartSeries*& series : series_)
        series = to.MoveSeriesFrom(from, *series);
}

ChartSeries* LineSeriesList::AddSeries()
{
    try {
        series_.reserve(series_.size() + 1);
        ChartSeries& series = Parent().AddSeries();  // black, its points in the order added
        series_.push_back(&series);
        return &series;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

ChartSeries* LineSeriesList::Get(int i) const
{
    return i >= 0 && i < GetCount() ? series_[static_cast<std::size_t>(i)] : nullptr;
}

void LineSeriesList::Clear()
{
    Chart& parent = Parent();
    for (const ChartSeries* series : series_)
        parent.RemoveSeries(*series);
    series_.clear();
}
