/*
 * Builds the statistics family for compression springs. A factory makes a stat-data source for a
 * value index, and a text writer formats each value by the quantity found at that index in the
 * 17-entry table.
 */
#include "kinds/metals/Springs_gost16118_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/metals/Springs_gost16118_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 17> kQuantities = {
    Q::Force,  Q::Length,                                                 // Pmax, H0
    Q::Force,  Q::Force,  Q::Force,  Q::Force,  Q::Force,                 // P1..P5
    Q::Length, Q::Length, Q::Length, Q::Length, Q::Length,                // deflections
    Q::Length, Q::Length, Q::Length, Q::Length, Q::Length,                // heights
};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<SpringsGost16118StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& SpringsGost16118StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
