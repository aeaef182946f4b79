/*
 * Registers the statistics of a cut series. PlasticCutStatData supplies the values and
 * AddValueText turns each row's statistics into text. Only Fmax and τср are formatted, with the
 * force and strength units and formats of the test type; every other column gets an empty cell so
 * that the rows stay aligned.
 */
#include "kinds/plastics/Plastic_cut_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/Quantity_table_family.h"
#include "kinds/plastics/Plastic_cut_stat_data.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

namespace {

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // Function-local defaults, used when the row arguments carry no units table or no force
    // rounding.
    static const TestResultUnits defaultUnits;
    static const TestPointRound defaultForce;
    // The units come from the block of the row's test type, so different test types can show
    // different units.
    const TestTypeUnits& u = (args.Units != nullptr ? *args.Units : defaultUnits).ForTestType(args.TestTypeId);
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    switch (valueIndex) {
    case 0:
        // The force uses the rounding given with the arguments as well as the unit format.
        AddForceUnitStatisticText(column, block, args.Type, args.Converter, force, u.Force.Format, u.Force.Unit,
                                  args.WithUnits);
        break;
    case 1:
        AddStressUnitStatisticText(column, block, args.Type, args.Converter, u.Strength.Format, u.Strength.Unit,
                                   args.WithUnits);
        break;
    default:
        // An empty cell keeps the column count of each row equal to the table's.
        AddStatisticRowText(column, std::string());
        break;
    }
}

}  // namespace

const StatisticsFamily& PlasticCutStatisticsFamily()
{
    // After Fmax and τср the diameter, scheme, speed and file name columns stay empty in every
    // statistics row.
    static const StatisticsFamily family{&MakeStatDataSource<PlasticCutStatData>, &AddValueText, 4};
    return family;
}
