#include "kinds/Statistics_families.h"

#include "kinds/metals/Tension_statistics.h"
#include "kinds/plastics/Plastic_bending_gost4648_statistics.h"
#include "kinds/plastics/Plastic_compr_gost4651_statistics.h"
#include "kinds/plastics/Plastic_method24pr_statistics.h"
#include "results/statistics/Statistics_family.h"

void RegisterStatisticsFamilies()
{
    SetStatisticsFamily(8, &TensionStatisticsFamily());
    SetStatisticsFamily(25, &PlasticComprGost4651StatisticsFamily());
    SetStatisticsFamily(28, &PlasticBendingGost4648StatisticsFamily());
    SetStatisticsFamily(29, &PlasticMethod24prStatisticsFamily());
}
