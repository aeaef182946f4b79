/*
 * Registers the GOST 4651 compression series with the statistics. PlasticComprGost4651StatData is
 * the value source, and kQuantities, with one quantity per value index, sets how each column's
 * statistics are formatted. The trailing 1 matches the single sizes column that the header notes
 * stays empty.
 */
#include "kinds/plastics/Plastic_compr_gost4651_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/plastics/Plastic_compr_gost4651_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// The order must follow the value indexes of the stat data. For example, 20 (the offset setting)
// and 29 (Ed) are FinePercent, while 32 is the tangent's slope.
constexpr std::array<Q, 34> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Length, Q::Percent, Q::ForcePerLength,        // 0..6
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Length, Q::Percent, Q::ForcePerLength,        // 7..13
    Q::Force, Q::Force, Q::Force, Q::Stress, Q::Stress, Q::Stress, Q::FinePercent,              // 14..20
    Q::Force, Q::Stress, Q::Length, Q::Percent, Q::Length, Q::Percent, Q::Length, Q::Percent,   // 21..28
    Q::FinePercent, Q::Force, Q::Stress, Q::Slope, Q::Modulus,                                  // 29..33
};

}  // namespace

const StatisticsFamily& PlasticComprGost4651StatisticsFamily()
{
    // A function-local static, built on the first call and shared by every caller after that.
    static const StatisticsFamily family{&MakeStatDataSource<PlasticComprGost4651StatData>,
                                         &AddTableQuantityText<kQuantities>, 1};
    return family;
}
