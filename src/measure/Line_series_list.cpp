/*
 * Pairs each series pointer with an onChart_ flag telling which chart holds it: the bound chart,
 * or the list's own unbound_ chart when none is bound or the series is taken off. A move between
 * charts replaces the stored pointer with the one MoveSeriesFrom returns.
 */
#include "measure/Line_series_list.h"

#include <algorithm>
#include <new>

void LineSeriesList::SetChart(Chart* chart)
{
    // The source chart must be taken before chart_ changes, because Parent reads chart_.
    Chart& from = Parent();
    chart_ = chart;
    Chart& to = Parent();
    for (std::size_t i = 0; i < series_.size(); ++i)
        if (onChart_[i])
            series_[i] = to.MoveSeriesFrom(from, *series_[i]);
}

ChartSeries* LineSeriesList::AddSeries()
{
    try {
        // Both vectors are reserved before the chart gets the series, so the push_back calls
        // cannot throw and leave a series on the chart that the list does not know.
        series_.reserve(series_.size() + 1);
        onChart_.reserve(onChart_.size() + 1);
        ChartSeries& series = Parent().AddSeries();  // black, its points in the order added
        series_.push_back(&series);
        onChart_.push_back(true);
        return &series;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

ChartSeries* LineSeriesList::Get(int i) const
{
    return i >= 0 && i < GetCount() ? series_[static_cast<std::size_t>(i)] : nullptr;
}

void LineSeriesList::SetOnChart(int i, bool on)
{
    if (i < 0 || i >= GetCount() || IsOnChart(i) == on)
        return;
    const auto k = static_cast<std::size_t>(i);
    Chart& from = on ? unbound_ : Parent();
    Chart& to = on ? Parent() : unbound_;
    // With no chart bound, Parent is unbound_ itself, so only the flag changes.
    if (&from == &to) {
        onChart_[k] = on;
        return;
    }
    // When the move gives null, the series stays where it was and the flag is left unchanged.
    if (ChartSeries* moved = to.MoveSeriesFrom(from, *series_[k])) {
        series_[k] = moved;
        onChart_[k] = on;
    }
}

bool LineSeriesList::IsOnChart(int i) const
{
    return i >= 0 && i < GetCount() && onChart_[static_cast<std::size_t>(i)];
}

void LineSeriesList::Clear()
{
    Truncate(0);
}

void LineSeriesList::Truncate(int count)
{
    // A negative count is treated as 0, so every series is deleted.
    const std::size_t kept = static_cast<std::size_t>(std::max(count, 0));
    for (std::size_t i = kept; i < series_.size(); ++i)
        (onChart_[i] ? Parent() : unbound_).RemoveSeries(*series_[i]);
    if (kept < series_.size()) {
        series_.resize(kept);
        onChart_.resize(kept);
    }
}
