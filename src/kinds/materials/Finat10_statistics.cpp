#include "kinds/materials/Finat10_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Finat10_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

// The force and the release force per width in the units of the test type's descriptor.
using Q = StatQuantity;
constexpr std::array<StatQuantity, 2> kQuantities = {Q::Force, Q::ForcePerLength};

}  // namespace

const StatisticsFamily& Finat10StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<Finat10StatData>, &AddTableQuantityText<kQuantities>, 0};
    return family;
}
