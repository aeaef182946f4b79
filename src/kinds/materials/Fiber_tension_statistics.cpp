/*
 * Builds the fibre tension statistics family: its value source, and a text function that prints
 * each row in the units the series gives for its test type. The values at the maximum and the
 * values at break use the same four formats.
 */
#include "kinds/materials/Fiber_tension_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Fiber_tension_stat_data.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

namespace {

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // Static defaults, built once, stand in when no units or no force rounding are passed.
    static const TestResultUnits defaultUnits;
    static const TestPointRound defaultForce;
    const TestResultUnits& units = args.Units != nullptr ? *args.Units : defaultUnits;
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    const CNumConverter& c = args.Converter;
    const StatisticType t = args.Type;
    const bool w = args.WithUnits;
    const FiberTensionTestUnits& u = units.FiberTensionUnits(args.TestTypeId);
    // The group of the maximum, then the same four of the break.
    switch (valueIndex >= 0 && valueIndex < 8 ? valueIndex % 4 : -1) {
    case 0:
        AddForceUnitStatisticText(column, block, t, c, force, u.Force.Format, u.Force.Unit, w);
        break;
    case 1:
        AddLinearDensityStatisticText(column, block, t, c, u.LinearDensity.Format, u.LinearDensity.Unit, w);
        break;
    case 2:
        AddLengthUnitStatisticText(column, block, t, c, u.Length.Format, u.Length.Unit, w, true);
        break;
    case 3:
        AddPercentFormatStatisticText(column, block, t, c, u.Percent, w);
        break;
    default:
        AddStatisticRowText(column, std::string());
        break;
    }
}

}  // namespace

const StatisticsFamily& FiberTensionStatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<FiberTensionStatData>, &AddValueText, 0};
    return family;
}
