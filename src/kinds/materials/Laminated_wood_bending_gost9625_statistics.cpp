/*
 * Describes laminated wood bending statistics as a table with one quantity per value index. It
 * builds a single static family that creates the data source, formats rows by that table and hides
 * the k1 and k2 rows.
 */
#include "kinds/materials/Laminated_wood_bending_gost9625_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Laminated_wood_bending_gost9625_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// The positions match the value indices of LaminatedWoodBendingGost9625StatData. Entries 7 and 8
// have no quantity.
constexpr std::array<StatQuantity, 10> kQuantities = {Q::Force,  Q::Stress, Q::Length, Q::Force, Q::Force,
                                                      Q::Length, Q::Length, Q::Empty,  Q::Empty, Q::Modulus};

// k1 and k2 (slots 7 and 8) stay blank in every row.
bool ShowsStatistics(int valueIndex)
{
    return valueIndex != 7 && valueIndex != 8;
}

}  // namespace

const StatisticsFamily& LaminatedWoodBendingGost9625StatisticsFamily()
{
    // The family is built on the first call, and later calls return the same object.
    static const StatisticsFamily family{&MakeStatDataSource<LaminatedWoodBendingGost9625StatData>,
                                         &AddTableQuantityText<kQuantities>, 0, &ShowsStatistics};
    return family;
}
