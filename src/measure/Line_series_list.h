#pragma once
#include <vector>

#include "measure/Chart.h"

class ChartSeries;

// The curves of the series window's summary chart, one per drawn test: created on demand on the
// chart the list is bound to, and deleted together when the chart is rebuilt. A curve can be taken
// off the chart and put back without losing its points; a curve off the chart, and every curve
// until a chart is bound, waits on a chart of the list's own that nothing shows.
class LineSeriesList {
public:
    LineSeriesList() = default;
    LineSeriesList(const LineSeriesList&) = delete;
    LineSeriesList& operator=(const LineSeriesList&) = delete;
    ~LineSeriesList() { Clear(); }

    // Binds the list to a chart (null: to none); the series on the old chart move onto it.
    void SetChart(Chart* chart);
    // A new black series on the bound chart whose points stay in the order added; null when it
    // cannot be made.
    ChartSeries* AddSeries();
    ChartSeries* Get(int i) const;
    int GetCount() const { return static_cast<int>(series_.size()); }
    // Puts the i-th series on the bound chart (after the ones already there) or takes it off.
    void SetOnChart(int i, bool on);
    bool IsOnChart(int i) const;
    // Deletes every series, which takes it off its chart.
    void Clear();
    // Deletes the series from the count-th on.
    void Truncate(int count);

private:
    Chart& Parent() { return chart_ != nullptr ? *chart_ : unbound_; }

    std::vector<ChartSeries*> series_;
    std::vector<bool> onChart_;
    Chart* chart_ = nullptr;
    Chart unbound_;
};
