#include "kinds/Statistics_families.h"

#include "kinds/materials/Delamination_gost_r53226_statistics.h"
#include "kinds/materials/Fiber_fixing_gost_r53226_statistics.h"
#include "kinds/materials/Fiber_tension_statistics.h"
#include "kinds/materials/Finat10_statistics.h"
#include "kinds/materials/Iso1924_1_statistics.h"
#include "kinds/materials/Iso1924_2_statistics.h"
#include "kinds/materials/Iso1924_3_statistics.h"
#include "kinds/materials/Tension_gost_r53226_statistics.h"
#include "kinds/metals/Tension_statistics.h"
#include "kinds/plastics/Plastic_cut_statistics.h"
#include "kinds/plastics/Plastic_tension_statistics.h"
#include "results/statistics/Statistics_family.h"

void RegisterStatisticsFamilies()
{
    SetStatisticsFamily(0, &PlasticTensionStatisticsFamily());
    SetStatisticsFamily(6, &PlasticCutStatisticsFamily());
    SetStatisticsFamily(8, &TensionStatisticsFamily());
    SetStatisticsFamily(15, &TensionGostR53226StatisticsFamily());
    SetStatisticsFamily(16, &DelaminationGostR53226StatisticsFamily());
    SetStatisticsFamily(17, &FiberFixingGostR53226StatisticsFamily());
    SetStatisticsFamily(21, &Finat10StatisticsFamily());
    SetStatisticsFamily(22, &Iso1924_1StatisticsFamily());
    SetStatisticsFamily(23, &Iso1924_2StatisticsFamily());
    SetStatisticsFamily(24, &Iso1924_3StatisticsFamily());
    SetStatisticsFamily(34, &FiberTensionStatisticsFamily());
}
