/*
 * Joins the rubber separation values to the series statistics: a source is built per value, the
 * row text is given in force or force per width units, and a rule picks which values get
 * statistics rows.
 */
#include "kinds/materials/Rubber_separation_gost6768_statistics.h"

#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Rubber_separation_gost6768_stat_data.h"
#include "results/statistics/Statistics_family.h"

namespace {

// Values 0 and 1 (the maximum), then 8..15 (the zone's forces): force and force per width in turn.
bool ShowsStatistics(int valueIndex)
{
    return (valueIndex >= 0 && valueIndex <= 1) || (valueIndex >= 8 && valueIndex <= 15);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // The values alternate force and force per width from index 0, so parity chooses the unit.
    // Index 12, the zone mean force, is even and gets force; 13, its per-width form, is odd and
    // gets force per length.
    AddQuantityStatisticText(column, block, valueIndex % 2 == 0 ? StatQuantity::Force : StatQuantity::ForcePerLength,
                             args);
}

}  // namespace

const StatisticsFamily& RubberSeparationGost6768StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<RubberSeparationGost6768StatData>,
                                         &AddValueText, 0, &ShowsStatistics,
                                         &RubberSeparationGost6768StatData::GetCount};
    return family;
}
