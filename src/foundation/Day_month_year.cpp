/*
 * Checks a typed date part by part and converts it to and from text and date-time values.
 * DaysInMonth drives day validity, so a day can only be valid once the year and month are; Parse
 * checks in that order and reports the first part that fails.
 */
#include "foundation/Day_month_year.h"

#include <cmath>

#include "foundation/Int_val_list.h"
#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"

void DayMonthYear::Reset()
{
    day = 0;
    month = 0;
    year = -1;
}

int DayMonthYear::DaysInMonth() const
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!IsYearValid() || !IsMonthValid())
        return 0;
    // Gregorian rule: 1900 is not a leap year (divisible by 100), 2000 is (divisible by 400), so
    // February 2000 has 29 days.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool DayMonthYear::IsDayValid() const
{
    const int count = DaysInMonth();
    return count != 0 && day >= 1 && day <= count;
}

std::string DayMonthYear::ToText(char separator) const
{
    const std::string sep = RepeatChar(separator, 1);
    return (IsDayValid() ? IntToZeroPaddedText(day, 2) : "??") + sep
           + (IsMonthValid() ? IntToZeroPaddedText(month, 2) : "??") + sep
           + (IsYearValid() ? IntToZeroPaddedText(year, 2) : "????");
}

bool DayMonthYear::Parse(const std::string& text, char separator, int* errorCode)
{
    IntValList values;
    if (!values.Parse(text, separator) || values.Count() != 3) {
        Reset();
        if (errorCode)
            *errorCode = 1;
        return false;
    }
    day = values.Get(0, 0);
    month = values.Get(1, 0);
    year = values.Get(2, -1);
    // The order matters because IsDayValid is false whenever the year or month is invalid; e.g.
    // "31.02.2023" fails only on the day and gives 4.
    int error = 0;
    if (!IsYearValid())
        error = 2;
    else if (!IsMonthValid())
        error = 3;
    else if (!IsDayValid())
        error = 4;
    if (error != 0 && errorCode)
        *errorCode = error;
    return error == 0;
}

std::string MonthName(int month)
{
    static const char* const names[12] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                          "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
    return month >= 1 && month <= 12 ? names[month - 1] : "?";
}

std::string RepeatChar(char ch, int n)
{
    return n > 0 ? std::string(static_cast<std::size_t>(n), ch) : std::string();
}

bool ParseDateText(const std::string& text, TDateTime& value)
{
    DayMonthYear date;
    // Year 0 passes Parse, since IsYearValid accepts 0, but is turned away here.
    if (!date.Parse(TrimBlanks(text), '.') || date.year < 1 || date.year > 9999)
        return false;
    DateTimeParts parts;
    parts.year = date.year;
    parts.month = date.month;
    parts.day = date.day;
    value = EncodeDateTime(parts);
    return true;
}

std::string FormatDateText(TDateTime value)
{
    // Not-a-number and infinite values get "" before any decoding.
    if (!std::isfinite(value))
        return std::string();
    const DateTimeParts parts = DecodeDateTime(value);
    if (parts.year < 1 || parts.year > 9999)
        return std::string();
    return IntToZeroPaddedText(parts.day, 2) + "." + IntToZeroPaddedText(parts.month, 2) + "."
           + IntToZeroPaddedText(parts.year, 4);
}
