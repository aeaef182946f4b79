/*
 * Registers kind 27 in the statistics once, on first call: the data source for its one value and
 * that value's quantity, a force.
 */
#include "kinds/metals/Creep_compr_gost17053_1_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Creep_compr_gost17053_1_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 1> kQuantities = {Q::Force};

}  // namespace

const StatisticsFamily& CreepComprGost17053_1StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<CreepComprGost17053_1StatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
