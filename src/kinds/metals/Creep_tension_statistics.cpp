#include "kinds/metals/Creep_tension_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Creep_tension_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 15> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Percent,  // at the maximum
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Percent,  // at the break point
    Q::Force, Q::Stress, Q::Length, Q::Percent, Q::Empty,   // over the hold
};

// Only the leading 14 values have a statistic; the rest are texts or lone values.
bool ShowsStatistics(int valueIndex)
{
    return valueIndex < 14;
}

}  // namespace

const StatisticsFamily& CreepTensionStatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<CreepTensionStatData>,
                                         &AddTableQuantityText<kQuantities>, 0, &ShowsStatistics};
    return family;
}
