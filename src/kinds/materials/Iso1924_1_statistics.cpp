/*
 * Turns a statistics block of an ISO 1924-1 series into row text. AddValueText picks the
 * formatter, unit and format for each value index from the units of the series' test type.
 * Iso1924_1StatisticsFamily pairs it with Iso1924_1StatData, so the value indexes in both must
 * match.
 */
#include "kinds/materials/Iso1924_1_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Iso1924_1_stat_data.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

namespace {

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // These defaults are used when the arguments carry no units or force rounding; because they
    // are static, they are built once and shared by every call.
    static const TestResultUnits defaultUnits;
    static const TestPointRound defaultForce;
    const TestResultUnits& units = args.Units != nullptr ? *args.Units : defaultUnits;
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    const CNumConverter& c = args.Converter;
    const StatisticType t = args.Type;
    const bool w = args.WithUnits;
    const Iso1924_1TestUnits& u = units.Iso1924_1Units(args.TestTypeId);
    switch (valueIndex) {
    case 0:
        AddForceUnitStatisticText(column, block, t, c, force, u.Force.Format, u.Force.Unit, w);
        break;
    case 1:
        AddLengthUnitStatisticText(column, block, t, c, u.Length.Format, u.Length.Unit, w, true);
        break;
    case 2:
        AddPercentFormatStatisticText(column, block, t, c, u.Percent, w);
        break;
    case 3:
        AddForcePerLengthStatisticText(column, block, t, c, u.LinearForce.Format, u.LinearForce.Unit, w);
        break;
    case 4:
        AddStressUnitStatisticText(column, block, t, c, u.Strength.Format, u.Strength.Unit, w);
        break;
    case 5:
        // Stored in km; test type 80 shows metres.
        AddConvertedLengthStatisticText(column, block, t, c, u.BreakingLengthStoredUnit, u.BreakingLength.Unit,
                                        u.BreakingLength.Format, w);
        break;
    case 6:
        AddNumberStatisticText(column, block, t, c, u.TensileIndex.Format, u.TensileIndex.Unit, w);
        break;
    default:
        // An unknown index still adds an empty text, which keeps this column in step with the
        // other rows.
        AddStatisticRowText(column, std::string());
        break;
    }
}

}  // namespace

const StatisticsFamily& Iso1924_1StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<Iso1924_1StatData>, &AddValueText, 0};
    return family;
}
