#include "kinds/metals/Tension_statistics.h"

#include <array>

#include "foundation/Test_result_units.h"
#include "kinds/metals/Tension_stat_data.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

namespace {

enum class Quantity { Force, Length, Stress, Percent, FinePercent, ForcePerLength, Slope, Modulus, Number };

using Q = Quantity;
constexpr std::array<Quantity, 41> kQuantities = {
    Q::Force, Q::Length, Q::Length, Q::Stress, Q::Length, Q::Percent, Q::ForcePerLength, Q::Length,  // 0..7
    Q::Length, Q::Force, Q::Length, Q::Length, Q::Stress, Q::Stress, Q::Length, Q::Percent,          // 8..15
    Q::ForcePerLength, Q::FinePercent, Q::Percent, Q::Length, Q::Length, Q::Force, Q::Force,         // 16..22
    Q::Force, Q::Stress, Q::Stress, Q::Stress, Q::FinePercent, Q::Force, Q::Stress, Q::Length,       // 23..30
    Q::Percent, Q::Length, Q::Percent, Q::Length, Q::Percent, Q::Slope, Q::Modulus, Q::Number,       // 31..38
    Q::Number, Q::FinePercent,                                                                       // 39, 40
};

// 4 significant digits, at most 4 decimals.
const NumFormat kFineFormat{3, 4, 4};

std::unique_ptr<IStatisticalData> MakeSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<TensionStatData>(list, valueIndex);
}

void AddValueText(StringList* column, const ResultStatistics& block, int valueIndex, const StatisticRowArgs& args)
{
    if (valueIndex < 0 || valueIndex >= static_cast<int>(kQuantities.size())) {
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
    switch (kQuantities[static_cast<std::size_t>(valueIndex)]) {
    case Q::Force:
        AddForceUnitStatisticText(column, block, t, c, force, u.Force.Format, u.Force.Unit, w);
        break;
    case Q::Length:
        AddLengthUnitStatisticText(column, block, t, c, u.Length.Format, u.Length.Unit, w, true);
        break;
    case Q::Stress:
        AddStressUnitStatisticText(column, block, t, c, u.Strength.Format, u.Strength.Unit, w);
        break;
    case Q::Percent:
        AddPercentFormatStatisticText(column, block, t, c, u.Percent, w);
        break;
    case Q::FinePercent:
        AddPercentFormatStatisticText(column, block, t, c, kFineFormat, w);
        break;
    case Q::ForcePerLength:
        AddForcePerLengthStatisticText(column, block, t, c, u.LinearForce.Format, u.LinearForce.Unit, w);
        break;
    case Q::Slope:
        AddForcePerLengthStatisticText(column, block, t, c, u.LinearForce2.Format, u.LinearForce2.Unit, w);
        break;
    case Q::Modulus:
        AddStressUnitStatisticText(column, block, t, c, u.Strength2.Format, u.Strength2.Unit, w);
        break;
    case Q::Number:
        AddNumberStatisticText(column, block, t, c, kFineFormat, nullptr, w);
        break;
    }
}

}  // namespace

const StatisticsFamily& TensionStatisticsFamily()
{
    // The seven columns after the values (environment, speed, times, duration, sizes) take an
    // empty text in every statistics row, so that each column of the table keeps one text per row.
    static const StatisticsFamily family{&MakeSource, &AddValueText, 7};
    return family;
}
