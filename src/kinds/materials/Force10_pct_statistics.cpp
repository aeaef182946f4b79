/*
 * Builds the statistics family for kind 19 from Force10PctStatData and a table formatter driven by
 * kQuantities, whose order must follow the stat data's value indexes 0 to 2.
 */
#include "kinds/materials/Force10_pct_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Force10_pct_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 3> kQuantities = {Q::Force, Q::Percent, Q::LengthWithUnit};

}  // namespace

const StatisticsFamily& Force10PctStatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<Force10PctStatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
