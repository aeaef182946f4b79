/*
 * Builds the statistics families of the adhesive shear and tension kinds, which differ only in
 * their value source. Both print their two values through the same quantity table, index 0 as a
 * force and index 1 as a stress.
 */
#include "kinds/materials/Adhesive_strength_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Adhesive_shear_stat_data.h"
#include "kinds/materials/Adhesive_tension_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 2> kQuantities = {Q::Force, Q::Stress};

}  // namespace

const StatisticsFamily& AdhesiveShearStatisticsFamily()
{
    // Built on the first call and returned by reference after that, so every caller shares one
    // family.
    static const StatisticsFamily family{&MakeStatDataSource<AdhesiveShearStatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}

const StatisticsFamily& AdhesiveTensionStatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<AdhesiveTensionStatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
