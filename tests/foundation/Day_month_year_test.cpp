/*
 * Tests DayMonthYear parsing, validation and text formatting, plus the MonthName and RepeatChar
 * helpers. It also checks ParseDateText and FormatDateText, which convert between day.month.year
 * text and TDateTime day counts in both directions. That includes negative counts and values that
 * map to no day at all.
 */
#include "foundation/Day_month_year.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DayMonthYear, ParseReportsTheFirstInvalidPart)
{
    struct Case {
        const char* text;
        bool ok;
        int error;  // 0: left unchanged
        int day, month, year;
    };
    // Each case starts from 9.9.9, so the fields show what Parse wrote. A malformed structure
    // resets them to 0, 0, -1. Otherwise all three numbers are stored even when one is invalid,
    // and the error names the year first, then the month, then the day; blanks around parts are
    // accepted.
    const Case cases[] = {
        {"29.02.2016", true, 0, 29, 2, 2016},
        {"29.02.2015", false, 4, 29, 2, 2015},
        {"29.02.2000", true, 0, 29, 2, 2000},
        // Century years are leap years only when divisible by 400.
        {"29.02.1900", false, 4, 29, 2, 1900},
        {"29.02.2100", false, 4, 29, 2, 2100},
        {"31.04.2018", false, 4, 31, 4, 2018},
        {"0.1.2018", false, 4, 0, 1, 2018},
        {"5.13.2018", false, 3, 5, 13, 2018},
        {"5.0.2018", false, 3, 5, 0, 2018},
        {"5.1.-1", false, 2, 5, 1, -1},
        {"40.40.-5", false, 2, 40, 40, -5},
        {" 5 . 3 . 18 ", true, 0, 5, 3, 18},
        {"1.2", false, 1, 0, 0, -1},
        {"1.2.3.4", false, 1, 0, 0, -1},
        {"1..2018", false, 1, 0, 0, -1},
        {"a.2.2018", false, 1, 0, 0, -1},
        {"", false, 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        DayMonthYear d(9, 9, 9);
        int error = 0;
        EXPECT_EQ(d.Parse(c.text, '.', &error), c.ok) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(d.day, c.day) << c.text;
        EXPECT_EQ(d.month, c.month) << c.text;
        EXPECT_EQ(d.year, c.year) << c.text;
    }
    DayMonthYear d;
    EXPECT_TRUE(d.Parse("1/2/2003", '/'));
    EXPECT_FALSE(d.Parse("1.2", '.'));
}

TEST(DayMonthYear, DaysInMonth)
{
    EXPECT_EQ(DayMonthYear(1, 2, 2024).DaysInMonth(), 29);
    EXPECT_EQ(DayMonthYear(1, 2, 2023).DaysInMonth(), 28);
    EXPECT_EQ(DayMonthYear(1, 12, 2023).DaysInMonth(), 31);
    // Month 13 and year -1 give no month length, so 0.
    EXPECT_EQ(DayMonthYear(1, 13, 2023).DaysInMonth(), 0);
    EXPECT_EQ(DayMonthYear(1, 1, -1).DaysInMonth(), 0);
    // A default-constructed value is invalid in every part; Reset gives the same state, as ToText
    // shows below.
    EXPECT_FALSE(DayMonthYear().IsDayValid());
    EXPECT_FALSE(DayMonthYear().IsMonthValid());
    EXPECT_FALSE(DayMonthYear().IsYearValid());
}

TEST(DayMonthYear, ToText)
{
    DayMonthYear d(5, 3, 2018);
    EXPECT_EQ(d.ToText('.'), "05.03.2018");
    // The year is padded to two digits, not four.
    EXPECT_EQ(DayMonthYear(5, 3, 7).ToText('.'), "05.03.07");
    EXPECT_EQ(DayMonthYear(31, 2, 2018).ToText('/'), "?\?/02/2018");
    EXPECT_EQ(DayMonthYear(5, 13, 2018).ToText('.'), "??.??.2018");
    d.Reset();
    EXPECT_EQ(d.ToText('.'), "??.??.????");
}

TEST(DayMonthYear, MonthNamesAndRepeatChar)
{
    EXPECT_EQ(MonthName(1), "январь");
    EXPECT_EQ(MonthName(5), "май");
    EXPECT_EQ(MonthName(12), "декабрь");
    EXPECT_EQ(MonthName(0), "?");
    EXPECT_EQ(MonthName(13), "?");
    EXPECT_EQ(RepeatChar('-', 3), "---");
    EXPECT_EQ(RepeatChar('-', 0), "");
    // Zero or negative counts give an empty string.
    EXPECT_EQ(RepeatChar('-', -2), "");
}

TEST(DateText, EveryDayParsedFormatsBackToItsText)
{
    for (const char* text : {"01.01.0001", "01.01.1800", "29.12.1899", "30.12.1899", "31.12.1899", "01.01.1900",
                             "29.02.2000", "15.03.2023", "31.12.9999"}) {
        // The start value is not one of the tested dates, so a parse that left it untouched would
        // fail the round trip.
        TDateTime value = 12345;
        ASSERT_TRUE(ParseDateText(text, value)) << text;
        EXPECT_EQ(FormatDateText(value), text);
    }
    // Before 30.12.1899 the day counts are negative; a time of day does not move the day.
    EXPECT_EQ(FormatDateText(-36522), "01.01.1800");
    // -1.75 formats as day -1, not the floor -2: the integer part picks the day and the fraction
    // is only a time.
    EXPECT_EQ(FormatDateText(-1.75), "29.12.1899");
    EXPECT_EQ(FormatDateText(0.5), "30.12.1899");
}

TEST(DateText, AValueThatIsNoDayHasNoText)
{
    TDateTime first = 0;
    TDateTime last = 0;
    ASSERT_TRUE(ParseDateText("01.01.0001", first));
    ASSERT_TRUE(ParseDateText("31.12.9999", last));
    // NaN, the infinities, one day outside the years 1 to 9999 and huge magnitudes all give empty
    // text rather than a wrapped date.
    for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL, first - 1, last + 1, 1e300, -1e300})
        EXPECT_EQ(FormatDateText(value), "") << value;
    for (const char* text : {"01.01.0000", "01.01.10000", "29.02.1900", "32.01.2024", "1.1", ""}) {
        // A failed parse must leave the output at 7.
        TDateTime value = 7;
        EXPECT_FALSE(ParseDateText(text, value)) << text;
        EXPECT_EQ(value, 7);
    }
}
