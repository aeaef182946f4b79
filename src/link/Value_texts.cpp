/*
 * Turns values into display texts. Each function converts from the base unit into the chosen unit,
 * formats through the number converter with a given format or fixed digit settings, and appends
 * the unit through AppendUnit. Force decimals come from TestPointRound, and the fixed force,
 * displacement and strain texts widen the precision so that large values keep every integer digit.
 */
#include "link/Value_texts.h"

#include <algorithm>
#include <cmath>

#include "link/Test_point_round.h"
#include "foundation/Units_of_measurement.h"

namespace {

const char* const AreaUnit = "мм²";
const char* const MmUnit = "мм";
const char* const MPaUnit = "МПа";
const char* const PercentUnit = "%";

// The precision a fixed text needs to keep every integer digit of the value, so that a force of a
// million or more never turns to an exponent (one digit more for a carry of the rounding).
int FixedPrecisionFor(long double value, int precision)
{
    int integerDigits = 1;
    // The cap of 40 ends the loop even for an infinite value, which stays infinite after each
    // division. A NaN fails the comparison and counts as 1 digit.
    for (long double m = std::fabs(value); m >= 10 && integerDigits < 40; m /= 10)
        ++integerDigits;
    // Example: 1234567 with precision 6 has 7 digits, giving 8; 123 keeps 6.
    return integerDigits >= precision ? integerDigits + 1 : precision;
}

// Fixed notation that never turns to an exponent: every integer digit is kept.
std::string FixedWithAllDigits(long double value, int decimals, const CNumConverter& converter)
{
    int integerDigits = 1;
    for (long double m = std::fabs(value); m >= 10 && integerDigits < 40; m /= 10)
        ++integerDigits;
    // The width is at least 6. Example: 12345.678 with 3 decimals needs 5 + 3 = 8.
    return converter.FixedToTextWith(value, std::max(6, integerDigits + decimals), decimals);
}

}

NumFormat GeneralValueFormat()
{
    return MakeNumFormat(3, 5, 6);
}

double RoundValueForDisplay(float value)
{
    // Uses the same format as ValueToText.
    return RoundByNumFormat(value, GeneralValueFormat());
}

std::string ValueToText(float value)
{
    return CNumConverter().FormatValue(value, GeneralValueFormat());
}

std::string AreaToText(long double value, const CNumConverter& converter, bool withUnit)
{
    return AreaToText(value, converter, GeneralValueFormat(), withUnit);
}

std::string AreaToText(long double value, const CNumConverter& converter, const NumFormat& format, bool withUnit)
{
    return converter.FormatValueWithUnit(value, format, AreaUnit, withUnit);
}

std::string MmToText(long double mm, const CNumConverter& converter, bool withUnit)
{
    return AppendUnit(converter.SignificantToText(mm, 6, 2), MmUnit, withUnit);
}

std::string LengthToText(long double value, const CNumConverter& converter, const NumFormat& format, int unit,
                         bool withUnit, bool convertFromMm)
{
    // With the flag off, the value is passed through unconverted and only labelled with the unit's
    // name.
    const long double shown = convertFromMm ? MmToLengthUnit(value, unit) : value;
    return converter.FormatValueWithUnit(shown, format, LengthUnitName(unit), withUnit);
}

std::string LengthMmToText(long double mm, const CNumConverter& converter, const NumFormat& format, int unit,
                           bool withUnit)
{
    return LengthToText(mm, converter, format, unit, withUnit, true);
}

std::string DeformationToText(long double mm, const CNumConverter& converter, int unit, bool withUnit)
{
    // The format fixes the decimals at the deformation setting, whatever the unit.
    return LengthMmToText(mm, converter, MakeNumFormat(1, 6, TestPointRound::DeformationDecimals()), unit, withUnit);
}

std::string ForceNToText(long double newtons, const CNumConverter& converter, const TestPointRound& sensor,
                         bool withUnit)
{
    // The value stays unconverted, so decimals come from the newton value and its sensor range.
    const int decimals = sensor.ForceDecimals(static_cast<double>(newtons));
    return AppendUnit(converter.FixedToTextWith(newtons, FixedPrecisionFor(newtons, 6), decimals), ForceUnitName(0),
                      withUnit);
}

std::string ForceToText(long double newtons, const CNumConverter& converter, const TestPointRound& sensor)
{
    // The unit is appended unconditionally, with no withUnit flag.
    return FixedWithAllDigits(newtons, sensor.ForceDecimals(static_cast<double>(newtons)), converter) + " Н";
}

std::string DisplacementToText(long double mm, const CNumConverter& converter)
{
    return FixedWithAllDigits(mm, TestPointRound::DisplacementDecimals(), converter) + " мм";
}

std::string StrainToText(long double mm, const CNumConverter& converter)
{
    return FixedWithAllDigits(mm, TestPointRound::DeformationDecimals(), converter) + " мм";
}

std::string ForceToText(long double newtons, const CNumConverter& converter, const TestPointRound& sensor,
                        const NumFormat& format, int unit, bool withUnit)
{
    NumFormat shown = format;
    // Only kinds 2 and 4 have their digits replaced; the count is chosen from the newton value and
    // then shifted for the unit.
    if (format.kind == 2 || format.kind == 4)
        shown.digits = sensor.ForceDecimalsInUnit(static_cast<double>(newtons), unit);
    const long double value = NewtonsToForceUnit(newtons, unit);
    // Precision is widened after conversion. Example: 2500000 in a unit keeping that magnitude,
    // with precision 6, has 7 integer digits and gets 8.
    if (format.kind == 1 || format.kind == 2)
        shown.precision = FixedPrecisionFor(value, shown.precision);
    return converter.FormatValueWithUnit(value, shown, ForceUnitName(unit), withUnit);
}

std::string MPaToText(float value)
{
    // A default converter is built on each call.
    return MPaToText(value, CNumConverter(), true);
}

std::string MPaToText(long double value, const CNumConverter& converter, bool withUnit)
{
    return AppendUnit(converter.SignificantToText(value, 3, 4), MPaUnit, withUnit);
}

std::string StrengthToText(long double mpa, const CNumConverter& converter, const NumFormat& format, int unit,
                           bool withUnit)
{
    // StrengthFromMPa converts before formatting, and the unit name comes from the same index.
    return converter.FormatValueWithUnit(StrengthFromMPa(mpa, unit), format, StrengthUnitName(unit), withUnit);
}

std::string PercentToText(float value)
{
    return PercentToText(value, CNumConverter(), true);
}

std::string PercentToText(long double value, const CNumConverter& converter, bool withUnit)
{
    return AppendUnit(converter.SignificantToText(value, 3, 3), PercentUnit, withUnit);
}

std::string PercentToText(long double value, const CNumConverter& converter, const NumFormat& format, bool withUnit)
{
    return converter.FormatValueWithUnit(value, format, PercentUnit, withUnit);
}

std::string RelStdErrPercentToText(long double value, const CNumConverter& converter, bool withUnit)
{
    // Same 3 significant digits and at most 3 decimals as the plain percent text.
    return PercentToText(value, converter, withUnit);
}

std::string CvPercentToText(long double value, const CNumConverter& converter, bool withUnit)
{
    return PercentToText(value, converter, withUnit);
}

std::string LinearForceToText(long double nPerMm, const CNumConverter& converter, const NumFormat& format, int unit,
                              bool withUnit)
{
    return converter.FormatValueWithUnit(LinearForceFromNPerMm(nPerMm, unit), format, LinearForceUnitName(unit),
                                         withUnit);
}

std::string EnergyToText(long double nmm, const CNumConverter& converter, const NumFormat& format, int unit,
                         bool withUnit)
{
    return converter.FormatValueWithUnit(EnergyFromNmm(nmm, unit), format, EnergyUnitName(unit), withUnit);
}

std::string MomentToText(long double nmm, const CNumConverter& converter, const NumFormat& format, int unit,
                         bool withUnit)
{
    return converter.FormatValueWithUnit(MomentFromNmm(nmm, unit), format, MomentUnitName(unit), withUnit);
}

std::string LinearDensityToText(long double nPerTex, const CNumConverter& converter, const NumFormat& format,
                                int unit, bool withUnit)
{
    return converter.FormatValueWithUnit(LinearDensityFromNPerTex(nPerTex, unit), format,
                                         LinearDensityUnitName(unit), withUnit);
}

std::string SpecificWorkToText(long double value, const CNumConverter& converter, const NumFormat& format,
                               bool withUnit)
{
    // The unit name is fixed here, with no unit index.
    return converter.FormatValueWithUnit(value, format, "Н·м/г", withUnit);
}

std::string SecondsToText(long double seconds, const CNumConverter& converter, const NumFormat& format,
                          bool withUnit)
{
    return converter.FormatValueWithUnit(seconds, format, "с", withUnit);
}

std::string AppendMmUnitW(const std::string& text, bool withUnit)
{
    return AppendUnit(text, MmUnit, withUnit);
}

std::string AppendMmUnit(const std::string& text, bool withUnit)
{
    return AppendUnit(text, MmUnit, withUnit);
}

std::string AppendUnitW(const std::string& text, const std::string& unit, bool withUnit)
{
    return AppendUnit(text, unit.c_str(), withUnit);
}

std::string AppendUnitW(const std::string& text, const char* unit, bool withUnit)
{
    return AppendUnit(text, unit, withUnit);
}

std::string AppendUnit(const std::string& text, const char* unit, bool withUnit)
{
    // A null unit or a cleared flag returns the text unchanged.
    if (!unit || !withUnit)
        return text;
    return text + " " + unit;
}
