/*
 * Binds kind numbers to the statistics families of the kinds that have one, by passing each number
 * together with the address of the object that the kind's family function returns. Every number
 * that is registered appears exactly once.
 */
#include "kinds/Statistics_families.h"

#include "kinds/materials/Adhesive_strength_statistics.h"
#include "kinds/materials/Force10_pct_statistics.h"
#include "kinds/materials/Laminated_wood_bending_gost9625_statistics.h"
#include "kinds/materials/Nail_withdrawal_gost10637_statistics.h"
#include "kinds/materials/Particle_boards_bending_gost10635_statistics.h"
#include "kinds/metals/Bending_statistics.h"
#include "kinds/metals/Compr_gost17053_1_statistics.h"
#include "kinds/metals/Compression10_statistics.h"
#include "kinds/metals/Compression_statistics.h"
#include "kinds/metals/Creep_compr_gost17053_1_statistics.h"
#include "kinds/metals/Creep_tension_statistics.h"
#include "kinds/metals/Nerith_bending_statistics.h"
#include "kinds/metals/Springs_gost16118_statistics.h"
#include "kinds/metals/Springs_tension_gost16118_statistics.h"
#include "kinds/metals/Tension_statistics.h"
#include "kinds/plastics/Plastic_compr_gost23206_statistics.h"
#include "kinds/plastics/Plastic_cut_statistics.h"
#include "kinds/plastics/Plastic_tension_statistics.h"
#include "results/statistics/Statistics_family.h"

void RegisterStatisticsFamilies()
{
    // Taking the address with & needs each family function to return a reference, and the object
    // it names must stay alive as long as the registration is used.
    SetStatisticsFamily(0, &PlasticTensionStatisticsFamily());
    SetStatisticsFamily(3, &AdhesiveShearStatisticsFamily());
    SetStatisticsFamily(4, &AdhesiveTensionStatisticsFamily());
    SetStatisticsFamily(6, &PlasticCutStatisticsFamily());
    SetStatisticsFamily(8, &TensionStatisticsFamily());
    SetStatisticsFamily(9, &CompressionStatisticsFamily());
    SetStatisticsFamily(10, &CreepTensionStatisticsFamily());
    SetStatisticsFamily(11, &PlasticComprGost23206StatisticsFamily());
    SetStatisticsFamily(13, &BendingStatisticsFamily());
    SetStatisticsFamily(14, &Compression10StatisticsFamily());
    SetStatisticsFamily(19, &Force10PctStatisticsFamily());
    SetStatisticsFamily(20, &NerithBendingStatisticsFamily());
    // Numbers skipped between these calls are never passed here: 1, 2, 5, 7, 12, 15 to 18, 21 to
    // 25, 28 to 34 and 38.
    SetStatisticsFamily(26, &ComprGost17053_1StatisticsFamily());
    SetStatisticsFamily(27, &CreepComprGost17053_1StatisticsFamily());
    SetStatisticsFamily(35, &NailWithdrawalGost10637StatisticsFamily());
    SetStatisticsFamily(36, &LaminatedWoodBendingGost9625StatisticsFamily());
    SetStatisticsFamily(37, &SpringsGost16118StatisticsFamily());
    SetStatisticsFamily(39, &ParticleBoardsBendingGost10635StatisticsFamily());
    SetStatisticsFamily(40, &SpringsTensionGost16118StatisticsFamily());
}
