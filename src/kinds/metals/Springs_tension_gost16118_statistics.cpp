/*
 * Builds the statistics family for tension springs from the generic stat-data factory and the
 * table-driven text writer, both instantiated for this kind's types.
 */
#include "kinds/metals/Springs_tension_gost16118_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Springs_tension_gost16118_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// One quantity per value index, in the same layout as the compression table: Pmax, free length,
// five forces, five deflections, five lengths.
constexpr std::array<StatQuantity, 17> kQuantities = {
    Q::Force,  Q::Length,                                                 // Pmax, H0
    Q::Force,  Q::Force,  Q::Force,  Q::Force,  Q::Force,                 // P1..P5
    Q::Length, Q::Length, Q::Length, Q::Length, Q::Length,                // deflections
    Q::Length, Q::Length, Q::Length, Q::Length, Q::Length,                // heights
};

}  // namespace

const StatisticsFamily& SpringsTensionGost16118StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<SpringsTensionGost16118StatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
