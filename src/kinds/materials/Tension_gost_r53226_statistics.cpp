#include "kinds/materials/Tension_gost_r53226_statistics.h"

#include "foundation/Test_result_units.h"
#include "kinds/materials/Tension_gost_r53226_stat_data.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

namespace {

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    // The blocks of the densities stay reset.
    if (valueIndex >= TensionGostR53226StatData::kComputedBlocks)
        return nullptr;
    return std::make_unique<TensionGostR53226StatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    static const TestResultUnits defaultUnits;
    static const TestPointRound defaultForce;
    const TestResultUnits& units = args.Units != nullptr ? *args.Units : defaultUnits;
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    const CNumConverter& c = args.Converter;
    const StatisticType t = args.Type;
    const bool w = args.WithUnits;
    const NonwovenTestUnits& n = units.NonwovenUnits();
    // Three groups of six: all tests, along, across; the densities have no statistics.
    switch (valueIndex < 0 || valueIndex >= TensionGostR53226StatData::kComputedBlocks ? -1 : valueIndex % 6) {
    case 0:
        AddForceStatisticText(column, block, t, c, force, w);
        break;
    case 1:
        AddForcePerLengthStatisticText(column, block, t, c, n.BreakLoadPerWidth.Format, n.BreakLoadPerWidth.Unit, w);
        break;
    case 2:
        AddDeformationStatisticText(column, block, t, c, n.DeformationLengthUnit, w);
        break;
    case 3:
        AddPercentStatisticText(column, block, t, c, w);
        break;
    case 4:
        AddWorkUnitStatisticText(column, block, t, c, units.WorkOfRupture().Format, units.WorkOfRupture().Unit, w);
        break;
    case 5:
        AddSpecificWorkStatisticText(column, block, t, c, units.ReportFields().SpecificWork.Format, w);
        break;
    default:
        AddStatisticRowText(column, std::string());
        break;
    }
}

}  // namespace

const StatisticsFamily& TensionGostR53226StatisticsFamily()
{
    // The densities have no statistics: blocks 18 and 19 stay reset and give empty texts, and the
    // last density column, without a block, takes an empty text in every statistics row.
    static const StatisticsFamily family{&MakeSource, &AddValueText, 1, nullptr, &TensionGostR53226StatData::GetCount};
    return family;
}
