#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "measure/Chart_series.h"

class Chart;

// What a redraw needs of one curve, kept from one redraw to the next: the range of its values and
// its points reduced to runs of consecutive points in one pixel column. Points appended since the
// last redraw are added alone, so a repaint costs the runs (about the plot's width for a curve
// that moves along its horizontal axis), not the points; a change of the points other than
// appending, or of the axes' ranges or the plot, builds it again from all points.
class ChartSeriesSummary {
public:
    // Consecutive points in one column: the pixels where the run starts and ends and its lowest
    // and highest pixel. A break stands where a point has no pixel: the line does not go across.
    struct Run {
        bool Break = false;
        int Column = 0;
        int First = 0;
        int Last = 0;
        int Low = 0;
        int High = 0;
    };

    // The range of the curve's finite values along one axis; false when it has none.
    bool Range(const ChartSeries& series, bool horizontal, double& low, double& high);
    // The runs for the chart's current axes and plot.
    const std::vector<Run>& Runs(const ChartSeries& series, const Chart& chart);

private:
    // What the points looked like when a summary took them: their count and the first and last one.
    struct Taken {
        std::size_t Count = 0;
        ChartSeries::Point First;
        ChartSeries::Point Last;

        // The points are the same ones with perhaps more after them.
        bool IsContinuedBy(const ChartSeries& series) const;
        void Take(const ChartSeries& series);
    };

    void AddToRuns(const ChartSeries& series, std::size_t from);

    // The finite values of one axis seen so far.
    struct Extent {
        bool Valid = false;
        double Low = 0;
        double High = 0;

        void Add(double value);
    };

    Taken extentsTaken_;
    Extent x_;
    Extent y_;

    Taken runsTaken_;
    std::array<double, 8> mapping_{};
    std::vector<Run> runs_;
};
