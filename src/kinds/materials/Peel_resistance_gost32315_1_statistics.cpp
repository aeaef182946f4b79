/*
 * Describes peel statistics. The rows show only the maximum and the interval forces, each
 * formatted as a force or as a force per width by its index. The point count is supplied as a
 * whole number.
 */
#include "kinds/materials/Peel_resistance_gost32315_1_statistics.h"

#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Peel_resistance_gost32315_1_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

// Values 0 and 1 (the maximum), then 5..10 (the interval's forces).
bool ShowsStatistics(int valueIndex)
{
    // Indices 2, 3 and 4 (count, duration, travel) show no statistics.
    return (valueIndex >= 0 && valueIndex <= 1) || (valueIndex >= 5 && valueIndex <= 10);
}

// Forces at 0, 5, 7, 9; forces per width at 1, 6, 8, 10.
void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // For example, index 7 is at least 5 and odd, so it is a force, while 8 is even, so it is a
    // force per length.
    const bool force = valueIndex == 0 || (valueIndex >= 5 && valueIndex % 2 == 1);
    AddQuantityStatisticText(column, block, force ? StatQuantity::Force : StatQuantity::ForcePerLength, args);
}

}  // namespace

const StatisticsFamily& PeelResistanceGost32315_1StatisticsFamily()
{
    // The count reader is passed so index 2 can be shown as an integer.
    static const StatisticsFamily family{&MakeStatDataSource<PeelResistanceGost32315_1StatData>,
                                         &AddValueText, 0, &ShowsStatistics,
                                         &PeelResistanceGost32315_1StatData::GetCount};
    return family;
}
