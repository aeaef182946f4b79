/*
 * Maps series indices onto two stores: the first indexedCount_ go through index runs to the
 * owner's Source, and the rest are Points. AddIndexed merges consecutive owner indices into one
 * run. KeepFrom pops runs from the back and moves their values to the front of Points. GetPoints
 * splits a request between the two stores, and the axis conversions forward to the current axes.
 */
#include "measure/Chart_series.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "measure/Chart_axis.h"

void ChartSeries::AddIndexed(std::size_t index)
{
    // Owner indices 7, 8 and 9 make one run {0, 7, 3}; a following index of 12 starts a new run
    // {3, 12, 1}.
    if (!indexRuns_.empty() && indexRuns_.back().First + indexRuns_.back().Count == index)
        ++indexRuns_.back().Count;
    else
        indexRuns_.push_back({indexedCount_, index, 1});
    ++indexedCount_;
}

void ChartSeries::KeepFrom(std::size_t index)
{
    std::vector<Point> kept;
    while (!indexRuns_.empty() && indexRuns_.back().First + indexRuns_.back().Count > index) {
        IndexRun& run = indexRuns_.back();
        const std::size_t from = std::max(run.First, index);
        // Walked backward, so kept is reversed and then undone by inserting from rbegin; a point
        // the Source cannot give is stored as NaN.
        for (std::size_t i = run.First + run.Count; i-- > from;) {
            Point point;
            if (!Source(i, point))
                point = {NAN, NAN};
            kept.push_back(point);
        }
        run.Count = from - run.First;
        indexedCount_ = run.Before + run.Count;
        if (run.Count == 0)
            indexRuns_.pop_back();
    }
    Points.insert(Points.begin(), kept.rbegin(), kept.rend());
}

void ChartSeries::Clear()
{
    Points.clear();
    indexRuns_.clear();
    indexedCount_ = 0;
    summary_.Clear();
}

void ChartSeries::ReleaseUnused()
{
    // Shrinks only when the spare room exceeds a quarter: 100 points in room for 126 shrink, but
    // in room for 125 they do not.
    if (Points.capacity() > Points.size() + Points.size() / 4)
        Points.shrink_to_fit();
    summary_.ReleaseUnused();
}

void ChartSeries::GetPoints(std::size_t first, std::size_t count, Point* out) const
{
    // The kept points after the indexed ones.
    if (first + count > indexedCount_) {
        const std::size_t from = std::max(first, indexedCount_);
        std::copy_n(Points.begin() + static_cast<std::ptrdiff_t>(from - indexedCount_), first + count - from,
                    out + (from - first));
        count = from - first;
    }
    if (count == 0)
        return;
    // The last run that starts at or before the first index.
    auto run = std::prev(std::upper_bound(indexRuns_.begin(), indexRuns_.end(), first,
                                          [](std::size_t i, const IndexRun& r) { return i < r.Before; }));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = first + i;
        while (index >= run->Before + run->Count)
            ++run;
        if (!Source(run->First + (index - run->Before), out[i]))
            out[i] = {NAN, NAN};
    }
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
