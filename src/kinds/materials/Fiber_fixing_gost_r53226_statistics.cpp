/*
 * Builds the fibre fixing statistics family: its value source, and a text function that prints
 * each row. The maximum force is printed in the plain force format, and both fixing strengths in
 * their own force units.
 */
#include "kinds/materials/Fiber_fixing_gost_r53226_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Fiber_fixing_gost_r53226_stat_data.h"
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
    switch (valueIndex) {
    case 0:
        AddForceStatisticText(column, block, t, c, force, w);
        break;
    case 1:
        // The bundle and fibre strengths share the force rounding, but each takes its format and
        // unit from its own unit entry.
        AddForceUnitStatisticText(column, block, t, c, force, units.BundleFixingForce().Format,
                                  units.BundleFixingForce().Unit, w);
        break;
    case 2:
        AddForceUnitStatisticText(column, block, t, c, force, units.FiberFixingForce().Format,
                                  units.FiberFixingForce().Unit, w);
        break;
    default:
        AddStatisticRowText(column, std::string());
        break;
    }
}

}  // namespace

const StatisticsFamily& FiberFixingGostR53226StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<FiberFixingGostR53226StatData>, &AddValueText, 0};
    return family;
}
