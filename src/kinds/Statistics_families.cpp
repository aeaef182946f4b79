#include "kinds/Statistics_families.h"

#include "kinds/materials/Peel_resistance_gost32315_1_statistics.h"
#include "kinds/materials/Rubber_separation_gost6768_statistics.h"
#include "kinds/materials/Rubber_tension_gost270_statistics.h"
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
#include "kinds/plastics/Plastic_bending_gost4648_statistics.h"
#include "kinds/plastics/Plastic_compr_gost4651_statistics.h"
#include "kinds/plastics/Plastic_cut_statistics.h"
#include "kinds/plastics/Plastic_method24pr_statistics.h"
#include "kinds/plastics/Plastic_tension_statistics.h"
#include "results/statistics/Statistics_family.h"

void RegisterStatisticsFamilies()
{
    SetStatisticsFamily(0, &PlasticTensionStatisticsFamily());
    SetStatisticsFamily(6, &PlasticCutStatisticsFamily());
    SetStatisticsFamily(8, &TensionStatisticsFamily());
    SetStatisticsFamily(9, &CompressionStatisticsFamily());
    SetStatisticsFamily(10, &CreepTensionStatisticsFamily());
    SetStatisticsFamily(13, &BendingStatisticsFamily());
    SetStatisticsFamily(14, &Compression10StatisticsFamily());
    SetStatisticsFamily(18, &RubberTensionGost270StatisticsFamily());
    SetStatisticsFamily(20, &NerithBendingStatisticsFamily());
    SetStatisticsFamily(25, &PlasticComprGost4651StatisticsFamily());
    SetStatisticsFamily(26, &ComprGost17053_1StatisticsFamily());
    SetStatisticsFamily(27, &CreepComprGost17053_1StatisticsFamily());
    SetStatisticsFamily(28, &PlasticBendingGost4648StatisticsFamily());
    SetStatisticsFamily(29, &PlasticMethod24prStatisticsFamily());
    SetStatisticsFamily(30, &RubberSeparationGost6768StatisticsFamily());
    SetStatisticsFamily(37, &SpringsGost16118StatisticsFamily());
    SetStatisticsFamily(38, &PeelResistanceGost32315_1StatisticsFamily());
    SetStatisticsFamily(40, &SpringsTensionGost16118StatisticsFamily());
}
