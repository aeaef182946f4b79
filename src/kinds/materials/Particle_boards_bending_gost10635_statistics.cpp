/*
 * Describes particle board bending statistics as a nine-entry quantity table and returns a single
 * static family built from it.
 */
#include "kinds/materials/Particle_boards_bending_gost10635_statistics.h"

#include <array>

#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Particle_boards_bending_gost10635_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

using Q = StatQuantity;
// The positions match the value indices of ParticleBoardsBendingGost10635StatData, with the slope
// at 7 and the modulus at 8.
constexpr std::array<StatQuantity, 9> kQuantities = {Q::Force,  Q::Stress, Q::Length,   Q::Force,  Q::Force,
                                                     Q::Length, Q::Length, Q::SlopeNmm, Q::Modulus};

}  // namespace

const StatisticsFamily& ParticleBoardsBendingGost10635StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<ParticleBoardsBendingGost10635StatData>,
                                         &AddTableQuantityText<kQuantities>, 0};
    return family;
}
