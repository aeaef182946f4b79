/*
 * Builds the kind-26 statistics family once, on first call: the data source for the test values
 * and the quantity texts for indices 0 and 1 (force, length).
 */
#include "kinds/metals/Compr_gost17053_1_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Compr_gost17053_1_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 2> kQuantities = {Q::Force, Q::Length};

}  // namespace

const StatisticsFamily& ComprGost17053_1StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<ComprGost17053_1StatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
