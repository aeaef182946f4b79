/*
 * Checks the text forms of measured values: decimal comma, rounding, unit names appended after a
 * blank, and conversion from the base unit into the unit chosen by index. Each helper takes a
 * CNumConverter and either its default format or a NumFormat from MakeNumFormat, whose first
 * argument is the kind of formatting. A flag decides whether the unit name is appended. Force
 * texts also take a TestPointRound, whose sensor range sets the decimals for kinds 2 and 4.
 */
#include "link/Value_texts.h"

#include "link/Test_point_round.h"

#include <gtest/gtest.h>

#include <string>

TEST(ValueTexts, DefaultFormatsAndFixedUnits)
{
    const CNumConverter c;
    struct Case {
        std::string text;
        std::string expected;
    };
    // The default formats keep fewer decimals as values grow: 1234.5678 keeps one, 12.3456 mm two,
    // and 123456.7 mm and 235.67 MPa none. Small values such as 0.000123456 and 0.0123456 MPa keep
    // three significant digits.
    const Case cases[] = {
        {ValueToText(1234.5678f), "1234,6"},
        {ValueToText(0.000123456f), "0,000123"},
        {AreaToText(78.5398L, c, true), "78,54 мм²"},
        {AreaToText(78.5398L, c, false), "78,54"},
        {AreaToText(78.5398L, c, MakeNumFormat(1, 6, 1), true), "78,5 мм²"},
        {MmToText(12.3456L, c, true), "12,35 мм"},
        {MmToText(123456.7L, c, false), "123457"},
        {MPaToText(235.67f), "236 МПа"},
        {MPaToText(0.123456L, c, false), "0,123"},
        {MPaToText(0.0123456L, c, true), "0,0123 МПа"},
        {PercentToText(12.3456f), "12,3 %"},
        {PercentToText(0.012345L, c, true), "0,012 %"},
        {PercentToText(12.3456L, c, false), "12,3"},
        {PercentToText(12.3456L, c, MakeNumFormat(1, 6, 2), true), "12,35 %"},
        {RelStdErrPercentToText(4.5678L, c, true), "4,57 %"},
        {CvPercentToText(4.5678L, c, false), "4,57"},
        {SpecificWorkToText(1.5L, c, MakeNumFormat(1, 6, 2), true), "1,50 Н·м/г"},
        {SecondsToText(61.25L, c, MakeNumFormat(1, 6, 1), true), "61,3 с"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.text, k.expected);
    // RoundValueForDisplay returns, as a number, the same rounding that ValueToText prints.
    EXPECT_DOUBLE_EQ(RoundValueForDisplay(1234.5678f), 1234.6);
}

TEST(ValueTexts, UnitAwareTextsConvertFromTheBaseUnit)
{
    const CNumConverter c;
    const NumFormat two = MakeNumFormat(1, 8, 2);
    struct Case {
        std::string text;
        std::string expected;
    };
    // Each unit index applies a factor that these cases fix: length 1 divides mm by 10, strength 3
    // divides by 1000 and linear force 1 multiplies by 10. Energy 2 divides by 1000, moment 1
    // divides by 10 and linear density 1 multiplies by 100. The last LengthToText flag set to
    // false skips the conversion.
    const Case cases[] = {
        {LengthMmToText(123.4L, c, two, 1, true), "12,34 см"},
        {LengthToText(123.4L, c, two, 1, true, true), "12,34 см"},
        // Taken as already in the unit.
        {LengthToText(123.4L, c, two, 1, true, false), "123,40 см"},
        {LengthToText(123.4L, c, two, 1, false, false), "123,40"},
        {StrengthToText(250.0L, c, MakeNumFormat(1, 8, 3), 3, true), "0,250 ГПа"},
        {StrengthToText(250.0L, c, two, 2, false), "250,00"},
        {LinearForceToText(1.5L, c, two, 1, true), "15,00 Н/см"},
        {EnergyToText(2500.0L, c, two, 2, true), "2,50 Н·м"},
        {MomentToText(2500.0L, c, two, 1, true), "250,00 Н·см"},
        {LinearDensityToText(0.25L, c, two, 1, true), "25,00 сН/текс"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.text, k.expected);
}

TEST(ValueTexts, ForceDecimalsFollowTheSensorRangeForKindsTwoAndFour)
{
    const CNumConverter c;
    TestPointRound range5000;
    range5000.SetForceRange(5000);
    TestPointRound range50000;
    range50000.SetForceRange(50000);
    const TestPointRound none;
    struct Case {
        std::string text;
        std::string expected;
    };
    // Kind 2 adds the unit's extra decimals to the count the range gives, and kind 1 keeps its own
    // two decimals. The format (3, 3, 2) cuts 1234.5 to 1230.
    const Case cases[] = {
        // One decimal from the range, three more for кН.
        {ForceToText(1234.5L, c, range5000, MakeNumFormat(2, 6, 0), 3, true), "1,2345 кН"},
        {ForceToText(1234.5L, c, range5000, MakeNumFormat(1, 6, 2), 3, true), "1,23 кН"},
        {ForceToText(1234.5L, c, range5000, MakeNumFormat(2, 6, 0), 0, false), "1234,5"},
        {ForceToText(1234.5L, c, range5000, MakeNumFormat(4, 6, 0), 0, true), "1234,5 Н"},
        {ForceToText(1234.5L, c, range5000, MakeNumFormat(3, 3, 2), 0, true), "1230 Н"},
        // The value decides above the range.
        {ForceToText(7000.0L, c, range5000, MakeNumFormat(2, 6, 3), 0, true), "7000 Н"},
        {ForceToText(0.5L, c, none, MakeNumFormat(2, 6, 0), 0, true), "0,5000 Н"},
        // A negative count: no decimals in fixed notation, tens or hundreds with kind 4.
        {ForceToText(12345.67L, c, range50000, MakeNumFormat(2, 8, 0), 1, true), "1234567 сН"},
        {ForceToText(12345.67L, c, range50000, MakeNumFormat(4, 8, 0), 1, true), "1234600 сН"},
        {ForceToText(12345.67L, c, range50000, MakeNumFormat(4, 8, 0), 2, true), "12346000 мН"},
        // A fixed format never turns to an exponent: every integer digit stays.
        {ForceToText(2500000.0L, c, range50000, MakeNumFormat(2, 6, 0), 0, true), "2500000 Н"},
        {ForceToText(999999.7L, c, range50000, MakeNumFormat(2, 6, 0), 0, true), "1000000 Н"},
        {ForceToText(12345678.0L, c, range50000, MakeNumFormat(1, 6, 2), 0, true), "12345678,00 Н"},
        {ForceNToText(1234.56L, c, range5000, true), "1234,6 Н"},
        {ForceNToText(3.2L, c, range5000, false), "3,2"},
        {ForceNToText(3.2L, c, none, true), "3,2000 Н"},
        {ForceNToText(2500000, c, none, true), "2500000 Н"},
        {ForceNToText(999999.6L, c, none, true), "1000000 Н"},
        {DeformationToText(0.12345L, c, 0, true), "0,123 мм"},
        {DeformationToText(12.5L, c, 1, false), "1,250"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.text, k.expected);
}

TEST(ValueTexts, AppendUnit)
{
    const std::string unit = "кН";
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {AppendUnit("5", nullptr, true), "5"},
        {AppendUnit("5", "кН", true), "5 кН"},
        {AppendUnit("5", "кН", false), "5"},
        {AppendUnitW("5", nullptr, true), "5"},
        {AppendUnitW("5", unit, true), "5 кН"},
        {AppendUnitW("5", unit, false), "5"},
        {AppendMmUnit("5", true), "5 мм"},
        {AppendMmUnitW("5", false), "5"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.text, k.expected);
}
