#include "kinds/Statistics_families.h"

#include "kinds/metals/Tension_statistics.h"
#include "results/statistics/Statistics_family.h"

void RegisterStatisticsFamilies()
{
    SetStatisticsFamily(8, &TensionStatisticsFamily());
}
