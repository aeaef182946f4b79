/*
 * Describes nail withdrawal statistics as a three-entry quantity table and returns a single static
 * family built from it.
 */
#include "kinds/materials/Nail_withdrawal_gost10637_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Nail_withdrawal_gost10637_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// One quantity per value index: Fmax, qг, qш.
constexpr std::array<StatQuantity, 3> kQuantities = {Q::Force, Q::Stress, Q::ForcePerLength};

}  // namespace

const StatisticsFamily& NailWithdrawalGost10637StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<NailWithdrawalGost10637StatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
