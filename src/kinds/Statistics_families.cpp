#include "kinds/Statistics_families.h"

#include "kinds/metals/Tension_statistics.h"
#include "kinds/plastics/Plastic_cut_statistics.h"
#include "kinds/plastics/Plastic_tension_statistics.h"
#include "results/statistics/Statistics_family.h"

void RegisterStatisticsFamilies()
{
    SetStatisticsFamily(0, &PlasticTensionStatisticsFamily());
    SetStatisticsFamily(6, &PlasticCutStatisticsFamily());
    SetStatisticsFamily(8, &TensionStatisticsFamily());
}
