/*
 * Checks how values become text: numbers are written with a comma as the decimal separator, a flag
 * decides whether a space and the unit follow, and a NumFormat fixes the digits after the comma.
 * The unit-aware functions take a value in its base unit plus the index of a display unit, then
 * convert and format it. AppendUnit and its variants only add the unit text.
 */
#include "foundation/Value_texts.h"

#include <gtest/gtest.h>

#include <string>

TEST(ValueTexts, DefaultFormatsAndFixedUnits)
{
    const CNumConverter c;
    struct Case {
        std::string text;
        std::string expected;
    };
    // Without a NumFormat each function picks its own digits: 12.3456 mm gives "12,35", 123456.7
    // mm gives "123457" and 235.67 MPa gives "236". With MakeNumFormat, the last argument fixes
    // that many decimals, as 78.5398 with 1 giving "78,5" shows.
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
    // RoundValueForDisplay rounds as ValueToText does, 1234.5678 to 1234.6, but returns a number
    // instead of text.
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
    // Unit index 1 divides a length of 123.4 by 10 to give "12,34 см". Strength index 3 divides
    // 250 by 1000, and linear force index 1 multiplies 1.5 by 10.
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

TEST(ValueTexts, AppendUnit)
{
    const std::string unit = "кН";
    struct Case {
        std::string text;
        std::string expected;
    };
    // A null unit or a false flag returns the text unchanged; otherwise a space and the unit
    // follow it.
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
