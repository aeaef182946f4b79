#include "kinds/Statistics_families.h"

#include "kinds/materials/Peel_resistance_gost32315_1_statistics.h"
#include "kinds/materials/Rubber_separation_gost6768_statistics.h"
#include "kinds/materials/Rubber_tension_gost270_statistics.h"
#include "kinds/metals/Tension_statistics.h"
#include "kinds/plastics/Plastic_bending_gost4648_statistics.h"
#include "kinds/plastics/Plastic_compr_gost4651_statistics.h"
#include "kinds/plastics/Plastic_method24pr_statistics.h"
#include "results/statistics/Statistics_family.h"

void RegisterStatisticsFamilies()
{
    SetStatisticsFamily(8, &TensionStatisticsFamily());
    SetStatisticsFamily(18, &RubberTensionGost270StatisticsFamily());
    SetStatisticsFamily(25, &PlasticComprGost4651StatisticsFamily());
    SetStatisticsFamily(28, &PlasticBendingGost4648StatisticsFamily());
    SetStatisticsFamily(29, &PlasticMethod24prStatisticsFamily());
    SetStatisticsFamily(30, &RubberSeparationGost6768StatisticsFamily());
    SetStatisticsFamily(38, &PeelResistanceGost32315_1StatisticsFamily());
}
