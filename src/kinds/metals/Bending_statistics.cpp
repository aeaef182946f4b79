/*
 * Builds the bending statistics family, with the unit of each value taken from a table.
 */
#include "kinds/metals/Bending_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Bending_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// By value index: force, stress, then lengths for the deformation and for the crosshead position.
constexpr std::array<StatQuantity, 4> kQuantities = {Q::Force, Q::Stress, Q::Length, Q::Length};

}  // namespace

const StatisticsFamily& BendingStatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<BendingStatData>, &AddTableQuantityText<kQuantities>, 0};
    return family;
}
