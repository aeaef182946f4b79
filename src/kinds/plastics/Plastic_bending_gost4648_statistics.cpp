#include "kinds/plastics/Plastic_bending_gost4648_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/plastics/Plastic_bending_gost4648_stat_data.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<Q, 23> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Stress, Q::Percent,    // 0..5 maximum
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Stress, Q::Percent,    // 6..11 break
    Q::Force, Q::Length, Q::Percent, Q::Stress, Q::Stress,               // 12..16 set deflection
    Q::Force, Q::Percent, Q::Length, Q::Stress, Q::Stress,               // 17..21 set strain
    Q::Modulus,                                                          // 22
};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<PlasticBendingGost4648StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    if (valueIndex < 0 || valueIndex >= static_cast<int>(kQuantities.size()))
        AddStatisticRowText(column, std::string());
    else
        AddQuantityStatisticText(column, block, kQuantities[static_cast<std::size_t>(valueIndex)], args);
}

}  // namespace

const StatisticsFamily& PlasticBendingGost4648StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
