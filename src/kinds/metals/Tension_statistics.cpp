#include "kinds/metals/Tension_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/metals/Tension_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 41> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Length, Q::Percent, Q::ForcePerLength, Q::Length,  // 0..7
    Q::Length, Q::Force, Q::Length, Q::Length, Q::Stress, Q::Stress, Q::Length, Q::Percent,          // 8..15
    Q::ForcePerLength, Q::FinePercent, Q::Percent, Q::Length, Q::Length, Q::Force, Q::Force,         // 16..22
    Q::Force, Q::Stress, Q::Stress, Q::Stress, Q::FinePercent, Q::Force, Q::Stress, Q::Length,       // 23..30
    Q::Percent, Q::Length, Q::Percent, Q::Length, Q::Percent, Q::Slope, Q::Modulus, Q::FineNumber,   // 31..38
    Q::FineNumber, Q::FinePercent,                                                                   // 39, 40
};

}  // namespace

const StatisticsFamily& TensionStatisticsFamily()
{
    // The five columns after the values (environment, speed, times, duration) take an empty text
    // in every statistics row; the two size texts after them take none.
    static const StatisticsFamily family{&MakeStatDataSource<TensionStatData>, &AddTableQuantityText<kQuantities>, 5};
    return family;
}
