#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Chart;

// The legend of a chart: one entry per series on the chart, in the chart's order, with the
// series' title beside a square of its colour, on one side of the plot or not shown.
struct ChartLegend {
    enum class Side { Left, Right, Top, Bottom };
    struct Entry {
        std::string Title;
        uint32_t Color = 0;
    };

    // The entries of the series the chart holds now.
    static std::vector<Entry> Entries(Chart& chart);

    bool Visible = false;
    Side Position = Side::Right;
};
