/*
 * Caches the value ranges and the pixel runs of one curve. Each keeps its own record of the points
 * it has taken, so Range and Runs may be called in any order, and each catches up only on points
 * appended since its own last call. A call rebuilds from the first point when the points no longer
 * continue its record. The runs are also rebuilt when the axes' ranges or the plot rectangle
 * change.
 */
#include "qt/Chart_series_summary.h"

#include <algorithm>
#include <cmath>

#include "measure/Chart.h"

bool ChartSeriesSummary::Taken::IsContinuedBy(const ChartSeries& series) const
{
    const auto& points = series.Points;
    // Only the old count and that prefix's first and last points are compared, and an empty record
    // is continued by any series.
    return Count <= points.size() && (Count == 0 || (points.front() == First && points[Count - 1] == Last));
}

void ChartSeriesSummary::Taken::Take(const ChartSeries& series)
{
    Count = series.Points.size();
    if (Count > 0) {
        First = series.Points.front();
        Last = series.Points.back();
    }
}

void ChartSeriesSummary::Extent::Add(double value)
{
    // NaN and infinite values never widen the extent; if every value is skipped, Valid stays
    // false.
    if (!std::isfinite(value))
        return;
    Low = Valid ? std::min(Low, value) : value;
    High = Valid ? std::max(High, value) : value;
    Valid = true;
}

bool ChartSeriesSummary::Range(const ChartSeries& series, bool horizontal, double& low, double& high)
{
    std::size_t from = extentsTaken_.Count;
    if (!extentsTaken_.IsContinuedBy(series)) {
        x_ = Extent();
        y_ = Extent();
        from = 0;
    }
    const auto& points = series.Points;
    for (std::size_t i = from; i < points.size(); ++i) {
        x_.Add(points[i].X);
        y_.Add(points[i].Y);
    }
    extentsTaken_.Take(series);
    const Extent& extent = horizontal ? x_ : y_;
    low = extent.Low;
    high = extent.High;
    return extent.Valid;
}

const std::vector<ChartSeriesSummary::Run>& ChartSeriesSummary::Runs(const ChartSeries& series, const Chart& chart)
{
    const Chart::Rect& plot = chart.PlotRect();
    const std::array<double, 8> mapping = {chart.BottomAxis.Minimum, chart.BottomAxis.Maximum,
                                           chart.LeftAxis.Minimum,   chart.LeftAxis.Maximum,
                                           double(plot.Left),        double(plot.Top),
                                           double(plot.Right),       double(plot.Bottom)};
    std::size_t from = runsTaken_.Count;
    if (mapping != mapping_ || !runsTaken_.IsContinuedBy(series)) {
        mapping_ = mapping;
        runs_.clear();
        from = 0;
    }
    AddToRuns(series, from);
    runsTaken_.Take(series);
    return runs_;
}

void ChartSeriesSummary::AddToRuns(const ChartSeries& series, std::size_t from)
{
    const auto& points = series.Points;
    for (std::size_t i = from; i < points.size(); ++i) {
        int x = 0;
        int y = 0;
        // A point without a pixel adds a break only after an open run, so breaks never start the
        // list and never follow each other.
        const bool open = !runs_.empty() && !runs_.back().Break;
        if (!series.CalcXPos(points[i].X, x) || !series.CalcYPos(points[i].Y, y)) {
            if (open)
                runs_.push_back({true});
            continue;
        }
        // For example, pixels (10,5), (10,9) and (11,7) give a run in column 10 with First 5, Last
        // 9, Low 5 and High 9, then a run in column 11 with all four values 7.
        if (open && runs_.back().Column == x) {
            Run& run = runs_.back();
            run.Low = std::min(run.Low, y);
            run.High = std::max(run.High, y);
            run.Last = y;
            continue;
        }
        runs_.push_back({false, x, y, y, y, y});
    }
}
