#include "kinds/plastics/Plastic_bending_gost4648_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/plastics/Plastic_bending_gost4648_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// Each entry gives the quantity of the value with the same index in
// PlasticBendingGost4648StatData::GetValue, so both must stay in step, 23 entries for indexes
// 0..22.
constexpr std::array<Q, 23> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Stress, Q::Percent,    // 0..5 maximum
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Stress, Q::Percent,    // 6..11 break
    Q::Force, Q::Length, Q::Percent, Q::Stress, Q::Stress,               // 12..16 set deflection
    Q::Force, Q::Percent, Q::Length, Q::Stress, Q::Stress,               // 17..21 set strain
    Q::Modulus,                                                          // 22
};

}  // namespace

const StatisticsFamily& PlasticBendingGost4648StatisticsFamily()
{
    // Built once on the first call. Every caller then shares the same family.
    static const StatisticsFamily family{&MakeStatDataSource<PlasticBendingGost4648StatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
