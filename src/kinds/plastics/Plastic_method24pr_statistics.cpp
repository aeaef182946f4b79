/*
 * Registers the statistics of a method 24pr bending series. PlasticMethod24prStatData supplies the
 * values, and kQuantities formats them by value index.
 */
#include "kinds/plastics/Plastic_method24pr_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/plastics/Plastic_method24pr_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// The order must match the stat data's indexes 0..8.
constexpr std::array<Q, 9> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress,  // 0..3 maximum
    Q::Force, Q::Length, Q::Length, Q::Stress,  // 4..7 break
    Q::Modulus,                                 // 8
};

}  // namespace

const StatisticsFamily& PlasticMethod24prStatisticsFamily()
{
    // The 0 matches that no empty columns follow the values.
    static const StatisticsFamily family{&MakeStatDataSource<PlasticMethod24prStatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
