/*
 * Turns a statistic of a block into one row of a column's text, choosing the unit and format by
 * the quantity of the value: from the test type's descriptor, from the cracked-beam descriptor or
 * from fixed settings. The table overload first maps a kind's value index to its quantity, so a
 * statistics family only has to supply the table.
 */
#include "kinds/Statistic_quantity.h"

#include "foundation/Test_result_units.h"
#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

void AddQuantityStatisticText(StringList* column, const ResultStatistics& block, StatQuantity quantity,
                              const StatisticRowArgs& args)
{
    // These defaults are used when the arguments carry no units or no force rounding; being
    // static, they are built once and shared by every call.
    static const TestResultUnits defaultUnits;
    static const TestPointRound defaultForce;
    // The one format shared by FinePercent, SlopeNmm and FineNumber.
    static const NumFormat fineFormat{3, 4, 4};
    const TestResultUnits& units = args.Units != nullptr ? *args.Units : defaultUnits;
    // The units of the current test type; the cracked-beam units come from the same units object
    // whatever the test type is.
    const TestTypeUnits& u = units.ForTestType(args.TestTypeId);
    const CrackedBeamTestUnits& beam = units.CrackedBeamUnits();
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    const CNumConverter& c = args.Converter;
    const StatisticType t = args.Type;
    const bool w = args.WithUnits;
    switch (quantity) {
    case StatQuantity::Force:
        AddForceUnitStatisticText(column, block, t, c, force, u.Force.Format, u.Force.Unit, w);
        break;
    case StatQuantity::Length:
        AddLengthUnitStatisticText(column, block, t, c, u.Length.Format, u.Length.Unit, w, true);
        break;
    case StatQuantity::Stress:
        AddStressUnitStatisticText(column, block, t, c, u.Strength.Format, u.Strength.Unit, w);
        break;
    case StatQuantity::Percent:
        AddPercentFormatStatisticText(column, block, t, c, u.Percent, w);
        break;
    case StatQuantity::FinePercent:
        AddPercentFormatStatisticText(column, block, t, c, fineFormat, w);
        break;
    case StatQuantity::ForcePerLength:
        AddForcePerLengthStatisticText(column, block, t, c, u.LinearForce.Format, u.LinearForce.Unit, w);
        break;
    case StatQuantity::Slope:
        AddForcePerLengthStatisticText(column, block, t, c, u.LinearForce2.Format, u.LinearForce2.Unit, w);
        break;
    case StatQuantity::Modulus:
        AddStressUnitStatisticText(column, block, t, c, u.Strength2.Format, u.Strength2.Unit, w);
        break;
    // Moment, Factor and Work take their format and unit from the cracked-beam descriptor instead
    // of the test type's.
    case StatQuantity::Moment:
        AddMomentUnitStatisticText(column, block, t, c, beam.Moment.Format, beam.Moment.Unit, w);
        break;
    case StatQuantity::Factor:
        AddNumberStatisticText(column, block, t, c, beam.StressIntensityFactor.Format, beam.StressIntensityFactor.Unit,
                               w);
        break;
    case StatQuantity::Work:
        AddWorkUnitStatisticText(column, block, t, c, beam.FractureWork.Format, beam.FractureWork.Unit, w);
        break;
    case StatQuantity::ForceN:
        AddForceStatisticText(column, block, t, c, force, w);
        break;
    case StatQuantity::StressMpa:
        AddStressMpaStatisticText(column, block, t, c, w);
        break;
    case StatQuantity::AreaMm2:
        AddAreaStatisticText(column, block, t, c, w);
        break;
    case StatQuantity::LengthMm:
        AddLengthMmStatisticText(column, block, t, c, w);
        break;
    case StatQuantity::LengthWithUnit:
        // The unit's name is always shown here: the last flag is fixed at true instead of taken
        // from WithUnits.
        AddLengthWithUnitStatisticText(column, block, t, c, u.Length.Format, u.Length.Unit, true);
        break;
    case StatQuantity::PercentPlain:
        AddPercentStatisticText(column, block, t, c, w);
        break;
    case StatQuantity::SlopeNmm:
        AddNumberStatisticText(column, block, t, c, fineFormat, "Н/мм", w);
        break;
    case StatQuantity::FineNumber:
        AddNumberStatisticText(column, block, t, c, fineFormat, nullptr, w);
        break;
    // Empty still appends a row, an empty line, so the column keeps one row per statistic.
    case StatQuantity::Empty:
        AddStatisticRowText(column, std::string());
        break;
    }
}

void AddQuantityStatisticText(StringList* column, const ResultStatistics& block, std::span<const StatQuantity> table,
                              int valueIndex, const StatisticRowArgs& args)
{
    // An index outside the table appends an empty line, as Empty does, instead of reading past the
    // table; for example, index 5 of a 5-entry table.
    if (valueIndex < 0 || valueIndex >= static_cast<int>(table.size()))
        AddStatisticRowText(column, std::string());
    else
        AddQuantityStatisticText(column, block, table[static_cast<std::size_t>(valueIndex)], args);
}
