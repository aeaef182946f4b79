#include "kinds/metals/Creep_compr_gost17053_1_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/metals/Creep_compr_gost17053_1_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 1> kQuantities = {Q::Force};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<CreepComprGost17053_1StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& CreepComprGost17053_1StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
