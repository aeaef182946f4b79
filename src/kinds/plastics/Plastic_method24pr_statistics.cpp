#include "kinds/plastics/Plastic_method24pr_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/plastics/Plastic_method24pr_stat_data.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<Q, 9> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress,  // 0..3 maximum
    Q::Force, Q::Length, Q::Length, Q::Stress,  // 4..7 break
    Q::Modulus,                                 // 8
};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<PlasticMethod24prStatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    if (valueIndex < 0 || valueIndex >= static_cast<int>(kQuantities.size()))
        AddStatisticRowText(column, std::string());
    else
        AddQuantityStatisticText(column, block, kQuantities[static_cast<std::size_t>(valueIndex)], args);
}

}  // namespace

const StatisticsFamily& PlasticMethod24prStatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
