#include "kinds/materials/Finat10_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/materials/Finat10_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

// The force and the release force per width in the units of the test type's descriptor.
using Q = StatQuantity;
constexpr std::array<StatQuantity, 2> kQuantities = {Q::Force, Q::ForcePerLength};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<Finat10StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& Finat10StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
