#include "kinds/plastics/Plastic_tension_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/plastics/Plastic_tension_stat_data.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// Each group of nine (all, along, across): forces at 0 and 4, stresses and the modulus at 1, 5 and 8,
// deformations at 2 and 6, relative elongations at 3 and 7.
constexpr std::array<StatQuantity, 9> kGroupQuantities = {Q::Force,  Q::Stress, Q::Length,  Q::Percent, Q::Force,
                                                          Q::Stress, Q::Length, Q::Percent, Q::Stress};

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    if (valueIndex < 0 || valueIndex >= PlasticTensionStatData::kValueCount)
        AddStatisticRowText(column, std::string());
    else
        AddQuantityStatisticText(column, block, kGroupQuantities[static_cast<std::size_t>(valueIndex % 9)], args);
}

}  // namespace

const StatisticsFamily& PlasticTensionStatisticsFamily()
{
    // The sizes column after the values gets no statistics text.
    static const StatisticsFamily family{&MakeStatDataSource<PlasticTensionStatData>, &AddValueText, 0};
    return family;
}
