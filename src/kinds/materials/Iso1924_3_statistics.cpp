/*
 * Formats the row text of an ISO 1924-3 series from the descriptor's ISO 1924-3 units. Index 9,
 * the stiffness, is shown as force per length, 10, its index, as a plain number, and 11, the
 * modulus, as a stress. The shared indexes go through AddIso1924TensionStatText.
 * Iso1924_3StatisticsFamily pairs this with Iso1924_3StatData, whose indexes must match.
 */
#include "kinds/materials/Iso1924_3_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Iso1924_3_stat_data.h"
#include "kinds/materials/Iso1924_tension_stat_texts.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Statistics_family.h"

namespace {

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // Default units for when the arguments carry none; because they are static, they are built
    // once and shared.
    static const TestResultUnits defaultUnits;
    const Iso1924_3TestUnits& u = (args.Units != nullptr ? *args.Units : defaultUnits).Iso1924_3Units();
    switch (valueIndex) {
    case 9:
        AddForcePerLengthStatisticText(column, block, args.Type, args.Converter, u.Stiffness.Format, u.Stiffness.Unit,
                                       args.WithUnits);
        break;
    case 10:
        AddNumberStatisticText(column, block, args.Type, args.Converter, u.StiffnessIndex.Format, u.StiffnessIndex.Unit,
                               args.WithUnits);
        break;
    case 11:
        AddStressUnitStatisticText(column, block, args.Type, args.Converter, u.Modulus.Format, u.Modulus.Unit,
                                   args.WithUnits);
        break;
    default:
        AddIso1924TensionStatText(column, block, valueIndex, args, u);
        break;
    }
}

}  // namespace

const StatisticsFamily& Iso1924_3StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<Iso1924_3StatData>, &AddValueText, 0};
    return family;
}
