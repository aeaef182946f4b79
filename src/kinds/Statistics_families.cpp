#include "kinds/Statistics_families.h"

#include "kinds/Tension_statistics.h"
#include "results/Statistics_family.h"

void RegisterStatisticsFamilies()
{
    SetStatisticsFamily(8, &TensionStatisticsFamily());
}
