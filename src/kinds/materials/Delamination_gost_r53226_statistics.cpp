/*
 * Builds the delamination statistics family: its value source, and a text function that prints
 * each statistics row. The mean force is printed in force units and the mean per width in
 * force-per-length units, both as the series' units give them for its test type.
 */
#include "kinds/materials/Delamination_gost_r53226_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Delamination_gost_r53226_stat_data.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

namespace {

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // Static defaults, built once, stand in when the caller passes no units or no force rounding.
    static const TestResultUnits defaultUnits;
    static const TestPointRound defaultForce;
    const TestResultUnits& units = args.Units != nullptr ? *args.Units : defaultUnits;
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    const CNumConverter& c = args.Converter;
    const StatisticType t = args.Type;
    const bool w = args.WithUnits;
    const DelaminationTestUnits& u = units.DelaminationUnits(args.TestTypeId);
    switch (valueIndex) {
    case 0:
        AddForceUnitStatisticText(column, block, t, c, force, u.Force.Format, u.Force.Unit, w);
        break;
    case 1:
        AddForcePerLengthStatisticText(column, block, t, c, u.LinearForce.Format, u.LinearForce.Unit, w);
        break;
    default:
        AddStatisticRowText(column, std::string());
        // An unknown index adds an empty row instead of a value.
        break;
    }
}

}  // namespace

const StatisticsFamily& DelaminationGostR53226StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<DelaminationGostR53226StatData>, &AddValueText, 0};
    return family;
}
