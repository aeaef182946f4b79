#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "measure/Chart_axis.h"
#include "measure/Chart_canvas.h"
#include "measure/Chart_legend.h"
#include "measure/Chart_series.h"

// A chart as plain data for the views to show: a left and a bottom axis, the curves drawn against
// them, the plot rectangle in pixels (y grows downwards) and the overlay drawn on its canvas. The
// view lays the chart out and sets the plot rectangle and the ranges of automatic axes.
class Chart {
public:
    struct Rect {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };

    Chart() = default;
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    // A new empty series on the bottom and left axes; it lives until it is removed or the chart ends.
    ChartSeries& AddSeries();
    // Destroys a series of this chart; the other series keep their place and their addresses.
    void RemoveSeries(const ChartSeries& series);
    // Takes a series of another chart over, drawn against this chart's axes from now on; null when
    // the other chart does not hold it.
    ChartSeries* MoveSeriesFrom(Chart& other, const ChartSeries& series);
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    ChartSeries& Series(int index) { return *series_.at(static_cast<std::size_t>(index)); }
    void SetPlotRect(const Rect& rect);
    const Rect& PlotRect() const { return plotRect_; }

    // Lines of the title above the plot; none on the screen.
    std::vector<std::string> TitleLines;
    ChartAxis LeftAxis{false};
    ChartAxis BottomAxis{true};
    ChartCanvas Canvas;
    // Hidden unless the owner shows it.
    ChartLegend Legend;
    // The owner's events, raised by the view on every paint: the text of an axis label before it
    // is drawn (the owner may rewrite it), and the end of the curves' drawing, before the canvas is
    // painted over them.
    std::function<void(const ChartAxis& axis, std::string& label)> OnGetAxisLabel;
    std::function<void()> OnAfterDraw;

private:
    std::vector<std::unique_ptr<ChartSeries>> series_;
    Rect plotRect_;
};
