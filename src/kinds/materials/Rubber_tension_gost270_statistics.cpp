/*
 * Formats the statistics rows of a GOST 270 rubber tension series. For each value index it picks
 * the unit family: forces, strengths, absolute elongations or percentages. Only indices 0..10 have
 * statistics; the specimen sizes at 11 and 12 do not.
 */
#include "kinds/materials/Rubber_tension_gost270_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/Quantity_table_family.h"
#include "kinds/materials/Rubber_tension_gost270_stat_data.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

namespace {

constexpr int kShownValues = 11;

bool ShowsStatistics(int valueIndex)
{
    return valueIndex >= 0 && valueIndex < kShownValues;
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    // These are built once and used when the caller passes no units or no force rounding, so the
    // text falls back to default formats.
    static const TestResultUnits defaultUnits;
    static const TestPointRound defaultForce;
    const RubberTensionTestUnits& u = (args.Units != nullptr ? *args.Units : defaultUnits).RubberTensionGost270Units();
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    const CNumConverter& c = args.Converter;
    const StatisticType t = args.Type;
    const bool w = args.WithUnits;
    // Indices pair up by point: 0..4 are at the maximum, 5..9 are the same values at the break
    // point, and 10 is the relative residual elongation.
    switch (valueIndex) {
    case 0:
    case 5:
        AddForceUnitStatisticText(column, block, t, c, force, u.Force.Format, u.Force.Unit, w);
        break;
    case 1:
    case 2:
    case 6:
    case 7:
        AddStressUnitStatisticText(column, block, t, c, u.Strength.Format, u.Strength.Unit, w);
        break;
    case 3:
    case 8:
        AddLengthUnitStatisticText(column, block, t, c, u.Length.Format, u.Length.Unit, w, true);
        break;
    case 4:
    case 9:
    case 10:
        AddPercentFormatStatisticText(column, block, t, c, u.Percent, w);
        break;
    default:
        // Any index without a quantity still adds a row, an empty one.
        AddStatisticRowText(column, std::string());
        break;
    }
}

}  // namespace

const StatisticsFamily& RubberTensionGost270StatisticsFamily()
{
    static const StatisticsFamily family{&MakeStatDataSource<RubberTensionGost270StatData>,
                                         &AddValueText, 0, &ShowsStatistics};
    return family;
}
