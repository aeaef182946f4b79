/*
 * Registers kind 9 in the statistics once, on first call: its data source and, in value-index
 * order, the force, stress, length and percent quantities.
 */
#include "kinds/metals/Compression_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Compression_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 4> kQuantities = {Q::Force, Q::Stress, Q::Length, Q::Percent};

}  // namespace

const StatisticsFamily& CompressionStatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<CompressionStatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
