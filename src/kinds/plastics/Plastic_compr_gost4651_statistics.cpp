#include "kinds/plastics/Plastic_compr_gost4651_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/plastics/Plastic_compr_gost4651_stat_data.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<Q, 34> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Length, Q::Percent, Q::ForcePerLength,        // 0..6
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Length, Q::Percent, Q::ForcePerLength,        // 7..13
    Q::Force, Q::Force, Q::Force, Q::Stress, Q::Stress, Q::Stress, Q::FinePercent,              // 14..20
    Q::Force, Q::Stress, Q::Length, Q::Percent, Q::Length, Q::Percent, Q::Length, Q::Percent,   // 21..28
    Q::FinePercent, Q::Force, Q::Stress, Q::Slope, Q::Modulus,                                  // 29..33
};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<PlasticComprGost4651StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    if (valueIndex < 0 || valueIndex >= static_cast<int>(kQuantities.size()))
        AddStatisticRowText(column, std::string());
    else
        AddQuantityStatisticText(column, block, kQuantities[static_cast<std::size_t>(valueIndex)], args);
}

}  // namespace

const StatisticsFamily& PlasticComprGost4651StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 1};
    return family;
}
