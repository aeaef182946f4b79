#include "kinds/plastics/Plastic_compr_gost23206_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/plastics/Plastic_compr_gost23206_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 7> kQuantities = {Q::ForceN, Q::StressMpa,  Q::PercentPlain, Q::ForceN,
                                                     Q::StressMpa, Q::AreaMm2, Q::LengthMm};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<PlasticComprGost23206StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& PlasticComprGost23206StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
