/*
 * Turns block statistics into table cells: each public formatter wraps one value-to-text
 * conversion in a lambda and hands it to AddStatistic, which asks the block for the statistic of
 * the given type and passes the value and its validity on to AddStored. AddStored appends one line
 * per call when the column exists, either the formatted text or an empty string, so the rows of
 * parallel columns stay aligned. Statistics arrive as float and are widened to long double before
 * formatting.
 */
#include "link/Statistics_to_str.h"

#include "foundation/Units_of_measurement.h"
#include "link/Value_texts.h"

namespace {

// One line: the value through toText, or an empty line when it is not valid.
template <class ToText>
void AddStored(StringList* column, bool valid, float value, ToText toText)
{
    // The column is checked before toText runs, so a null column costs no formatting, and an
    // invalid value is never formatted, whatever the float holds.
    if (column != nullptr)
        column->Add(valid ? toText(static_cast<long double>(value)) : std::string());
}

// Reads the statistic from the block before the column is checked, so GetValue runs even for a
// null column; value starts at 0, which is what is passed on if GetValue leaves it unset.
template <class ToText>
void AddStatistic(StringList* column, const ResultStatistics& block, StatisticType type, ToText toText)
{
    float value = 0;
    const bool valid = block.GetValue(value, type);
    AddStored(column, valid, value, toText);
}

}  // namespace

// There is no validity test here: the text goes in as given, even when it is empty.
void AddStatisticRowText(StringList* column, const std::string& text)
{
    if (column != nullptr)
        column->Add(text);
}

void AddForceStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                           const CNumConverter& converter, const TestPointRound& force, bool withUnit)
{
    // The lambda captures by reference; it runs only inside AddStatistic, before this function
    // returns, so the referenced arguments are still alive.
    AddStatistic(column, block, type, [&](long double v) { return ForceNToText(v, converter, force, withUnit); });
}

void AddForceUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                               const CNumConverter& converter, const TestPointRound& force, const NumFormat& format,
                               int forceUnit, bool withUnit)
{
    // Unlike AddForceStatisticText, the caller picks the number format and the force unit index
    // that are passed to ForceToText.
    AddStatistic(column, block, type,
                 [&](long double v) { return ForceToText(v, converter, force, format, forceUnit, withUnit); });
}

void AddDeformationStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                 const CNumConverter& converter, int lengthUnit, bool withUnit)
{
    // Deformation takes a unit index but, unlike the length formatters below, no NumFormat.
    AddStatistic(column, block, type,
                 [&](long double v) { return DeformationToText(v, converter, lengthUnit, withUnit); });
}

void AddLengthWithUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                    const CNumConverter& converter, const NumFormat& format, int lengthUnit,
                                    bool withUnit)
{
    AddStatistic(column, block, type,
                 [&](long double v) { return LengthMmToText(v, converter, format, lengthUnit, withUnit); });
}

void AddStressMpaStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                               const CNumConverter& converter, bool withUnit)
{
    // Fixed unit: the value goes to MPaToText as it is, with no unit index or format.
    AddStatistic(column, block, type, [&](long double v) { return MPaToText(v, converter, withUnit); });
}

void AddStressUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                const CNumConverter& converter, const NumFormat& format, int strengthUnit,
                                bool withUnit)
{
    AddStatistic(column, block, type,
                 [&](long double v) { return StrengthToText(v, converter, format, strengthUnit, withUnit); });
}

void AddPercentStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                             const CNumConverter& converter, bool withUnit)
{
    AddStatistic(column, block, type, [&](long double v) { return PercentToText(v, converter, withUnit); });
}

void AddPercentFormatStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                   const CNumConverter& converter, const NumFormat& format, bool withUnit)
{
    // Same as AddPercentStatisticText, but with a format given by the caller, through the other
    // PercentToText overload.
    AddStatistic(column, block, type, [&](long double v) { return PercentToText(v, converter, format, withUnit); });
}

void AddAreaStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                          const CNumConverter& converter, bool withUnit)
{
    AddStatistic(column, block, type, [&](long double v) { return AreaToText(v, converter, withUnit); });
}

void AddLengthMmStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                              const CNumConverter& converter, bool withUnit)
{
    AddStatistic(column, block, type, [&](long double v) { return MmToText(v, converter, withUnit); });
}

void AddLengthUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                const CNumConverter& converter, const NumFormat& format, int lengthUnit,
                                bool withUnit, bool convertFromMm)
{
    AddStatistic(column, block, type, [&](long double v) {
        // convertFromMm is handed on to LengthToText unchanged, whereas
        // AddConvertedLengthStatisticText below converts the value itself and passes false.
        return LengthToText(v, converter, format, lengthUnit, withUnit, convertFromMm);
    });
}

void AddConvertedLengthStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                     const CNumConverter& converter, int sourceUnit, int shownUnit,
                                     const NumFormat& format, bool withUnit)
{
    AddStatistic(column, block, type, [&](long double v) {
        // The unit conversion runs before formatting, so LengthToText receives the value already
        // in shownUnit, false for its conversion flag, and shownUnit as the unit to print.
        return LengthToText(ConvertLength(v, sourceUnit, shownUnit), converter, format, shownUnit, withUnit, false);
    });
}

void AddForcePerLengthStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                    const CNumConverter& converter, const NumFormat& format, int unit,
                                    bool withUnit)
{
    // The unit index and format are passed straight to LinearForceToText; no conversion happens
    // here.
    AddStatistic(column, block, type,
                 [&](long double v) { return LinearForceToText(v, converter, format, unit, withUnit); });
}

void AddWorkUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                              const CNumConverter& converter, const NumFormat& format, int unit, bool withUnit)
{
    // Work and energy share EnergyToText, with the unit index given by the caller.
    AddStatistic(column, block, type, [&](long double v) { return EnergyToText(v, converter, format, unit, withUnit); });
}

void AddSpecificWorkStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                  const CNumConverter& converter, const NumFormat& format, bool withUnit)
{
    AddStatistic(column, block, type,
                 [&](long double v) { return SpecificWorkToText(v, converter, format, withUnit); });
}

void AddMomentUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                const CNumConverter& converter, const NumFormat& format, int unit, bool withUnit)
{
    // MomentToText receives the caller's unit index and format unchanged.
    AddStatistic(column, block, type, [&](long double v) { return MomentToText(v, converter, format, unit, withUnit); });
}

void AddLinearDensityStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                   const CNumConverter& converter, const NumFormat& format, int unit,
                                   bool withUnit)
{
    AddStatistic(column, block, type,
                 [&](long double v) { return LinearDensityToText(v, converter, format, unit, withUnit); });
}

void AddNumberStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                            const CNumConverter& converter, const NumFormat& format, const char* unit,
                            bool withUnit)
{
    // There is no dedicated text function: the converter formats the value and attaches the unit
    // text itself.
    AddStatistic(column, block, type,
                 [&](long double v) { return converter.FormatValueWithUnit(v, format, unit, withUnit); });
}

void AddRelStdErrTypeStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                   const CNumConverter& converter, bool withUnit)
{
    // Takes the statistic type from the caller, whereas AddRelStdErrStatisticText reads the
    // block's own stored value.
    AddStatistic(column, block, type, [&](long double v) { return RelStdErrPercentToText(v, converter, withUnit); });
}

void AddCvTypeStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                            const CNumConverter& converter, bool withUnit)
{
    // The same split applies to the coefficient of variation: the type comes from the caller here,
    // while AddCvStatisticText uses the block's own Cv.
    AddStatistic(column, block, type, [&](long double v) { return CvPercentToText(v, converter, withUnit); });
}

void AddRelStdErrStatisticText(StringList* column, const ResultStatistics& block, const CNumConverter& converter,
                               bool withUnit)
{
    // Skips GetValue and StatisticType: the validity and value come from the block's
    // IsRelStdErrValid and RelStdErr, then go through the same AddStored path.
    AddStored(column, block.IsRelStdErrValid(), block.RelStdErr(),
              [&](long double v) { return RelStdErrPercentToText(v, converter, withUnit); });
}

void AddCvStatisticText(StringList* column, const ResultStatistics& block, const CNumConverter& converter,
                        bool withUnit)
{
    // As above, for the coefficient of variation, using IsCvValid and Cv.
    AddStored(column, block.IsCvValid(), block.Cv(), [&](long double v) { return CvPercentToText(v, converter, withUnit); });
}
