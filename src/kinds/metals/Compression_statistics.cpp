#include "kinds/metals/Compression_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/metals/Compression_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 4> kQuantities = {Q::Force, Q::Stress, Q::Length, Q::Percent};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<CompressionStatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& CompressionStatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
