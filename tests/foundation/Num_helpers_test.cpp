/*
 * Checks the free numeric helpers: integer, decimal and significant-digit rounding, and the
 * decimal order of a value. It also covers grouped, hex and zero-padded integer text, percent
 * escaping, tick counts as clock, duration and seconds text, and date, time and hour:minute
 * conversions. Each table pairs an input with its exact expected output, including cases where a
 * helper clamps, refuses or returns the supplied default.
 */
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

#include "foundation/Num_converter.h"

TEST(Rounding, RoundToIntHalvesAwayFromZeroAndClamps)
{
    struct Case {
        long double x;
        int r;
    };
    // Halves go away from zero, values beyond int clamp to INT_MAX or INT_MIN, and NaN gives 0.
    const Case cases[] = {
        {0.5L, 1}, {-0.5L, -1}, {1.49L, 1}, {-1.5L, -2}, {2.5L, 3}, {0, 0},
        {1e12L, INT_MAX}, {-1e12L, INT_MIN}, {NAN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToInt(c.x), c.r) << static_cast<double>(c.x);
}

TEST(Rounding, RoundToDecimals)
{
    struct Case {
        double x;
        int n;
        double r;
    };
    // Negative n rounds left of the point: 1250 at -2 gives 1300. n of ±12 still rounds (5e11 at
    // -12 gives 1e12, 4e11 gives 0), while ±13 and 1e300 come back unchanged.
    const Case cases[] = {
        {2.345, 2, 2.35}, {-2.345, 2, -2.35}, {1234, -2, 1200}, {1250, -2, 1300}, {-1250, -2, -1300},
        {0.5, 0, 1}, {1.005, 2, 1.0} /* the 64-bit 1.005 lies below it */, {123.456, 12, 123.456}, {5e11, -12, 1e12}, {4e11, -12, 0},
        {1.23456, 13, 1.23456}, {1.23456, -13, 1.23456}, {1e300, 12, 1e300},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.n), c.r) << c.x << " " << c.n;
    EXPECT_TRUE(std::isinf(RoundToDecimals(INFINITY, 2)));
}

TEST(Rounding, DecimalOrder)
{
    struct Case {
        double x;
        int order;
    };
    // Values of 1 or more give their count of integer digits (999 gives 3, 1000 gives 4). Values
    // below 1 give minus their zeros after the point (0.05 gives -1). The sign is ignored and
    // results stay within -30 through 30, so zero gives -30.
    const Case cases[] = {
        {0, -30}, {0.5, 0}, {0.1, 0}, {0.05, -1}, {0.0999, -1}, {0.01, -1}, {1, 1}, {9.99, 1}, {10, 2},
        {999, 3}, {-999, 3}, {1000, 4}, {1e40, 30}, {1e-40, -30}, {-0.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalOrder(c.x), c.order) << c.x;
}

TEST(Rounding, SignificantAndFormatRounding)
{
    EXPECT_DOUBLE_EQ(RoundToSignificant(12345.6, 3), 12300);
    EXPECT_DOUBLE_EQ(RoundToSignificant(0.000123456, 2), 0.00012);
    // Five significant digits would give 0.00012346, but the limit of four decimals leaves 0.0001.
    EXPECT_DOUBLE_EQ(RoundToSignificantLimited(0.000123456, 5, 4), 0.0001);
    int p = 0;
    // The optional pointer receives a count (5 here, 3 below); leaving it out gives the same
    // rounded value.
    EXPECT_DOUBLE_EQ(RoundToSignificantEx(12345.6, 3, 4, &p), 12300);
    EXPECT_EQ(p, 5);
    EXPECT_DOUBLE_EQ(RoundToSignificantEx(0.0234567, 3, 4, &p), 0.0235);
    EXPECT_EQ(p, 3);
    EXPECT_DOUBLE_EQ(RoundToSignificantEx(0.0234567, 3, 4), 0.0235);
    // Traced outcomes: kind 1 with third argument 2 gives two decimals (1.23); kind 3 with 3 gives
    // 1.23; kind 4 with (5, 1) gives 123.5; kind 0 with precision 2 gives 120.
    EXPECT_DOUBLE_EQ(RoundByNumFormat(1.23456, MakeNumFormat(1, 8, 2)), 1.23);
    EXPECT_DOUBLE_EQ(RoundByNumFormat(1.23456, MakeNumFormat(3, 3, 6)), 1.23);
    EXPECT_DOUBLE_EQ(RoundByNumFormat(123.456, MakeNumFormat(4, 5, 1)), 123.5);
    EXPECT_DOUBLE_EQ(RoundByNumFormat(123.456, MakeNumFormat(0, 2, 6)), 120);
}

// A digit count far outside what a double holds leaves the value as it is.
TEST(Rounding, ExtremeDigitCountsLeaveTheValue)
{
    for (int n : {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX}) {
        for (double x : {12.5, 0.05, 0.0, 1e300}) {
            EXPECT_EQ(RoundToSignificant(x, n), x) << n << " " << x;
            EXPECT_EQ(RoundToSignificantLimited(x, n, INT_MAX), x) << n << " " << x;
            EXPECT_EQ(RoundToSignificantLimited(x, INT_MAX, n), x) << n << " " << x;
        }
    }
}

TEST(IntTexts, GroupedAndPadded)
{
    // Groups count from the right and the sign stays outside them. A group size of 0 turns
    // grouping off, and INT_MIN is grouped in full.
    EXPECT_EQ(IntToGroupedText(12345, 3), "12 345");
    EXPECT_EQ(IntToGroupedText(-1234, 3), "-1 234");
    EXPECT_EQ(IntToGroupedText(-123, 3), "-123");
    EXPECT_EQ(IntToGroupedText(123456, 3), "123 456");
    EXPECT_EQ(IntToGroupedText(12345, 0), "12345");
    EXPECT_EQ(IntToGroupedText(INT_MIN, 3), "-2 147 483 648");
    EXPECT_EQ(IntToGroupedText(1234567, 2), "1 23 45 67");

    // Hex groups also count from the right, the third argument zero-pads to that many digits, and
    // -1 prints as its 32-bit pattern.
    EXPECT_EQ(IntToHexGrouped(0xABCDEF, 2, 0), "AB CD EF");
    EXPECT_EQ(IntToHexGrouped(0xABC, 4, 8), "0000 0ABC");
    EXPECT_EQ(IntToHexGrouped(0xABC, 4, 0), "ABC");
    EXPECT_EQ(IntToHexGrouped(0, 0, 4), "0000");
    EXPECT_EQ(IntToHexGrouped(-1, 4, 0), "FFFF FFFF");

    // Spaces are removed before parsing; a comma or blank text gives the default.
    EXPECT_EQ(GroupedTextToIntDef("12 345", 0), 12345);
    EXPECT_EQ(GroupedTextToIntDef(" -1 234 ", 0), -1234);
    EXPECT_EQ(GroupedTextToIntDef("12,5", 7), 7);
    EXPECT_EQ(GroupedTextToIntDef("  ", 7), 7);

    // The width counts the sign, and longer numbers are not cut.
    EXPECT_EQ(IntToZeroPaddedText(-5, 3), "-05");
    EXPECT_EQ(IntToZeroPaddedText(5, 3), "005");
    EXPECT_EQ(IntToZeroPaddedText(12345, 3), "12345");
    EXPECT_EQ(IntToZeroPaddedText(7, 0), "7");

    EXPECT_EQ(QuoteText("abc", '\''), "'abc'");
    EXPECT_EQ(QuoteTextDouble("серия 1"), "\"серия 1\"");
}

TEST(IntTexts, HexTextToIntDef)
{
    struct Case {
        const char* text;
        int value;
    };
    // Leading zeros beyond eight digits are accepted and inner spaces are skipped, so "FF FF" is
    // 0xFFFF. Eight-digit patterns map onto int bits, so 80000000 is INT_MIN. "0x" prefixes and a
    // doubled minus are refused.
    const Case cases[] = {
        {"0000000000", 0}, {"FF", 255}, {"-ff", -255}, {"1FFFFFFFF", -1}, {"G1", -1}, {"", -1},
        {"-", -1}, {"  ", -1}, {"FF FF", 0xFFFF}, {"FFFFFFFF", -1}, {"80000000", INT_MIN},
        {"7fffffff", INT_MAX}, {"000000001", 1}, {"0x10", -1}, {"--1", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexTextToIntDef(c.text, -1), c.value) << c.text;
    // "FFFFFFFF" also gives -1, so this default of 77 shows that a nine-digit value fails rather
    // than wraps.
    EXPECT_EQ(HexTextToIntDef("1FFFFFFFF", 77), 77);
}

TEST(PercentEscape, EncodeAndDecode)
{
    // Tab, CR, LF and % become %XX in upper-case hex; other bytes, Cyrillic text included, pass
    // through.
    EXPECT_EQ(PercentEncode("a\tb\r\nc%d"), "a%09b%0D%0Ac%25d");
    EXPECT_EQ(PercentEncode("Образец №1"), "Образец №1");
    EXPECT_EQ(PercentDecode("a%09b%0D%0Ac%25d"), "a\tb\r\nc%d");
    const std::string text = "строка 1\r\nстрока 2\t100%";
    EXPECT_EQ(PercentDecode(PercentEncode(text)), text);
    // A broken escape, cut short or not hex, becomes a single '?' in place of the % and up to two
    // following characters. Decoding then continues, so "%4x%41" gives "?A".
    EXPECT_EQ(PercentDecode("ab%4"), "ab?");
    EXPECT_EQ(PercentDecode("ab%"), "ab?");
    EXPECT_EQ(PercentDecode("%4x%41"), "?A");
    EXPECT_EQ(PercentDecode("%zz!"), "?!");
}

TEST(TickTexts, ClockDurationAndSeconds)
{
    struct Case {
        uint32_t ticks;
        uint32_t period;
        int k;
        const char* clock;
        const char* duration;
        const char* seconds;
    };
    // Ticks times period gives milliseconds, e.g. 1234 * 40 = 49360 ms. k is the count of decimals
    // of seconds, which are cut rather than rounded (49,36 becomes 49,3 at k = 1). Duration text
    // drops zero leading units but keeps inner ones, and hours are not wrapped at 24.
    const Case cases[] = {
        {1234, 40, 2, "00:00:49,36", "49,36с", "49,36"},
        {1234, 40, 5, "00:00:49,360", "49,360с", "49,360"},
        {1234, 40, 1, "00:00:49,3", "49,3с", "49,3"},
        {1234, 40, 0, "00:00:49", "49с", "49"},
        {9000, 10, 0, "00:01:30", "1м 30с", "90"},
        {366100, 10, 0, "01:01:01", "1ч 1м 1с", "3661"},
        {360000, 10, 0, "01:00:00", "1ч 0м 0с", "3600"},
        {0xFFFFFFFFu, 1000, 0, "1193046:28:15", "1193046ч 28м 15с", "4294967295"},
        // Damaged periods: no division by zero, milliseconds counted in 64 bits.
        {1234, 0, 2, "00:00:00,00", "0,00с", "0,00"},
        {10, 1500, 1, "00:00:15,0", "15,0с", "15,0"},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 3, "5124095573644:20:17,025", "5124095573644ч 20м 17,025с",
         "18446744065119617,025"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TicksToClockText(c.ticks, c.period, c.k), c.clock);
        EXPECT_EQ(TicksToDurationText(c.ticks, c.period, c.k), c.duration);
        EXPECT_EQ(TicksToSecondsText(c.ticks, c.period, c.k), c.seconds);
    }
}

TEST(DateTexts, DateTimeAndSeconds)
{
    const TDateTime t = EncodeDateTime({2018, 3, 5, 14, 7, 9, 0});
    EXPECT_EQ(DateToText(t), "05.03.2018");
    EXPECT_EQ(TimeToText(t), "14:07:09");
    // Zero and negative date values print the fallback text, which is empty by default.
    EXPECT_EQ(DateToText(0), "");
    EXPECT_EQ(DateToText(-1, "нет"), "нет");
    EXPECT_EQ(TimeToText(0, "--"), "--");
    EXPECT_EQ(DayFractionToSecondsText(t), std::to_string(14 * 3600 + 7 * 60 + 9));
    // Only the fraction of the day counts: 0.75 of 86400 s is 64800.
    EXPECT_EQ(DayFractionToSecondsText(-2.75), "64800");
    // 43200 s is half of 86400; text that does not parse gives the default.
    EXPECT_EQ(SecondsTextToDayFraction("43200", -1), 0.5);
    EXPECT_EQ(SecondsTextToDayFraction("-1", -1), -1);
    EXPECT_EQ(SecondsTextToDayFraction("x", 0.25), 0.25);
}

TEST(DateTexts, HourMinute)
{
    struct Case {
        const char* text;
        bool ok;
        int minutes;
        const char* normalized;
    };
    // Hour and minute may be one digit and surrounded by spaces; hours run 0 to 23 and minutes 0
    // to 59. Success stores minutes / 1440 as a fraction of a day. A failure leaves time at 9, and
    // normalization then returns the text unchanged.
    const Case cases[] = {
        {" 7 : 05", true, 7 * 60 + 5, "07:05"}, {"7:5", true, 7 * 60 + 5, "07:05"}, {"0:0", true, 0, "00:00"},
        {"23:59", true, 23 * 60 + 59, "23:59"}, {":30", false, 0, ":30"}, {"7:", false, 0, "7:"},
        {"24:00", false, 0, "24:00"}, {"7:60", false, 0, "7:60"}, {"-1:10", false, 0, "-1:10"},
        {"7", false, 0, "7"}, {"a:10", false, 0, "a:10"}, {"7:05:10", false, 0, "7:05:10"},
    };
    for (const Case& c : cases) {
        TDateTime time = 9;
        EXPECT_EQ(ParseHourMinute(c.text, time), c.ok) << c.text;
        EXPECT_EQ(time, c.ok ? c.minutes / 1440.0 : 9) << c.text;
        EXPECT_EQ(NormalizeHourMinuteText(c.text), c.normalized) << c.text;
    }
}
