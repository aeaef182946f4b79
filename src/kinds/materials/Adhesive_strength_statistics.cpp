#include "kinds/materials/Adhesive_strength_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/materials/Adhesive_shear_stat_data.h"
#include "kinds/materials/Adhesive_tension_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 2> kQuantities = {Q::Force, Q::Stress};

template <class Source>
std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<Source>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& AdhesiveShearStatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource<AdhesiveShearStatData>, &AddValueText, 0};
    return family;
}

const StatisticsFamily& AdhesiveTensionStatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource<AdhesiveTensionStatData>, &AddValueText, 0};
    return family;
}
