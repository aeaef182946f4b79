#include "kinds/metals/Nerith_bending_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Nerith_bending_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 6> kQuantities = {Q::Force, Q::Force, Q::Moment, Q::Factor, Q::Stress, Q::Work};

// Only the leading 6 values have a statistic; the rest are texts or lone values.
bool ShowsStatistics(int valueIndex)
{
    return valueIndex < 6;
}

}  // namespace

const StatisticsFamily& NerithBendingStatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<NerithBendingStatData>,
                                         &AddTableQuantityText<kQuantities>, 0, &ShowsStatistics};
    return family;
}
