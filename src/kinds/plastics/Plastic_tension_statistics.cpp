#include "kinds/plastics/Plastic_tension_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/plastics/Plastic_tension_stat_data.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

namespace {

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<PlasticTensionStatData>(list, valueIndex);
}

// Each group of nine (all, along, across): forces at 0 and 4, deformations at 2 and 6, relative
// elongations at 3 and 7, stresses and the modulus at 1, 5 and 8.
void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    if (valueIndex < 0 || valueIndex >= PlasticTensionStatData::kValueCount) {
        AddStatisticRowText(column, std::string());
        return;
    }
    static const TestResultUnits defaultUnits;
    static const TestPointRound defaultForce;
    const TestTypeUnits& u = (args.Units != nullptr ? *args.Units : defaultUnits).ForTestType(args.TestTypeId);
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    const CNumConverter& c = args.Converter;
    const StatisticType t = args.Type;
    const bool w = args.WithUnits;
    switch (valueIndex % 9) {
    case 0:
    case 4:
        AddForceUnitStatisticText(column, block, t, c, force, u.Force.Format, u.Force.Unit, w);
        break;
    case 2:
    case 6:
        AddLengthUnitStatisticText(column, block, t, c, u.Length.Format, u.Length.Unit, w, true);
        break;
    case 3:
    case 7:
        AddPercentFormatStatisticText(column, block, t, c, u.Percent, w);
        break;
    default:
        AddStressUnitStatisticText(column, block, t, c, u.Strength.Format, u.Strength.Unit, w);
        break;
    }
}

}  // namespace

const StatisticsFamily& PlasticTensionStatisticsFamily()
{
    // The sizes column after the values gets no statistics text.
    static const StatisticsFamily family{&MakeSource, &AddValueText, 0};
    return family;
}
