#include "kinds/metals/Bending_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/metals/Bending_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 4> kQuantities = {Q::Force, Q::Stress, Q::Length, Q::Length};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<BendingStatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& BendingStatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
