/*
 * Builds the entries anew on each call, copying each series' title and colour in index order.
 */
#include "measure/Chart_legend.h"

#include "measure/Chart.h"

std::vector<ChartLegend::Entry> ChartLegend::Entries(Chart& chart)
{
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(chart.SeriesCount()));
    for (int i = 0; i < chart.SeriesCount(); ++i)
        entries.push_back({chart.Series(i).Title, chart.Series(i).Color});
    return entries;
}
