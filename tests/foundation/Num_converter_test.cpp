/*
 * Checks CNumConverter formatting and parsing with a decimal comma. Formatting covers general
 * notation (limited to a count of significant digits, with a padded exponent), fixed notation with
 * a decimal count, significant-digit rounding, and formats made by MakeNumFormat. Parsing reads
 * comma or point text into long double, float and int. Failed parses leave the target unchanged,
 * except in the variants that write a default or zero. Rounding goes half away from zero on the
 * value as typed.
 */
#include "foundation/Num_converter.h"

#include <cfloat>
#include <gtest/gtest.h>

TEST(NumConverter, GeneralNotation)
{
    struct Case {
        long double value;
        int precision;
        int digits;
        const char* text;
    };
    // Precision counts significant digits. 123456789 needs nine integer digits against eight, so
    // it switches to exponent form, and 99999999.5 rounds up to nine digits and does the same.
    // 0.00009999 goes to exponent form at precision 8 but rounds to 0,0001 at precision 3 and
    // stays plain. Precision 25 prints the same 18 digits as 18.
    const Case cases[] = {
        {0.1L, 8, 2, "0,1"},
        {987.654321L, 8, 2, "987,65432"},
        {1e-7L, 8, 2, "1E-07"},
        {1.5e12L, 8, 2, "1,5E12"},
        {0, 8, 2, "0"},
        {-0.0L, 8, 2, "0"},
        {-12.5L, 8, 2, "-12,5"},
        {100, 8, 2, "100"},
        {12345678, 8, 2, "12345678"},
        {123456789, 8, 2, "1,2345679E08"},
        {99999999.5L, 8, 2, "1E08"},
        {0.0001L, 8, 2, "0,0001"},
        {0.00009999L, 8, 2, "9,999E-05"},
        {0.00009999L, 3, 2, "0,0001"},
        {1.25L, 2, 0, "1,3"},
        {-1.25L, 2, 0, "-1,3"},
        {1.25L, 1, 0, "1,3"},      // precision below 2 counts as 2
        {1e-7L, 8, 0, "1E-7"},
        {1e-7L, 8, 4, "1E-0007"},
        {1e-7L, 8, 5, "1E-7"},     // more than 4 exponent digits count as 0
        {2.0L / 3, 18, 2, "0,666666666666666667"},
        {2.0L / 3, 25, 2, "0,666666666666666667"},
        {1.005L, 3, 2, "1,01"},    // a typed value rounds as typed
        {0.125L, 2, 2, "0,13"},
    };
    // The default converter shows 8 significant digits; CNumConverter(6, 2) shows 6.
    const CNumConverter conv;
    for (const Case& c : cases)
        EXPECT_EQ(conv.FloatToTextWith(c.value, c.precision, c.digits), c.text) << c.text;
    EXPECT_EQ(conv.FloatToText(987.654321L), "987,65432");
    EXPECT_EQ(CNumConverter(6, 2).FloatToText(987.654321L), "987,654");
}

TEST(NumConverter, FixedNotation)
{
    struct Case {
        long double value;
        int precision;
        int decimals;
        const char* text;
    };
    // 2.5 gives 3 and -2.5 gives -3. -0.001 at two decimals prints 0,00 with no sign. A negative
    // decimal count acts as 0, and 25 yields only 18 decimals.
    const Case cases[] = {
        {2.5L, 6, 0, "3"},
        {-2.5L, 6, 0, "-3"},
        {456.789L, 4, 3, "456,800"},
        {1.005L, 8, 2, "1,01"},
        {0.6L, 6, 0, "1"},
        {0.4L, 6, 0, "0"},
        {-0.001L, 6, 2, "0,00"},
        {0, 8, 2, "0,00"},
        {0.05L, 8, 3, "0,050"},
        {9.99L, 8, 1, "10,0"},
        {123456, 4, 2, "1,235E05"},    // more integer digits than the precision
        {9999.6L, 4, 0, "1E4"},
        {1.5L, 8, -3, "2"},
        {1, 8, 25, "1,000000000000000000"},
    };
    const CNumConverter conv;
    for (const Case& c : cases)
        EXPECT_EQ(conv.FixedToTextWith(c.value, c.precision, c.decimals), c.text) << c.text;
    // Default fixed output has two decimals.
    EXPECT_EQ(conv.FixedToText(3.14159L), "3,14");
}

TEST(NumConverter, SignificantDigits)
{
    struct Case {
        long double value;
        const char* text;
    };
    // Three significant digits are capped at four decimals: 0.000456789 would be 0,000457, but the
    // cap leaves 0,0005.
    const Case cases[] = {
        {12345.6L, "12300"}, {456.789L, "457"}, {0.0234567L, "0,0235"},
        {0.000456789L, "0,0005"}, {1.5L, "1,5"}, {-456.789L, "-457"}, {0, "0"},
    };
    const CNumConverter conv;
    for (const Case& c : cases)
        EXPECT_EQ(conv.SignificantToText(c.value, 3, 4), c.text) << c.text;
}

TEST(NumConverter, FormatValueByKind)
{
    const CNumConverter conv;
    const NumFormat general = MakeNumFormat(3, 5, 6);
    EXPECT_EQ(conv.FormatValue(0.0005L, general), "0,0005");
    EXPECT_EQ(conv.FormatValue(0.00005L, general), "5E-5");
    EXPECT_EQ(conv.FormatValue(1234.5678L, general), "1234,6");
    EXPECT_EQ(conv.FormatValue(1234.5678L, MakeNumFormat(4, 5, 6)), "1234,6");
    EXPECT_EQ(conv.FormatValue(2.5L, MakeNumFormat(1, 6, 2)), "2,50");
    EXPECT_EQ(conv.FormatValue(2.5L, MakeNumFormat(2, 6, 0)), "3");
    EXPECT_EQ(conv.FormatValue(1e-7L, MakeNumFormat(0, 8, 2)), "1E-07");
    // The unit follows after a space only when the flag is true and the unit is non-null.
    EXPECT_EQ(conv.FormatValueWithUnit(2.5L, MakeNumFormat(1, 6, 1), "мм", true), "2,5 мм");
    EXPECT_EQ(conv.FormatValueWithUnit(2.5L, MakeNumFormat(1, 6, 1), "мм", false), "2,5");
    EXPECT_EQ(conv.FormatValueWithUnit(2.5L, MakeNumFormat(1, 6, 1), nullptr, true), "2,5");
}

TEST(NumConverter, ParsesCommaOrPoint)
{
    struct Case {
        const char* text;
        long double value;
    };
    // Point and comma both work, spaces around the number are allowed, and ",5" or "5," is
    // complete. "0e-99999" passes because zero is exact at any exponent, and 1e-4931 still lies in
    // the long double range.
    const Case good[] = {
        {"1,5", 1.5L}, {"1.5", 1.5L}, {"-2,5E3", -2500}, {"5,", 5}, {",5", 0.5L}, {".5", 0.5L},
        {"  +7  ", 7}, {"1e-3", 0.001L}, {"1E+3", 1000}, {"0,1", 0.1L}, {"-0", 0},
        {"1234567890123456789", 1234567890123456789.0L}, {"0e-99999", 0}, {"1e-4931", 1e-4931L},
    };
    const CNumConverter conv;
    for (const Case& c : good) {
        long double v = -99;
        EXPECT_TRUE(conv.TextToFloat(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // Tabs, inner spaces, hex, inf and nan fail, as do magnitudes that overflow or underflow long
    // double; each failure leaves v at 42.
    const char* bad[] = {"", " ", "1,5.2", "1 000", "1.5,2", "1,,5", ",", "-", "+-1", "1e", "1e+", "e5",
                         "\t1", "1\t", "1 мм", "0x10", "1e99999", "-1e99999", "inf", "nan", "1.2.3",
                         "1e-99999", "-1e-4940" /* underflow */};
    for (const char* t : bad) {
        long double v = 42;
        EXPECT_FALSE(conv.TextToFloat(t, v)) << t;
        EXPECT_EQ(v, 42) << t;
    }
}

TEST(NumConverter, ParseVariants)
{
    const CNumConverter conv;
    long double v = 1;
    EXPECT_FALSE(conv.TextToFloatDef("x", v, 7));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(conv.TextToFloatDef("2,5", v, 7));
    EXPECT_EQ(v, 2.5L);

    float f = 1;
    EXPECT_FALSE(conv.TextToFloat32("x", f));
    // TextToFloat32 writes 0 on failure, unlike TextToFloat.
    EXPECT_EQ(f, 0);
    EXPECT_TRUE(conv.TextToFloat32("2,5", f));
    EXPECT_EQ(f, 2.5f);
    f = 1;
    EXPECT_FALSE(conv.TextToFloat32("1e39", f));  // beyond the 32-bit range
    EXPECT_EQ(f, 0);
    f = 1;
    EXPECT_FALSE(conv.TextToFloat32("-1e39", f));
    EXPECT_EQ(f, 0);
    // 3,4e38 is just below FLT_MAX, so it is accepted.
    EXPECT_TRUE(conv.TextToFloat32("3,4e38", f));

    v = 0;
    // The parsed value is rounded to the converter's 6 significant digits, so 1,23456789 becomes
    // 1.23457.
    EXPECT_TRUE(CNumConverter(6, 2).TextToFloatAsShown("1,23456789", v));
    EXPECT_EQ(v, 1.23457L);
    v = 5;
    EXPECT_FALSE(conv.TextToFloatAsShown("?", v));
    EXPECT_EQ(v, 5);
}

// The largest float is written as 3,40282347E38 (nine digits), which lies above FLT_MAX but
// rounds to it; only what rounds to infinity is out of range.
TEST(NumConverter, Float32ReadsTheLargestFloatBack)
{
    struct Case { const char* text; bool ok; float value; };
    const Case cases[] = {
        {"3,40282347E38", true, FLT_MAX},
        {"-3,40282347E38", true, -FLT_MAX},
        {"3,4028235E38", true, FLT_MAX},
        {"340282356779733661637539395458142568448", false, 0}, // halfway: rounds to infinity
        {"3,4028236E38", false, 0},
        {"-3,4028236E38", false, 0},
    };
    const CNumConverter conv;
    for (const Case& c : cases) {
        float f = 1;
        EXPECT_EQ(conv.TextToFloat32(c.text, f), c.ok) << c.text;
        EXPECT_EQ(f, c.value) << c.text;
    }
    float f = 0;
    // Nine significant digits are enough for FLT_MAX to survive a round trip through text.
    EXPECT_TRUE(conv.TextToFloat32(CNumConverter(9, 2).FloatToText(FLT_MAX), f));
    EXPECT_EQ(f, FLT_MAX);
}

// A value whose shown text lies beyond the extended range cannot be kept as shown.
TEST(NumConverter, AsShownRefusesAValueWhoseTextDoesNotParseBack)
{
    const CNumConverter conv;
    long double v = 5;
    EXPECT_FALSE(conv.TextToFloatAsShown("1,18973149535723176502E4932", v));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(conv.TextToFloatAsShown("1,1897314E4932", v));
    // The default 8 digits reproduce the same text.
    EXPECT_EQ(conv.FloatToText(v), "1,1897314E4932");
}

TEST(NumConverter, ParsesIntegers)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Surrounding spaces are allowed; 2147483648 is one past INT_MAX and fails, and each failure
    // leaves v at 9.
    const Case cases[] = {
        {"0", true, 0}, {"-15", true, -15}, {"+15", true, 15}, {" 42 ", true, 42},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 9}, {"", false, 9}, {"-", false, 9}, {"1.0", false, 9}, {"1 0", false, 9},
        {"+-1", false, 9}, {"0x1F", false, 9}, {"12a", false, 9},
    };
    for (const Case& c : cases) {
        int v = 9;
        EXPECT_EQ(TextToInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    int v = 1;
    // TextToIntDef writes the default on failure.
    EXPECT_FALSE(TextToIntDef("z", v, 3));
    EXPECT_EQ(v, 3);
}
