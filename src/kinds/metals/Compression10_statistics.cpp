/*
 * Registers kind 14 in the statistics once, on first call. It supplies the data source and the
 * fixed-unit quantities N, MPa, mm² and mm, in the order of value indices 0 to 3.
 */
#include "kinds/metals/Compression10_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Compression10_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 4> kQuantities = {Q::ForceN, Q::StressMpa, Q::AreaMm2, Q::LengthMm};

}  // namespace

const StatisticsFamily& Compression10StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<Compression10StatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
