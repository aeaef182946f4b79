#include "kinds/materials/Nail_withdrawal_gost10637_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/materials/Nail_withdrawal_gost10637_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 3> kQuantities = {Q::Force, Q::Stress, Q::ForcePerLength};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<NailWithdrawalGost10637StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& NailWithdrawalGost10637StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
