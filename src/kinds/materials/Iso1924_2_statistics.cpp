/*
 * Formats the row text of an ISO 1924-2 series. Index 9, the modulus, is shown as a stress in the
 * descriptor's modulus unit, and every other index goes through AddIso1924TensionStatText with the
 * same units. Iso1924_2StatisticsFamily pairs this with Iso1924_2StatData.
 */
#include "kinds/materials/Iso1924_2_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Iso1924_2_stat_data.h"
#include "kinds/materials/Iso1924_tension_stat_texts.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Statistics_family.h"

namespace {

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // Used when the arguments carry no units; because it is static, it is built once for all
    // calls.
    static const TestResultUnits defaultUnits;
    const Iso1924_2TestUnits& u = (args.Units != nullptr ? *args.Units : defaultUnits).Iso1924_2Units();
    switch (valueIndex) {
    case 9:
        AddStressUnitStatisticText(column, block, args.Type, args.Converter, u.Modulus.Format, u.Modulus.Unit,
                                   args.WithUnits);
        break;
    default:
        AddIso1924TensionStatText(column, block, valueIndex, args, u);
        break;
    }
}

}  // namespace

const StatisticsFamily& Iso1924_2StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<Iso1924_2StatData>, &AddValueText, 0};
    return family;
}
