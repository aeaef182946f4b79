#include "kinds/metals/Compr_gost17053_1_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/metals/Compr_gost17053_1_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 2> kQuantities = {Q::Force, Q::Length};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<ComprGost17053_1StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& ComprGost17053_1StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
