#include "kinds/materials/Particle_boards_bending_gost10635_statistics.h"

#include <array>

#include "kinds/Statistic_quantity.h"
#include "kinds/materials/Particle_boards_bending_gost10635_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
constexpr std::array<StatQuantity, 9> kQuantities = {Q::Force,  Q::Stress, Q::Length,   Q::Force,  Q::Force,
                                                     Q::Length, Q::Length, Q::SlopeNmm, Q::Modulus};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<ParticleBoardsBendingGost10635StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, kQuantities, valueIndex, args);
}

}  // namespace

const StatisticsFamily& ParticleBoardsBendingGost10635StatisticsFamily()
{
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
