#include "kinds/plastics/Plastic_compr_gost23206_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/plastics/Plastic_compr_gost23206_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// The order follows the value indexes 0..6 of PlasticComprGost23206StatData::GetValue, so both
// must change together.
constexpr std::array<StatQuantity, 7> kQuantities = {Q::ForceN, Q::StressMpa,  Q::PercentPlain, Q::ForceN,
                                                     Q::StressMpa, Q::AreaMm2, Q::LengthMm};

}  // namespace

const StatisticsFamily& PlasticComprGost23206StatisticsFamily()
{
    // Built once on the first call and shared by every caller.
    static const StatisticsFamily family{&MakeStatDataSource<PlasticComprGost23206StatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
